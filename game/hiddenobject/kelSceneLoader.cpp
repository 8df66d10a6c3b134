/*
 * Loads a scene's texts and document and swaps the scene's objects and play list in for the
 * placeholders. load and setPlaceholders both call release first, which hands the places back and
 * retires the old document. Names follow "scene_<name>.msl", and the texts come from the section
 * "scene_<name>" of "scene_<name>.xml".
 */
#include "kelSceneLoader.h"

#include "game/kelPlaceholderSwap.h"
#include "game/kelXMLExtension.h"
#include "platform/Exception.h"
#include "xui/game/kelTypeIds.h"
#include "xui/xmlStringParser.h"
#include "xui/xuiContainer.h"
#include "xui/xuiDocument.h"
#include "xui/xuiNodeSearch.h"
#include "xui/xuiXMLParser.h"

namespace kel {

namespace {

constexpr std::string_view kDocumentPrefix = "scene_";
constexpr std::string_view kDocumentSuffix = ".msl";

} // namespace

kelSceneLoader::kelSceneLoader() = default;

kelSceneLoader::~kelSceneLoader()
{
    release();
}

std::string kelSceneLoader::documentName(const std::string& sceneName)
{
    // For example, "hall" gives "scene_hall.msl".
    return std::string(kDocumentPrefix) + sceneName + std::string(kDocumentSuffix);
}

std::string kelSceneLoader::textsName(const std::string& sceneName)
{
    return textsSection(sceneName) + ".xml";
}

std::string kelSceneLoader::textsSection(const std::string& sceneName)
{
    return std::string(kDocumentPrefix) + sceneName;
}

std::string kelSceneLoader::sceneNameOf(const std::string& documentName)
{
    const std::string_view name = documentName;
    // At least one character must stand between prefix and suffix: "scene_hall.msl" gives "hall",
    // while "scene_.msl" or "hall.msl" give an empty name.
    if (name.size() <= kDocumentPrefix.size() + kDocumentSuffix.size() || !name.starts_with(kDocumentPrefix) ||
        !name.ends_with(kDocumentSuffix))
        return {};
    return std::string(name.substr(kDocumentPrefix.size(), name.size() - kDocumentPrefix.size() - kDocumentSuffix.size()));
}

void kelSceneLoader::setPlaceholders(xuiNode* objects, xuiNode* playList)
{
    // The current nodes go back to the old placeholders before the new ones are stored.
    release();
    objectsPlaceholder_ = objects;
    playListPlaceholder_ = playList;
}

void kelSceneLoader::load(const std::string& sceneName)
{
    release();
    texts_.clear();
    // Missing or bad texts stop the load with an exception before any document is read.
    if (!xmlStringParser(texts_).loadSection(textsName(sceneName), textsSection(sceneName)))
        throw Exception("string parser error", __FILE_NAME__, __LINE__, textsName(sceneName));

    xuiXMLParser parser;
    registerGameExtensions(parser);
    // The string table is set before loading, so the document's text references resolve against
    // this scene's texts.
    parser.setStringTable(&texts_);
    std::unique_ptr<xuiDocument> document = parser.loadDocument(documentName(sceneName));
    xuiNode* objects = document ? findNode(document.get(), KEL_TYPE_EYESPYOBJECTS) : nullptr;
    // A scene without an objects node fails. Because of the release above, the loader is then left
    // empty.
    if (!objects)
        KEL_THROW(Exception, "missing or bad scene file " + documentName(sceneName));
    xuiNode* playList = findNode(document.get(), KEL_TYPE_EYESPYPLAYLIST);

    // The document is kept only after the checks pass.
    document_ = std::move(document);
    sceneName_ = sceneName;
    // objects_ is set only when the swap succeeded, so release gives back only what was actually
    // swapped in.
    if (standInFor(objectsPlaceholder_, objects))
        objects_ = objects;
    // The play list is optional; without one, playList_ stays null.
    if (playList && standInFor(playListPlaceholder_, playList))
        playList_ = playList;
}

void kelSceneLoader::release()
{
    // Places are handed back while the nodes are still known, before the pointers are cleared.
    giveBackPlace(objects_, objectsPlaceholder_);
    giveBackPlace(playList_, playListPlaceholder_);
    objects_ = nullptr;
    playList_ = nullptr;
    // The scene's pictures live in its document; a retired node may still be drawn-from until
    // the frame ends, so the document goes with them.
    if (document_)
        retireNode(document_.release());
    sceneName_.clear();
}

} // namespace kel
