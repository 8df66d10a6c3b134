// The hidden-object scene as the level plays it: opening a location's scene (its collectibles
// wired to the HUD), and the scene's events: the list filled, the idle tip, objects found and
// sets completed, the end of the scene and the dialog that says so, the special and hidden items.
//
// Index
//   1. Opening and leaving a scene
//   2. The list and the idle tip
//   3. Finds and completed sets
//   4. The end of the scene
//   5. Special and hidden items
#include "kelApplication.h"

#include "app/kelDialogIds.h"
#include "app/kelHudLayout.h"
#include "app/kelSceneEndDialog.h"
#include "game/hiddenobject/kelEyeSpyArea.h"
#include "game/hiddenobject/kelEyeSpyPlaylist.h"
#include "game/hiddenobject/kelEyeSpySet.h"
#include "game/hiddenobject/kelSpecialItem1.h"
#include "game/kelLeaveDialog.h"
#include "game/kelLevel.h"
#include "game/kelMissionLevels.h"
#include "game/kelPda.h"
#include "game/kelHint.h"
#include "game/kelPlayerProfile.h"
#include "game/kelScore.h"
#include "xui/xuiNodeSearch.h"
#include "xui/xuiSFX.h"

#include <algorithm>

namespace kel {

namespace {

// Assigned to fadeDelay in onSceneProgress just before the end-of-scene dialog is chosen;
// onListFilled sets fadeDelay to 0 for the how-to-play dialog.
constexpr float kSceneDialogDelay = 0.8f;
// Caps profile->specialItemHint: it climbs by one per completed story set and then stays at 6, so
// only the completion that takes it from 4 to 5 can show the tip, unless something else lowers it.
constexpr int32_t kSpecialItemHintCap = 6;
constexpr int32_t kSpecialItemTipAt = 5;
// Sets per room: a story level's total is this times its room count (three rooms: 30), and an
// endless search ends only while fewer than this are left in the profile's count.
constexpr int32_t kSetsPerScene = 10;

// Compares name with each whole comma-separated entry, not as a substring: "a,bc" holds "bc" but
// not "b". The loop runs while start <= size, so a trailing comma yields one more, empty entry
// that is compared too.
bool containsName(const std::string& commaList, const std::string& name)
{
    size_t start = 0;
    while (start <= commaList.size()) {
        // min turns npos, when no comma follows, into the list's end, so the last entry runs to
        // the end.
        const size_t end = std::min(commaList.find(',', start), commaList.size());
        if (commaList.compare(start, end - start, name) == 0)
            return true;
        // Steps past the comma; after the last entry start becomes size + 1 and the loop stops.
        start = end + 1;
    }
    return false;
}

void addName(std::string& commaList, const std::string& name)
{
    // Appends name as a new entry with commas only between entries: "b" added to "a" gives "a,b".
    // A name with no characters, or one already listed, is skipped, so each room appears once.
    if (name.empty() || containsName(commaList, name))
        return;
    commaList += (commaList.empty() ? "" : ",") + name;
}

xuiRect screenRectOf(xuiNode* node)
{
    xuiControl* control = xuiControl::cast(node);
    // The rect on screen from getRect(true), or a default rect when the cast finds no control.
    return control ? control->getRect(true) : xuiRect{};
}

} // namespace

// ---- 1. Opening and leaving a scene ----

void kelApplication::openScene(const std::string& sceneName)
{
    // Whether the endless search runs decides below whether collectibles are hidden, how the area
    // starts, and whether the profile's count is reset for this room.
    const bool unlimited = unlimitedRunning();
    sceneLoader.load(sceneName);
    // The scene is loaded and its collectibles wired even when there is no area; only the setup
    // below needs one.
    wireCollectibles(sceneName, unlimited);
    kelEyeSpyArea* area = environment.eyeSpyArea;
    if (!area)
        return;
    area->setHost(this);
    // The hint button is looked up only when there is a PDA; without one the area is given a null
    // hint.
    area->setHint(kelHint::cast(environment.pda ? environment.pda->button(kelPda::BUTTON_HINT) : nullptr));
    area->setPda(environment.pda);
    area->attachScene(kelEyeSpyPlaylist::cast(sceneLoader.playList()), sceneName, unlimited);
    area->clearScene();
    area->setState(kelEyeSpyArea::STATE_WAITING);
    const kelLevel* level = levelSets.currentLevel();
    // True only when the current level lists this room among its scenes; with no level, or a room
    // outside it, the area starts as not a level scene.
    const bool levelScene =
        level && std::find(level->scenes().begin(), level->scenes().end(), sceneName) != level->scenes().end();
    area->startScene(levelScene, unlimited);
    // Events are switched on last; endScene clears this flag and continueSearching sets it again.
    area->setFlags(area->flags() | XUI_FLAG_EVENTS);
    // In an endless search the profile's objects count becomes what is left in this room, which
    // onObjectFound compares with kSetsPerScene.
    if (kelPlayerProfile* profile = currentProfile(); profile && unlimited)
        profile->objects = setsLeftAt(sceneName);
}

// The special and hidden items fly to their places on the HUD; one the player collected here
// before, or any in an endless search, stays out of the scene.
void kelApplication::wireCollectibles(const std::string& sceneName, bool unlimited)
{
    xuiNode* objects = sceneLoader.objects();
    const kelPlayerProfile* profile = currentProfile();
    if (!objects)
        return;
    // One row per collectible kind: its node type, the PDA node it flies to, and the profile's
    // comma list of rooms where it was taken; with no profile that list is null and only the
    // endless search hides items.
    const struct {
        int32_t kind;
        const char* target;
        const std::string* picked;
    } kinds[] = {
        {KEL_TYPE_SPECIALITEM1, "specialitem1full", profile ? &profile->specialItem1Picked : nullptr},
        {KEL_TYPE_SPECIALITEM2, "specialitem2full", profile ? &profile->specialItem2Picked : nullptr},
        {KEL_TYPE_HIDDENITEM, "score", profile ? &profile->hiddenItemPicked : nullptr},
    };
    for (const auto& kind : kinds) {
        // The target is found once per kind and shared by all its items.
        const xuiRect target = screenRectOf(findNodeById(environment.pda, kind.target));
        for (xuiNode* node : findAllNodes(objects, kind.kind)) {
            // All three kinds are driven through kelSpecialItem1's interface.
            auto* item = static_cast<kelSpecialItem1*>(node);
            item->setHost(this);
            item->setFlyTarget(target);
            // containsName needs the whole room name, so an item is hidden only in a room listed
            // exactly.
            if (unlimited || (kind.picked && containsName(*kind.picked, sceneName)))
                item->hide();
        }
    }
}

// Leaving the scene for another screen: the scene keeps still until it is opened again.
void kelApplication::leaveScene()
{
    if (environment.eyeSpyArea)
        environment.eyeSpyArea->setPaused(true);
}

// ---- 2. The list and the idle tip ----

void kelApplication::onListFilled()
{
    kelPlayerProfile* profile = currentProfile();
    // The first story search with the flag set shows how-to-play instead of enabling the screen;
    // the flag is cleared first so it shows once. An endless search leaves the flag set for the
    // first story search.
    if (profile && profile->flagValue("isfirsttimeeyespy") && !unlimitedRunning()) {
        *profile->flag("isfirsttimeeyespy") = false;
        // Clears any fadeDelay left by onSceneProgress (0.8 s) before the tutorial shows.
        fadeDelay = 0.0f;
        setScreenControls(XUI_FLAGS_LIVE, false);
        showDialog(dialog(kHowToPlayISpyDlg), kDimNone, 0.2f);
        return;
    }
    setScreenControls(XUI_FLAGS_LIVE, true);
}

void kelApplication::onIdleTip()
{
    kelPlayerProfile* profile = currentProfile();
    // Skipped with no profile, no hint dialog, or any dialog state active; the story and endless
    // searches keep separate once-only flags.
    if (!profile || !dialog(kEyeSpyHintDlg) || dialogState != kDialogNone)
        return;
    bool* firstTime = profile->flag(unlimitedRunning() ? "isfirsttimehintunlimited" : "isfirsttimehintsaf");
    // The flag is cleared before the dialog is shown, so the tip appears once per kind of search.
    if (!*firstTime)
        return;
    *firstTime = false;
    showSceneDialog(kEyeSpyHintDlg);
}

bool kelApplication::dialogShowing() const
{
    // True while a dialog state is set or some dialog id is recorded as shown.
    return dialogState != kDialogNone || !shownDialogId.empty();
}

void kelApplication::showSceneDialog(std::string_view id)
{
    // Any open perfect-search bonus or rank-up dialog is hidden at once, then the screen and HUD
    // stop taking input while id shows without dimming.
    hideBonusDialogs();
    setScreenControls(XUI_FLAGS_LIVE, false);
    showDialog(dialog(id), kDimNone, 0.2f);
}

// ---- 3. Finds and completed sets ----

void kelApplication::onObjectFound(kelEyeSpySet* set)
{
    kelPlayerProfile* profile = currentProfile();
    kelEyeSpyArea* area = environment.eyeSpyArea;
    if (!profile || !area || !set)
        return;
    // Endless: a set found completely is counted for this room, and the scene ends only when the
    // list is done and fewer than 10 sets are left in the profile's count; with objects at 12 and
    // the list done, nothing ends here.
    if (unlimitedRunning()) {
        if (set->isAllFound())
            countSetFoundAt(area->sceneName());
        if (profile->objects < kSetsPerScene && area->allListedSetsFound())
            endScene();
        return;
    }
    // Story: once every listed set is found, events stop, then collectibles still in flight are
    // booked at once with arrived false.
    if (area->allListedSetsFound()) {
        endScene();
        collectFlyingItems();
    }
}

void kelApplication::onSetCompleted(kelEyeSpySet* set)
{
    kelPlayerProfile* profile = currentProfile();
    kelEyeSpyArea* area = environment.eyeSpyArea;
    // area may be null here; only the tip check at the end needs it.
    if (!profile || !set)
        return;
    if (unlimitedRunning()) {
        // Endless: the playlist gives the completed set a successor, and the room's count and the
        // endless picked count each drop by one, clamped at 0.
        if (set->playList())
            set->playList()->assignSuccessor(set);
        profile->objects = std::max(profile->objects - 1, 0);
        profile->pickedObjectsUnlimited = std::max(profile->pickedObjectsUnlimited - 1, 0);
        refreshHud();
        return;
    }
    checkRankUp();
    // Story: the level's booked count rises and the sets left fall by one, clamped at 0.
    ++profile->pickedObjectsLevels;
    profile->objects = std::max(profile->objects - 1, 0);
    // When the last set is booked the HUD layout is applied once; solveReady then stays set, so
    // later completions skip it.
    if (profile->objects == 0 && !solveReady) {
        solveReady = true;
        applyHudLayout();
    }
    refreshHud();
    if (profile->specialItemHint < kSpecialItemHintCap)
        ++profile->specialItemHint;
    // The tip also needs mission 1, level 1 with levels at 1, no special item 1 held yet, and
    // listed sets still to find.
    const bool firstLevel = profile->mission == 1 && profile->level == 1 && profile->levels == 1;
    if (profile->specialItemHint == kSpecialItemTipAt && profile->specialItem1 == 0 && firstLevel && area &&
        !area->allListedSetsFound())
        showSceneDialog(kFindHiddenSpecialItemsDlg);
}

// ---- 4. The end of the scene ----

// Nothing more is taken from the scene and the HUD waits: the dialog that says what comes next
// is chosen once the scene's animations have settled.
void kelApplication::endScene()
{
    if (kelEyeSpyArea* area = environment.eyeSpyArea)
        area->setFlags(area->flags() & ~XUI_FLAG_EVENTS);
    setHudLive(false);
}

void kelApplication::onSceneProgress()
{
    kelPlayerProfile* profile = currentProfile();
    kelEyeSpyArea* area = environment.eyeSpyArea;
    // Nothing is chosen again while the solve-puzzle or perfect-investigation dialog is open.
    if (!profile || !area || dialogOpen(kItemsPickedSolvePuzzleDlg) || dialogOpen(kPerfectInvestigationDlg))
        return;
    const bool unlimited = unlimitedRunning();
    // With no endless picks left, the endless search is marked finished on the profile, even when
    // no dialog follows.
    if (unlimited && profile->pickedObjectsUnlimited == 0)
        *profile->flag("isunlimitedsaffinish") = true;
    fadeDelay = kSceneDialogDelay;
    // fadeDelay is set above even when this returns no dialog.
    const std::string_view shown = endOfSceneDialog(*profile, *area, unlimited);
    // An empty id means the search goes on: nothing is shown and the controls stay as they are.
    if (shown.empty())
        return;
    setScreenControls(XUI_FLAGS_LIVE, false);
    // Unlike showSceneDialog, bonus dialogs stay and the screen is half-dimmed.
    showDialog(dialog(shown), kDimHalfFading, 0.2f);
}

std::string_view kelApplication::endOfSceneDialog(const kelPlayerProfile& profile, const kelEyeSpyArea& area,
                                                  bool unlimited)
{
    const kelLevel* level = levelSets.currentLevel();
    kelSceneEndFacts facts;
    facts.unlimited = unlimited;
    facts.objectsLeft = profile.objects;
    // Ten sets per room of the current level, or 10 when there is no level: a three-room level
    // gives 30.
    facts.setsOfLevel = kSetsPerScene * (level ? level->sceneCount() : 1);
    facts.pickedObjectsLevels = profile.pickedObjectsLevels;
    facts.setsFoundNotDone = area.countListedSetsFoundNotDone();
    facts.anyListedSetFound = area.anyListedSetFound();
    facts.anyListedSetOpen = area.countListedSetsOpen() > 0;
    facts.solveReady = solveReady;
    const kelSceneEnd end = chooseSceneEnd(facts);
    // The endless search leaves perfectLevel as it was, since chooseSceneEnd always returns false
    // for it.
    if (!unlimited)
        perfectLevel = end.perfectLevel;
    return end.dialog;
}

// "Keep searching": the scene takes clicks again with the solve button on the HUD.
void kelApplication::continueSearching()
{
    refreshHud();
    if (kelEyeSpyArea* area = environment.eyeSpyArea)
        area->setFlags(area->flags() | XUI_FLAG_EVENTS);
    // With solveReady forced true, chooseSceneEnd stays silent when the level's sets are all
    // booked, the level isn't perfect and listed sets remain open.
    solveReady = true;
    applyHudLayout();
}

// ---- 5. Special and hidden items ----

void kelApplication::onSpecialItem1Clicked(xuiNode*, int32_t x, int32_t y)
{
    // The found flag is set on click; bookSpecialItem clears it again when it books the piece
    // under a current level.
    if (kelPlayerProfile* profile = currentProfile())
        *profile->flag("isspecialitem1found") = true;
    if (kelScore* score = scoreKeeper())
        score->specialItem1Found(x, y);
}

void kelApplication::onSpecialItem2Clicked(int32_t x, int32_t y)
{
    if (kelPlayerProfile* profile = currentProfile())
        *profile->flag("isspecialitem2found") = true;
    if (kelScore* score = scoreKeeper())
        score->specialItem2Found(x, y);
}

void kelApplication::onHiddenItemClicked(int32_t x, int32_t y)
{
    const kelPlayerProfile* profile = currentProfile();
    // The score is told the piece's number, one more than those held (2 held gives 3), out of
    // maxHiddenItem; both a score keeper and a profile are needed.
    if (kelScore* score = scoreKeeper(); score && profile)
        score->hiddenItemFound(x, y, profile->hiddenItem + 1, profile->maxHiddenItem);
}

void kelApplication::onSpecialItem1Collected(bool arrived)
{
    // collectFlyingItems passes false for pieces booked at the end of a scene.
    bookSpecialItem(1, arrived);
}

void kelApplication::onSpecialItem2Collected(bool arrived)
{
    bookSpecialItem(2, arrived);
}

// One piece of a special item booked: the level's and the game's counts, the location, the HUD.
void kelApplication::bookSpecialItem(int item, bool arrived)
{
    kelPlayerProfile* profile = currentProfile();
    kelPda* pda = environment.pda;
    if (!profile || !pda || !environment.eyeSpyArea)
        return;
    const bool first = item == 1;
    // Counts are booked only with a current level: the level's count is capped at its room count
    // and the game's at the kind's max, so a three-room level never holds more than 3.
    if (const kelLevel* level = levelSets.currentLevel()) {
        int32_t& levelCount = first ? profile->levelSpecialItem1 : profile->levelSpecialItem2;
        levelCount = std::min(levelCount + 1, level->sceneCount());
        int32_t& count = first ? profile->specialItem1 : profile->specialItem2;
        count = std::min(count + 1, first ? profile->maxSpecialItem1 : profile->maxSpecialItem2);
        // The room joins the kind's picked list, so wireCollectibles hides that item when the room
        // opens again.
        addName(first ? profile->specialItem1Picked : profile->specialItem2Picked, sceneLoader.sceneName());
        *profile->flag(first ? "isspecialitem1found" : "isspecialitem2found") = false;
    }
    // Arrived: the PDA shows the piece, its bar and counter, and checkSpecialItem may announce it.
    // Otherwise nothing shows, but a full set still opens both endless games and adds the unlock
    // points, without a dialog.
    if (arrived) {
        pda->showSpecialItemFound(item, true, true);
        pda->fillSpecialItemBar(item, 0.1f);
        pda->refreshCounter(first ? kelPda::COUNTER_SPECIAL_ITEM1 : kelPda::COUNTER_SPECIAL_ITEM2);
        checkSpecialItem(item);
    } else if (allSpecialItemsCollected(*profile) && !bothEndlessGamesOpen(*profile)) {
        openEndlessGames(*profile);
        if (kelScore* score = scoreKeeper())
            score->addPoints(score->amount(SCORING_UNLOCKED_UNLIMITED));
    }
    // Rank is checked on both paths, after the counts change.
    checkRankUp();
}

bool kelApplication::allSpecialItemsCollected(const kelPlayerProfile& profile) const
{
    // bookSpecialItem caps each count at its max, so equality means every piece of both kinds is
    // held.
    return profile.specialItem1 == profile.maxSpecialItem1 && profile.specialItem2 == profile.maxSpecialItem2;
}

bool kelApplication::bothEndlessGamesOpen(const kelPlayerProfile& profile) const
{
    // One flag alone counts as not open; openEndlessGames always sets both.
    return profile.flagValue("isunlimitedsafunlocked") && profile.flagValue("isunlimitedbonusunlocked");
}

void kelApplication::openEndlessGames(kelPlayerProfile& profile)
{
    *profile.flag("isunlimitedsafunlocked") = true;
    *profile.flag("isunlimitedbonusunlocked") = true;
}

// The first piece of a kind, and every piece of both kinds, are announced once.
void kelApplication::checkSpecialItem(int item)
{
    kelPlayerProfile* profile = currentProfile();
    // Only in a story search while the scene mode is active.
    if (!profile || unlimitedRunning() || mode != kModeScene)
        return;
    bool* firstTime = profile->flag(item == 1 ? "isfirsttimefoundspecialitem1" : "isfirsttimefoundspecialitem2");
    const bool all = allSpecialItemsCollected(*profile);
    const bool first = *firstTime;
    // A repeat piece of a kind does nothing while the set is incomplete.
    if (!first && !all)
        return;
    // True only when the set is complete and the endless games weren't both open yet.
    bool justOpened = false;
    if (all && !bothEndlessGamesOpen(*profile)) {
        openEndlessGames(*profile);
        justOpened = true;
    }
    *firstTime = false;
    if (all) {
        // With all pieces held the unlock points are added, whether or not the games were just
        // opened.
        if (kelScore* score = scoreKeeper())
            score->addPoints(score->amount(SCORING_UNLOCKED_UNLIMITED));
    }
    // A first piece shows nothing when both endless games are already open. Otherwise the dialog
    // is chosen in order: games unlocked, all found, then the kind's first-piece dialog.
    if (!all && !(first && !bothEndlessGamesOpen(*profile)))
        return;
    showSceneDialog(justOpened ? kUnlimitedModesUnlockedDlg
                               : all ? kAllSpecialItemsFoundDlg
                                     : (item == 1 ? kSpecialItem1FoundDlg : kSpecialItem2FoundDlg));
}

void kelApplication::onHiddenItemCollected(bool arrived)
{
    kelPlayerProfile* profile = currentProfile();
    kelPda* pda = environment.pda;
    if (!profile || !pda || !environment.eyeSpyArea)
        return;
    // The count is capped at maxHiddenItem and the room is listed, so the item stays hidden there
    // later.
    profile->hiddenItem = std::min(profile->hiddenItem + 1, profile->maxHiddenItem);
    addName(profile->hiddenItemPicked, sceneLoader.sceneName());
    // Only an arrived piece plays the sound and may show a dialog; both dialogs need a story
    // search in scene mode.
    if (arrived) {
        if (xuiSFX* sound = pda->sound(kelPda::SOUND_HIDDEN_ITEM))
            sound->play();
        const bool inPlay = mode == kModeScene && !unlimitedRunning();
        // Below the max, the first piece shows the hidden-item dialog once; at the max, bonus
        // dialogs close and the all-found notice pops up for each arrived piece.
        if (profile->hiddenItem < profile->maxHiddenItem) {
            if (profile->flagValue("isfirsttimefoundhiddenitem") && inPlay) {
                *profile->flag("isfirsttimefoundhiddenitem") = false;
                showSceneDialog(kHiddenItemFoundDlg);
            }
        } else if (inPlay) {
            hideBonusDialogs();
            if (kelLeaveDialog* notice = kelLeaveDialog::cast(dialog(kAllHiddenItemsFoundDlg)))
                notice->popUp();
        }
    }
    checkRankUp();
}

// A scene that ends while collectibles are still on their way books them at once.
void kelApplication::collectFlyingItems()
{
    // Searches the area, not the loaded objects node, for all three kinds.
    xuiNode* area = environment.eyeSpyArea;
    if (!area)
        return;
    for (int32_t kind : {KEL_TYPE_SPECIALITEM1, KEL_TYPE_SPECIALITEM2, KEL_TYPE_HIDDENITEM}) {
        for (xuiNode* node : findAllNodes(area, kind)) {
            auto* item = static_cast<kelSpecialItem1*>(node);
            // Only pieces marked collected that still render are hidden and booked, with arrived
            // false.
            if (!item->collected() || !item->hasFlags(XUI_FLAG_RENDER))
                continue;
            item->hide();
            if (kind == KEL_TYPE_SPECIALITEM1)
                onSpecialItem1Collected(false);
            else if (kind == KEL_TYPE_SPECIALITEM2)
                onSpecialItem2Collected(false);
            else
                onHiddenItemCollected(false);
        }
    }
}

} // namespace kel
