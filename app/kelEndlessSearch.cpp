// The endless search: every location of the town with the object sets it still holds, kept in
// the profile as "setsinlocations" ("library:9,bakery:12"). Started afresh, every location holds
// all its sets again; resumed, the profile's counts are laid on the locations.
#include "kelApplication.h"

#include "app/kelLevelSets.h"
#include "game/kelClock.h"
#include "game/kelLevel.h"
#include "game/kelMap.h"
#include "game/kelMissionLevels.h"
#include "game/kelPda.h"
#include "game/kelPlayerProfile.h"
#include "game/hiddenobject/kelEyeSpyArea.h"
#include "game/kelSceneButton.h"
#include "game/kelScore.h"

#include <string>

namespace kel {

namespace {

// The locations' counts as the profile writes them.
std::string setsText(const kelMissionLevels& locations)
{
    std::string text;
    for (const kelLevel* location : locations.levels())
        text += (text.empty() ? "" : ",") + location->location() + ":" + std::to_string(location->sets());
    return text;
}

} // namespace

// A new endless search: every location holds all its sets, nothing is found, the score and the
// clock start from zero.
void kelApplication::startUnlimited()
{
    kelPlayerProfile* profile = currentProfile();
    if (!profile)
        return;
    levelSets.loadUnlimited();
    levelSets.playUnlimited();
    kelMissionLevels& locations = *levelSets.current();
    profile->unlimitedSafScore = 0;
    profile->unlimitedSafTime = 0.0f;
    profile->unlimitedPicked = {};
    profile->setsInLocations = setsText(locations);
    profile->pickedObjectsUnlimited = locations.totalSets();
    if (kelPda* pda = environment.pda) {
        if (kelClock* clock = pda->clock())
            clock->setElapsed(0.0f);
        if (kelScore* score = pda->score())
            score->setScore(0);
        pda->refreshCounters();
    }
}

// An endless search goes on where the profile left it; one never begun starts afresh.
void kelApplication::resumeUnlimited()
{
    kelPlayerProfile* profile = currentProfile();
    if (!profile)
        return;
    if (profile->setsInLocations.empty()) {
        startUnlimited();
        return;
    }
    levelSets.playUnlimited();
    levelSets.current()->applySets(profile->setsInLocations);
    profile->pickedObjectsUnlimited = levelSets.current()->totalSets();
}

int32_t kelApplication::setsLeftAt(const std::string& location) const
{
    const kelMissionLevels* locations = levelSets.unlimited();
    const kelLevel* level = locations ? locations->findLevel(location) : nullptr;
    return level ? level->sets() : 0;
}

// A set of the location completed: one set fewer there, written back into the profile.
void kelApplication::countSetFoundAt(const std::string& sceneName)
{
    kelPlayerProfile* profile = currentProfile();
    kelMissionLevels* locations = levelSets.unlimited();
    const std::string location = sceneName.starts_with(kelEyeSpyArea::kUnlimitedPrefix)
                                     ? sceneName.substr(std::string_view(kelEyeSpyArea::kUnlimitedPrefix).size())
                                     : sceneName;
    kelLevel* level = locations ? locations->findLevel(location) : nullptr;
    if (!profile || !level)
        return;
    level->setSets(std::max(level->sets() - 1, 0));
    profile->setsInLocations = setsText(*locations);
}

// On the endless search's map a location shows the sets it still holds, and one without any is
// done.
void kelApplication::showSetsLeftOnMap()
{
    kelMap* map = environment.map;
    const kelMissionLevels* locations = levelSets.unlimited();
    if (!map || !locations)
        return;
    for (const kelLevel* location : locations->levels()) {
        if (kelSceneButton* button = map->sceneButton(location->location())) {
            button->setCount(location->sets());
            button->setDone(location->sets() <= 0);
        }
    }
}

} // namespace kel
