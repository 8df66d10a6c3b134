// Index
//   1. Reading the screen: what is shown, where a click lands, a target line
//   2. The games by mode: their names and first lines
//   3. The screens' targets: dialogs, buttons, the map's locations, the scene's items
//   4. probeLines and shownText
#include "kelProbe.h"

#include "app/kelApplication.h"
#include "app/kelProbeJigsaw.h"
#include "app/kelLevelSets.h"
#include "app/kelProbeMatchTwo.h"
#include "app/kelProbeTiles.h"
#include "game/hiddenobject/kelClickPoint.h"
#include "game/hiddenobject/kelEyeSpyArea.h"
#include "game/hiddenobject/kelEyeSpySet.h"
#include "game/hiddenobject/kelInteractiveSet.h"
#include "game/hiddenobject/kelInteractiveStartItem.h"
#include "game/hiddenobject/kelSpecialItem1.h"
#include "game/kelClock.h"
#include "game/kelHint.h"
#include "game/kelMap.h"
#include "game/kelPda.h"
#include "game/kelPlayerProfile.h"
#include "game/kelScore.h"
#include "game/kelSceneButton.h"
#include "app/kelProbeMatchThree.h"
#include "game/minigames/spotdiff/kelSpotDiffGame.h"
#include "game/minigames/spotdiff/kelSpotDiffObject.h"
#include "xui/game/kelAllButton.h"
#include "xui/game/kelTypeIds.h"
#include "xui/xuiButton.h"
#include "xui/xuiDialog.h"
#include "xui/xuiLabel.h"
#include "xui/xuiNodeSearch.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace kel {

namespace {

// ---- 1. Reading the screen ----

// Drawn now: the node and every node above it are drawn, up to the application's root.
bool onScreen(const xuiNode* node, const xuiNode& root)
{
    // Walks up the parent links from the node, and every node on the way must carry the render
    // flag. Reaching the root ends the walk with true, so flags of nodes above the root are never
    // looked at.
    for (; node; node = node->parent()) {
        if (!node->hasFlags(XUI_FLAG_RENDER))
            return false;
        if (node == &root)
            return true;
    }
    // The chain ran out without meeting the root: the node is not in the application's document,
    // so it counts as not drawn even if every flag was set.
    return false;
}

// A button a click would press: on screen, taking input and not disabled.
bool pressable(const xuiButton& button, const xuiNode& root)
{
    return onScreen(&button, root) && button.hasFlags(XUI_FLAG_EVENTS) && button.state() != xuiButton::STATE_DISABLED;
}

// Gives the default point for a node that is not a control, so callers get no error, only a point
// they should not rely on.
xuiPoint centreOf(xuiNode* node)
{
    xuiControl* control = xuiControl::cast(node);
    if (!control)
        return {};
    const xuiRect r = control->getRect(true);
    // Integer halves: a rect with x=10, w=31 gives x=25 (10 + 15), which always lies inside the
    // rect.
    return {r.x + r.w / 2, r.y + r.h / 2};
}

std::string targetLine(const std::string& id, xuiPoint at, const std::string& pairs)
{
    // With pairs "kind=button" this gives "target play x=120 y=40 kind=button". With empty pairs
    // no trailing space is added.
    return "target " + id + " x=" + std::to_string(at.x) + " y=" + std::to_string(at.y) + (pairs.empty() ? "" : " ")
           + pairs;
}

// ---- 2. The games by mode ----

struct kelProbeGame {
    int32_t mode;
    const char* name;
};

// Modes missing from this table, such as kModeMissionSummary, are reported as "game=none" on the
// first line.
constexpr kelProbeGame kGames[] = {
    {kModeMainMenu, "menu"},         {kModeMap, "map"},
    {kModeScene, "scene"},           {kModeSpotDifference, "spotdiff"},
    {kModeTileSwap, "tileswap"},     {kModeTileRotation, "tilerotate"},
    {kModePlaceGame, "place"},       {kModeJigsaw, "jigsaw"},
    {kModeWordSearch, "wordsearch"}, {kModeMatchTwo, "matchtwo"},
    {kModeMatchThree, "matchthree"}, {kModeBlockPuzzle, "blocks"},
    {kModeSimonSays, "simon"},       {kModeFinalJigsaw, "finaljigsaw"},
    {kModeFinalSilhouette, "silhouette"}, {kModeFinalPuzzle, "machine"},
};

const char* gameName(int32_t mode)
{
    for (const kelProbeGame& game : kGames) {
        if (game.mode == mode)
            return game.name;
    }
    return "none";
}

std::string pair(std::string_view key, const std::string& value)
{
    // The leading space lets pairs be appended straight after the game name and after each other.
    return " " + std::string(key) + "=" + value;
}

// The HUD's state where a level is played: its clock, score and objects left.
std::string hudPairs(const kelApplication& app)
{
    // Running the endless search gives only "left" (from pickedObjectsUnlimited). Otherwise a
    // profile gives "level" and "left". Without a profile neither is written.
    std::string pairs;
    // The endless search has no levels: what is left there is its sets over all its locations.
    if (const kelPlayerProfile* profile = app.currentProfile(); profile && app.unlimitedRunning())
        pairs += pair("left", std::to_string(profile->pickedObjectsUnlimited));
    else if (profile)
        pairs += pair("level", std::to_string(profile->level)) + pair("left", std::to_string(profile->objects));
    // The clock and score are each optional on the HUD, and each is written only when it exists,
    // whatever the mode.
    if (const kelPda* pda = app.environment.pda) {
        if (pda->clock())
            pairs += pair("clock", pda->clock()->text());
        if (pda->score())
            pairs += pair("score", std::to_string(pda->score()->score()));
    }
    return pairs;
}

std::string scenePairs(const kelApplication& app)
{
    const kelEyeSpyArea* area = app.environment.eyeSpyArea;
    const kelPda* pda = app.environment.pda;
    const kelHint* hint = pda ? kelHint::cast(pda->button(kelPda::BUTTON_HINT)) : nullptr;
    // ready=1 only when the search area exists and is in its playing state. The hint pair appears
    // only when the HUD's hint button is a kelHint.
    std::string pairs = pair("ready", area && area->state() == kelEyeSpyArea::STATE_PLAYING ? "1" : "0");
    if (hint)
        pairs += pair("hint", hint->recharging() ? "recharging" : "ready");
    return pairs;
}

const kelSpotDiffGame* spotDifference(const kelApplication& app)
{
    // Null outside the spot-difference mode, or when the current puzzle is not a kelSpotDiffGame.
    // Both the first line and the targets use this one test.
    return app.mode == kModeSpotDifference ? kelSpotDiffGame::cast(app.currentPuzzle()) : nullptr;
}

std::string spotDifferencePairs(const kelSpotDiffGame& game)
{
    return pair("ready", game.playing() ? "1" : "0") + pair("differences", std::to_string(game.remaining()));
}

std::string firstLine(const kelApplication& app)
{
    // The order of the pairs is fixed: game, map paging, HUD, scene, spot difference, the
    // minigames' pairs, then the dialog last.
    std::string line = std::string("game=") + gameName(app.mode);
    if (app.mode == kModeMap && app.environment.map) {
        const kelMap& map = *app.environment.map;
        // currentPage is counted from zero but printed from one: page 0 of 3 prints "page=1
        // pages=3". The map is ready only when animationState is 0.
        line += pair("page", std::to_string(map.currentPage() + 1)) + pair("pages", std::to_string(map.pageCount()))
                + pair("ready", map.animationState() == 0 ? "1" : "0");
    }
    // Depends on the mode numbering: every mode numbered from kModeScene upward gets the HUD
    // pairs, as does the map.
    if (app.mode == kModeMap || app.mode >= kModeScene)
        line += hudPairs(app);
    if (app.mode == kModeScene)
        line += scenePairs(app);
    if (const kelSpotDiffGame* game = spotDifference(app))
        line += spotDifferencePairs(*game);
    // Called in every mode. jigsawProbePairs answers an empty string when the jigsaw is not on
    // screen.
    line += jigsawProbePairs(app);
    line += matchTwoProbePairs(app);
    line += tilePuzzlePairs(app);
    line += matchThreeProbePairs(app);
    if (!app.shownDialogId.empty())
        line += pair("dialog", app.shownDialogId);
    return line;
}

// ---- 3. The screens' targets ----

void addButtons(const kelApplication& app, xuiNode* within, std::vector<std::string>& lines)
{
    // A screen or dialog without a container adds nothing, and no error is raised.
    if (!within)
        return;
    for (xuiNode* node : findAllNodes(within, KEL_TYPE_ALLBUTTON)) {
        auto* button = static_cast<kelAllButton*>(node);
        // A button with an empty value has no name to report, so it is left out even when it could
        // be pressed.
        if (!button->value().empty() && pressable(*button, app.rootDocument))
            lines.push_back(targetLine(button->value(), centreOf(button), "kind=button"));
    }
}

void addHudButtons(const kelApplication& app, std::vector<std::string>& lines)
{
    const kelPda* pda = app.environment.pda;
    // The HUD must itself be drawn under the root. Otherwise none of its buttons is listed,
    // whatever their own flags.
    if (!pda || !onScreen(pda, app.rootDocument))
        return;
    for (int i = 0; i < kelPda::kButtonCount; ++i) {
        xuiButton* button = pda->button(i);
        if (!button || !pressable(*button, app.rootDocument))
            continue;
        const kelAllButton* named = kelAllButton::cast(button);
        // The button's value is preferred as its name. A button that is not a kelAllButton, or has
        // an empty value, falls back to its xui id.
        const std::string id = named && !named->value().empty() ? named->value() : button->id();
        lines.push_back(targetLine(id, centreOf(button), "kind=button"));
    }
}

void addLocations(const kelApplication& app, std::vector<std::string>& lines)
{
    const kelMap* map = app.environment.map;
    // While the map animates (animationState not 0) it lists no locations or arrows, matching
    // "ready=0" on the first line.
    if (!map || map->animationState() != 0)
        return;
    for (kelSceneButton* icon : map->pageIcons()) {
        // A location needs to be enabled, take input and be drawn. Its "left" pair is the icon's
        // own count.
        if (icon->enabled() && icon->hasFlags(XUI_FLAG_EVENTS) && onScreen(icon, app.rootDocument))
            lines.push_back(targetLine(icon->sceneName(), centreOf(icon), "left=" + std::to_string(icon->count())));
    }
    // Either arrow may be missing (null) and is then skipped. Its value is used as its name
    // without checking that it is empty.
    for (kelAllButton* arrow : {map->leftArrow(), map->rightArrow()}) {
        if (arrow && pressable(*arrow, app.rootDocument))
            lines.push_back(targetLine(arrow->value(), centreOf(arrow), "kind=button"));
    }
}

// What the player can click in the list's order: items to find, multi-step items to pick up (an
// ordered set's second only once the first is used), and while one is carried, its target.
void addSceneItems(const kelApplication& app, std::vector<std::string>& lines)
{
    kelEyeSpyArea* area = app.environment.eyeSpyArea;
    // No items are listed unless the area exists, is playing and takes input, so a scene still
    // starting or covered gives no item targets.
    if (!area || area->state() != kelEyeSpyArea::STATE_PLAYING || !area->hasFlags(XUI_FLAG_EVENTS))
        return;
    // While an item is carried, the only target is the carried item's use target, and nothing else
    // on the scene is listed. An item with no target leaves no lines at all.
    if (kelInteractiveStartItem* carried = area->carriedItem()) {
        if (xuiControl* target = carried->target())
            lines.push_back(targetLine(target->id(), centreOf(target), "kind=use"));
        return;
    }
    // listed takes every unfound, drawn item, including ones still waiting their turn, while
    // offers takes only those clickable now. Both lists go to clickPointOn.
    std::vector<const xuiImage*> listed; // unfound items of the listed sets, in the click's order
    struct Offer {
        const kelEyeSpyImage* item;
        int32_t row;
        const char* kind;
    };
    std::vector<Offer> offers;
    const std::vector<kelEyeSpySet*>& rows = area->listedRows();
    // row is the index in listedRows, counting null rows too, so a row number always matches the
    // set's position in that list.
    for (size_t row = 0; row < rows.size(); ++row) {
        kelEyeSpySet* set = rows[row];
        if (!set)
            continue;
        const kelInteractiveSet* steps = kelInteractiveSet::cast(set);
        for (int i = 0; i < set->itemCount(); ++i) {
            const kelEyeSpyImage* item = set->itemAt(i);
            if (!item || item->found() || !item->hasFlags(XUI_FLAG_RENDER))
                continue;
            listed.push_back(item);
            // In an ordered set, item i waits until item i-1 is found. For example, with items 0
            // and 1 and item 0 unfound, item 1 is put into listed but not offered.
            const bool waiting = steps && steps->ordered() && !steps->isItemFound(i - 1);
            if (!waiting)
                offers.push_back({item, static_cast<int32_t>(row), steps ? "pickup" : "item"});
        }
    }
    for (const Offer& offer : offers) {
        // An offer with no click point from clickPointOn gets no line, so every line written
        // carries a usable point.
        if (const std::optional<xuiPoint> at = clickPointOn(*offer.item, listed))
            lines.push_back(targetLine(offer.item->id(), *at, std::string("kind=") + offer.kind + " row=" +
                                                                    std::to_string(offer.row)));
    }
    const struct {
        int32_t kind;
        const char* name;
    } collectibles[] = {{KEL_TYPE_SPECIALITEM1, "special1"}, {KEL_TYPE_SPECIALITEM2, "special2"}, {KEL_TYPE_HIDDENITEM, "hidden"}};
    for (const auto& collectible : collectibles) {
        for (xuiNode* node : findAllNodes(area, collectible.kind)) {
            const auto* item = static_cast<const kelSpecialItem1*>(node);
            // Collected or undrawn collectibles are skipped. The others are placed with the same
            // listed items, so their points are judged against the list's items too.
            if (item->collected() || !onScreen(item, app.rootDocument))
                continue;
            if (const std::optional<xuiPoint> at = clickPointOn(*item, listed))
                lines.push_back(targetLine(item->id(), *at, std::string("kind=") + collectible.name));
        }
    }
}

// Each difference still to find, on the picture that shows it; a click on the other picture
// would count too, but a person clicks what they see.
void addDifferences(const kelApplication& app, std::vector<std::string>& lines)
{
    const kelSpotDiffGame* game = spotDifference(app);
    // No differences are listed unless the game is playing and its screen takes input. This also
    // covers a game that is not on screen, through spotDifference.
    if (!game || !game->playing() || !game->hasFlags(XUI_FLAG_EVENTS))
        return;
    for (const kelSpotDiffObject* difference : game->differences()) {
        // Differences already found, or not still, are skipped.
        if (difference->found() || !difference->still())
            continue;
        // The empty list means the click point is judged against no other items.
        if (const std::optional<xuiPoint> at = clickPointOn(*difference, {})) {
            // Any side other than SIDE_LEFT is reported as "right".
            const char* side = difference->side() == kelSpotDiffPlacement::SIDE_LEFT ? "left" : "right";
            lines.push_back(targetLine(difference->id(), *at, std::string("kind=difference side=") + side));
        }
    }
}

} // namespace

// ---- 4. probeLines and shownText ----

std::vector<std::string> probeLines(const kelApplication& app)
{
    // The first line is always there. During a fade it is the only line, so no targets are offered
    // while the screen changes.
    std::vector<std::string> lines{firstLine(app)};
    if (app.fadeInProgress)
        return lines;
    // A dialog found under the shown id gives its overlay's buttons first.
    if (xuiDialog* dialog = app.dialog(app.shownDialogId))
        addButtons(app, dialog->getOverlay(), lines);
    // Any shown dialog id stops here, even when no dialog was found under it, so nothing under a
    // dialog is offered.
    if (!app.shownDialogId.empty())
        return lines;
    // Only the main menu and the mission summary list their screen's buttons. Other screens use
    // the helpers below.
    if (app.mode == kModeMainMenu)
        addButtons(app, app.screenContainer(kScreenMainMenu), lines);
    if (app.mode == kModeMissionSummary)
        addButtons(app, app.screenContainer(kScreenMissionSummary), lines);
    if (app.mode == kModeMap)
        addLocations(app, lines);
    if (app.mode == kModeScene)
        addSceneItems(app, lines);
    // These helpers are called in every mode: addDifferences checks its mode through
    // spotDifference, and addJigsawTargets through its own check.
    addDifferences(app, lines);
    addJigsawTargets(app, lines);
    addMatchTwoTiles(app, targetLine, lines);
    addTileTargets(app, lines);
    addMatchThreeProbeTargets(app, lines);
    // HUD buttons come last, after every screen's own targets.
    addHudButtons(app, lines);
    return lines;
}

bool shownText(const kelApplication& app, const std::string& id, std::string& text)
{
    // findNodeById takes a non-const document, so const is cast away for the lookup.
    xuiNode* node = findNodeById(const_cast<xuiDocument*>(&app.rootDocument), id);
    if (!node)
        return false;
    // The first type that matches decides the text: clock, then score, then label, then button.
    // Any other node answers false and leaves text as it was.
    if (const kelClock* clock = kelClock::cast(node))
        text = clock->text();
    else if (const kelScore* score = kelScore::cast(node))
        text = score->text();
    else if (const xuiLabel* label = xuiLabel::cast(node))
        text = label->caption();
    else if (const xuiButton* button = xuiButton::cast(node))
        text = button->caption();
    else
        return false;
    return true;
}

} // namespace kel
