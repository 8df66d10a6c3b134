/*
 * Keeps one slot for each puzzle game found in the environment's node tree, tying the game to its
 * kind, its placeholder node, the loaded level document and the level file's path. take must run
 * first: until it has built the slots, load and release do nothing and game returns null. load
 * releases the mode's previous level, parses the new document, puts its content node in the
 * placeholder's place and hands the content to the game. release undoes this and hands the
 * document to retireNode. Slots are found by mode with a linear search.
 */
#include "kelPuzzleLevels.h"

#include "app/kelScreenTable.h"
#include "game/kelPlaceholderSwap.h"
#include "game/kelXMLExtension.h"
#include "game/minigames/kelPuzzleGame.h"
#include "platform/Exception.h"
#include "xui/game/kelTypeIds.h"
#include "xui/xuiDocument.h"
#include "xui/xuiNodeSearch.h"
#include "xui/xuiXMLParser.h"

#include <string_view>

namespace kel {

namespace {

// Which game each mode plays and how its content is known in a level document: by kind, or (the
// jigsaw) by id.
struct kelPuzzleKind {
    int32_t mode;
    int32_t gameType;
    int32_t contentType;
    std::string_view contentId;
};

// An empty contentId makes contentIn search by content type alone; only the jigsaw also names an
// id.
constexpr kelPuzzleKind kPuzzleKinds[] = {
    {kModeSpotDifference, KEL_TYPE_SPOTDIFFGAME, KEL_TYPE_SPOTDIFFOBJECTS, {}},
    {kModeTileSwap, KEL_TYPE_TILEGAME, KEL_TYPE_TILEGAMEOBJECTS, {}},
    {kModeTileRotation, KEL_TYPE_TILEROTGAME, KEL_TYPE_TILEROTGAMEOBJECTS, {}},
    {kModePlaceGame, KEL_TYPE_PLACEGAME, KEL_TYPE_PLACEGAMEOBJECTS, {}},
    {kModeJigsaw, KEL_TYPE_JIGSAWGAME, KEL_TYPE_JIGSAWGAMEPUZZLE, "jswgamepuzzle"},
    {kModeWordSearch, KEL_TYPE_WORDSEARCHGAME, KEL_TYPE_WORDSEARCHGAMETILES, {}},
    {kModeMatchTwo, KEL_TYPE_MATCHTWOGAME, KEL_TYPE_MATCHTWOGAMEBOARD, {}},
    {kModeMatchThree, KEL_TYPE_MATCHTHREEGAME, KEL_TYPE_MATCHTHREEGAMEBOARD, {}},
    {kModeBlockPuzzle, KEL_TYPE_BLOCKPUZZLEGAME, KEL_TYPE_BLOCKPUZZLEGAMEBOARD, {}},
    {kModeSimonSays, KEL_TYPE_SIMONSAYSGAME, KEL_TYPE_SIMONSAYSGAMEOBJECTS, {}},
};

xuiNode* contentIn(xuiNode* root, const kelPuzzleKind& kind)
{
    if (!root)
        return nullptr;
    return kind.contentId.empty() ? findNode(root, kind.contentType)
                                  : findNodeById(root, std::string(kind.contentId), kind.contentType);
}

} // namespace

struct kelPuzzleLevels::Slot {
    kelPuzzleKind kind;
    kelPuzzleGame* game = nullptr;
    // The node found below the game at take. The level's content is put in its place, and release
    // puts it back.
    xuiNode* placeholder = nullptr;
    xuiNode* content = nullptr; // in the screen while a level is loaded
    // Owns the parsed level document until release hands it to retireNode.
    std::unique_ptr<xuiDocument> document;
    // Empty while no level is loaded; this is what levelFile returns.
    std::string levelFile;
};

kelPuzzleLevels::kelPuzzleLevels() = default;

// The games belong to the environment, which may be gone by now: only the level documents, which
// are held here, go with the holder.
kelPuzzleLevels::~kelPuzzleLevels() = default;

void kelPuzzleLevels::take(xuiNode* root, kelGameHost* host, kelMiniGameDoors* doors)
{
    // The old games' levels are released while their slots still exist, since release finds each
    // game through its slot.
    releaseAll();
    slots_.clear();
    for (const kelPuzzleKind& kind : kPuzzleKinds) {
        // A null root finds no game, so every slot is dropped and the holder is left empty.
        auto* game = kelPuzzleGame::cast(root ? findNode(root, kind.gameType) : nullptr);
        if (!game)
            continue;
        game->setHost(host);
        game->setDoors(doors);
        // Each slot is held by unique_ptr, so a Slot* from slotOf keeps its address when the
        // vector grows.
        auto slot = std::make_unique<Slot>();
        slot->kind = kind;
        slot->game = game;
        slot->placeholder = contentIn(game, kind);
        slots_.push_back(std::move(slot));
    }
}

kelPuzzleLevels::Slot* kelPuzzleLevels::slotOf(int32_t mode) const
{
    // Returns the first slot whose mode matches; no mode appears twice in the table.
    for (const auto& slot : slots_) {
        if (slot->kind.mode == mode)
            return slot.get();
    }
    return nullptr;
}

kelPuzzleGame* kelPuzzleLevels::game(int32_t mode) const
{
    const Slot* slot = slotOf(mode);
    return slot ? slot->game : nullptr;
}

const std::string& kelPuzzleLevels::levelFile(int32_t mode) const
{
    // A static empty string lets the method return a reference even when no slot exists.
    static const std::string none;
    const Slot* slot = slotOf(mode);
    return slot ? slot->levelFile : none;
}

void kelPuzzleLevels::load(int32_t mode, const std::string& path, const xmlStringTable* strings)
{
    Slot* slot = slotOf(mode);
    if (!slot)
        return;
    // The old level is let go before parsing, so if the content check below throws, the game is
    // left with no level rather than the old one.
    release(mode);
    xuiXMLParser parser;
    registerGameExtensions(parser);
    parser.setStringTable(strings);
    std::unique_ptr<xuiDocument> document = parser.loadDocument(path);
    // If the parser gives no document, contentIn returns null and the same exception follows.
    xuiNode* content = contentIn(document.get(), slot->kind);
    if (!content)
        KEL_THROW(Exception, "missing or bad puzzle file: " + path);
    slot->document = std::move(document);
    slot->levelFile = path;
    // content is recorded only when standInFor reports that it took the placeholder's place, so
    // release swaps back only content that was swapped in. The game gets the content either way.
    if (standInFor(slot->placeholder, content))
        slot->content = content;
    slot->game->takeContent(content);
}

void kelPuzzleLevels::release(int32_t mode)
{
    Slot* slot = slotOf(mode);
    if (!slot)
        return;
    slot->game->releaseLevel();
    giveBackPlace(slot->content, slot->placeholder);
    slot->content = nullptr;
    // The level's pictures live in its document; nodes retired this frame may still be drawn
    // from until it ends, so the document goes with them.
    if (slot->document)
        retireNode(slot->document.release());
    slot->levelFile.clear();
}

void kelPuzzleLevels::releaseAll(int32_t except)
{
    for (const auto& slot : slots_) {
        if (slot->kind.mode != except)
            release(slot->kind.mode);
    }
}

} // namespace kel
