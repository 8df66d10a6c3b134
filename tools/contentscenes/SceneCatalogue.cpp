/*
 * Gathers every scene into one list, the harbour scenes first.
 */
#include "SceneModel.h"

namespace kel::scenes {

std::vector<Scene> harbourScenes();
std::vector<Scene> oldTownScenes();

const std::vector<Scene>& allScenes()
{
    // Built once, on the first call; later calls return the same list.
    static const std::vector<Scene> scenes = [] {
        std::vector<Scene> all = harbourScenes();
        for (Scene& scene : oldTownScenes())
            all.push_back(std::move(scene));
        return all;
    }();
    return scenes;
}

} // namespace kel::scenes
