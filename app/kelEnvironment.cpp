/*
 * Loads the environment document and wires its nodes into the application. loadEnvironment first
 * fills the string table and the scoring values, then parses the document with the game's
 * extension types and hangs it under rootDocument. It then takes the nodes: takeEnvironmentNodes
 * looks each one up by kind or id, takeEnvironment registers the screens and owners, and
 * linkGameScreens connects the map, scene, puzzles and HUD. After that the players and scores are
 * loaded and the high-score table is refreshed.
 */
#include "kelEnvironment.h"

#include "app/kelApplication.h"
#include "app/kelMenuButtons.h"
#include "app/kelPlayers.h"
#include "game/kelHScoreTable.h"
#include "game/hiddenobject/kelEyeSpyArea.h"
#include "game/kelMainMenu.h"
#include "game/kelMap.h"
#include "game/kelPda.h"
#include "game/kelScore.h"
#include "game/kelXMLExtension.h"
#include "game/minigames/doors/kelMiniGameDoors.h"
#include "game/minigames/kelPuzzleGame.h"
#include "platform/Exception.h"
#include "xui/game/kelEditBox.h"
#include "xui/game/kelListBox.h"
#include "xui/game/kelOwnership.h"
#include "xui/game/kelPauseButton.h"
#include "xui/game/kelQuitButton.h"
#include "xui/game/kelSlider.h"
#include "xui/game/kelUnpauseHotSpot.h"
#include "xui/xmlStringParser.h"
#include "xui/xuiContainer.h"
#include "xui/xuiCursor.h"
#include "xui/xuiDocument.h"
#include "xui/xuiFont.h"
#include "xui/xuiMusicPlayer.h"
#include "xui/xuiNodeSearch.h"
#include "xui/xuiXMLParser.h"

#include <cstdio>

namespace kel {

namespace {

constexpr const char* kStringsFile = "strings.xml";
// The section of the strings file whose entries fill the strings table.
constexpr const char* kStringsSection = "main";
constexpr const char* kScoringFile = "scoring.xml";

// findNode returns a plain xuiNode, and this casts it statically without the type check of the
// ::cast helpers, so kind must match Node.
template <typename Node>
Node* findOfKind(xuiNode* root, int32_t kind)
{
    return static_cast<Node*>(findNode(root, kind));
}

} // namespace

// Each member is one lookup over the whole document by kind, or by id and kind, and a lookup that
// finds nothing leaves that member null.
kelEnvironment takeEnvironmentNodes(xuiDocument& document)
{
    kelEnvironment found;
    found.document = &document;
    found.minimizeImage = xuiControl::cast(findNodeById(&document, "minimize", XUI_TYPE_IMAGE));
    found.musicPlayer = findOfKind<xuiMusicPlayer>(&document, XUI_TYPE_MUSICPLAYER);
    found.cursor = xuiCursor::cast(findNode(&document, XUI_TYPE_CURSOR));
    // The cursor is detached so the document no longer holds it, and ownership passes to the
    // caller.
    if (found.cursor)
        found.cursor->detach();
    found.mainMenu = kelMainMenu::cast(findNode(&document, KEL_TYPE_MAINMENU));
    found.pauseButton = kelPauseButton::cast(findNode(&document, KEL_TYPE_PAUSEBUTTON));
    // The overlay is reached through the pause button, so without a button it stays null.
    found.pauseOverlay = found.pauseButton ? found.pauseButton->overlay() : nullptr;
    found.resumeSpot = kelUnpauseHotSpot::cast(findNode(&document, KEL_TYPE_UNPAUSEHOTSPOT));
    found.playerList = findOfKind<kelListBox>(&document, KEL_TYPE_LISTBOX);
    found.nameBox = findOfKind<kelEditBox>(&document, KEL_TYPE_EDITBOX);
    found.quitButton = kelQuitButton::cast(findNode(&document, KEL_TYPE_QUITBUTTON));
    found.highScoreTable = kelHScoreTable::cast(findNode(&document, KEL_TYPE_HSCORETABLE));
    found.map = kelMap::cast(findNode(&document, KEL_TYPE_MAP));
    found.eyeSpyArea = kelEyeSpyArea::cast(findNode(&document, KEL_TYPE_EYESPYAREA));
    // The objects slot is searched only inside the scene area, while the play-list slot is
    // searched across the whole document.
    found.sceneObjectsSlot = found.eyeSpyArea ? findNode(found.eyeSpyArea, KEL_TYPE_EYESPYOBJECTS) : nullptr;
    found.scenePlayListSlot = findNode(&document, KEL_TYPE_EYESPYPLAYLIST);
    found.pda = kelPda::cast(findNode(&document, KEL_TYPE_PDA));
    found.missionSummary = xuiContainer::cast(findNodeById(&document, "missionsummary", XUI_TYPE_CONTAINER));
    found.doors = kelMiniGameDoors::cast(findNode(&document, KEL_TYPE_MINIGAMEDOORS));
    found.debugFont = xuiFont::cast(findNodeById(&document, "fnt_debug", XUI_TYPE_FONT));
    return found;
}

void kelApplication::ensureEnvironmentLoaded()
{
    // Loads only once; further calls do nothing while the environment counts as loaded.
    if (!environmentLoaded())
        loadEnvironment();
}

void kelApplication::loadEnvironment(const std::string& path)
{
    // The strings come first because the parser is given the string table before loadDocument, so
    // the table must be full by then.
    loadStringsAndScoring();
    xuiXMLParser parser;
    registerGameExtensions(parser);
    parser.setStringTable(&strings);
    std::unique_ptr<xuiDocument> document = parser.loadDocument(path);
    // A null document throws before anything is added to the root, but the strings and scoring
    // have already been replaced.
    if (!document)
        KEL_THROW(ArgumentNullException, "missing or bad environment file " + path);
    xuiDocument& loaded = *document;
    // release hands ownership to rootDocument, and loaded stays a reference into it for the steps
    // that follow.
    rootDocument.addChild(document.release());
    takeEnvironment(loaded);
    onEnvironmentLoaded();
    releaseGames();
    loadPlayersAndScores();
    // The table is refreshed after the players and scores are loaded, so it shows their rows.
    refreshHighScoreTable();
    menuButtons_->showPlayers();
    rootDocument.invalidateAll();
}

// Every text of the game's documents is a key of the strings file: without it the screens would
// show keys, so it is as necessary as the environment. Without the scoring values the game still
// runs, without points, which is worth a line on stderr.
void kelApplication::loadStringsAndScoring()
{
    // The table is cleared first so that entries from an earlier load do not linger.
    strings.clear();
    // A missing strings section is fatal, unlike a missing scoring file below.
    if (!xmlStringParser(strings).loadSection(kStringsFile, kStringsSection))
        throw Exception("string parser error", __FILE_NAME__, __LINE__, kStringsFile);
    if (!scoring.load(kScoringFile))
        std::fprintf(stderr, "%s: missing or malformed; the scores keep their defaults\n", kScoringFile);
}

void kelApplication::takeEnvironment(xuiDocument& document)
{
    environment = takeEnvironmentNodes(document);
    // ownedCursor_ takes the detached cursor; a null one simply resets it.
    ownedCursor_.reset(environment.cursor);
    adoptGameControls(&document, this);
    // A volume slider answers only while its options dialog is open.
    for (xuiNode* slider : findAllNodes(&document, KEL_TYPE_SLIDER))
        static_cast<kelSlider*>(slider)->setOwner(nullptr);
    // Screens are keyed by screen id, and a missing node leaves its entry unset.
    if (environment.mainMenu)
        screens[kScreenMainMenu] = environment.mainMenu;
    if (environment.missionSummary)
        screens[kScreenMissionSummary] = environment.missionSummary;
    linkGameScreens();
    hideModeScreens();
    showMinimizeForDisplayMode();
}

// The map, the scene and the HUD report to the application; the high-score table shows ranks once
// it has the map's titles.
void kelApplication::linkGameScreens()
{
    if (kelMap* map = environment.map) {
        screens[kScreenMap] = map;
        map->setHost(this);
        if (environment.highScoreTable)
            environment.highScoreTable->setMap(map);
    }
    if (environment.eyeSpyArea)
        screens[kScreenScene] = environment.eyeSpyArea;
    sceneLoader.setPlaceholders(environment.sceneObjectsSlot, environment.scenePlayListSlot);
    puzzles.take(environment.document, this, environment.doors);
    // Each puzzle screen from kScreenSpotDifference to kLastScreen gets its entry's game, but only
    // when the table has an entry and puzzles has a game for that mode.
    for (int32_t screen = kScreenSpotDifference; screen <= kLastScreen; ++screen) {
        const kelScreenEntry* entry = findScreenEntry(screen);
        if (kelPuzzleGame* game = entry ? puzzles.game(entry->mode) : nullptr)
            screens[screen] = game;
    }
    if (kelPda* pda = environment.pda) {
        pda->setHost(this);
        if (kelScore* score = pda->score())
            score->loadValues(scoring);
        // The HUD starts hidden, after its score has taken the scoring values.
        pda->hide();
    }
}

// No mode is active yet: a screen shows only once its mode is entered or it is faded in, so none
// covers the title.
void kelApplication::hideModeScreens()
{
    // Only screens numbered above kScreenTitle are hidden; the title and any lower ones keep their
    // state.
    for (const auto& [screen, node] : screens) {
        if (screen > kScreenTitle)
            node->hide();
    }
}

void kelApplication::refreshHighScoreTable()
{
    kelHScoreTable* table = environment.highScoreTable;
    if (!table)
        return;
    // The table formats its numbers through the application's formatNumber.
    table->setFormatNumber([this](int32_t value) { return formatNumber(value); });
    // The row size comes from the table's getRect(false) width (not the on-screen rect) and its
    // row height.
    highScores.takeRowSize(table->getRect(false).w, table->rowHeight());
    table->showRows(highScores.rows);
}

} // namespace kel
