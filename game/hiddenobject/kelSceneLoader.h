// Loads a hidden-object scene into the game screen: the scene's texts ("scene_" + name + ".xml")
// and its document ("scene_" + name + ".msl"), whose objects container and play list stand in for
// the two placeholders of the environment until the next scene or release puts them back.
//
// The loader owns the scene's document (its pictures live there) and the two nodes taken out of
// it; the placeholders stay the environment's.
#pragma once

#include "xui/xmlStringTable.h"

#include <memory>
#include <string>

namespace kel {

class xuiDocument;
class xuiNode;

class kelSceneLoader {
public:
    kelSceneLoader();
    ~kelSceneLoader();
    kelSceneLoader(const kelSceneLoader&) = delete;
    kelSceneLoader& operator=(const kelSceneLoader&) = delete;

    static std::string documentName(const std::string& sceneName);
    static std::string textsName(const std::string& sceneName);
    // The section of the texts' file that holds them.
    static std::string textsSection(const std::string& sceneName);
    // The scene a document name belongs to; empty for a name that is no scene's document.
    static std::string sceneNameOf(const std::string& documentName);

    // The environment's placeholders of the objects container and the play list; either may be
    // missing, and the scene's node of that kind then stays out of the screen.
    void setPlaceholders(xuiNode* objects, xuiNode* playList);

    // Releases the scene loaded before, then loads sceneName. Throws Exception ("string parser
    // error", detail: the texts' file) when the scene's texts cannot be read, and Exception
    // naming the document when the document cannot be read or holds no objects container: a
    // scene the game cannot show is a broken installation, never a blank room.
    void load(const std::string& sceneName);
    // Puts the placeholders back and destroys the scene. Never call it inside a walk.
    void release();

    const std::string& sceneName() const { return sceneName_; }
    // The scene's nodes in the screen; null without a scene.
    xuiNode* objects() const { return objects_; }
    xuiNode* playList() const { return playList_; }
    const xmlStringTable& texts() const { return texts_; }

private:
    xuiNode* objectsPlaceholder_ = nullptr;
    xuiNode* playListPlaceholder_ = nullptr;
    // While a scene is loaded the tree owns these two; the loader only gives them back.
    xuiNode* objects_ = nullptr;
    xuiNode* playList_ = nullptr;
    std::unique_ptr<xuiDocument> document_;
    xmlStringTable texts_;
    std::string sceneName_;
};

} // namespace kel
