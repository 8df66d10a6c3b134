// The map: what happens when it has faded in (the case's opening letter, the map's how-to-play,
// the next level's or mission's dialog), how it is brought up to the current level, and the
// answers to its location buttons and its mission dialog.
#include "kelApplication.h"

#include "app/kelDialogIds.h"
#include "app/kelLevelSets.h"
#include "game/kelLevel.h"
#include "game/kelMap.h"
#include "game/kelMissionLevels.h"
#include "game/kelPlayerProfile.h"
#include "game/kelSceneButton.h"
#include "xui/xuiCursor.h"
#include "xui/xuiDialog.h"
#include "xui/xuiLabel.h"
#include "xui/xuiNodeSearch.h"

namespace kel {

namespace {

constexpr float kMapAnimation = 0.5f;
constexpr float kMapAnimationAfterEndlessGame = 0.1f;
constexpr float kStartMissionSeconds = 0.5f;
constexpr float kStartMissionLeaving = 0.25f;
constexpr float kMapHowToPlayDelay = 0.5f;
constexpr float kMapHowToPlaySeconds = 0.1f;
constexpr float kBeginLevelSeconds = 0.5f;
constexpr const char* kPlayerPanel = "mapplayerinfo";

void setCaption(xuiNode* root, const std::string& id, const std::string& text)
{
    if (auto* label = xuiLabel::cast(findNodeById(root, id, XUI_TYPE_LABEL)))
        label->setCaption(text);
}

} // namespace

// ---- Arriving ----

// The map arrives showing the current level's town with no location yet and the player's card
// out of sight above; animateMap brings both in.
void kelApplication::prepareMap()
{
    kelMap* map = environment.map;
    kelLevel* level = levelSets.currentLevel();
    const kelPlayerProfile* profile = currentProfile();
    if (!map || !level || !profile)
        return;
    const bool unlimited = levelSets.playingUnlimited();
    map->hideAllScenes();
    map->setBackground(unlimited ? 1 : level->mapBackground(), true);
    map->showPlayerInfo(profile->levelScore, unlimited);
    if (auto* panel = xuiControl::cast(findNodeById(map, kPlayerPanel))) {
        const xuiRect at = panel->getRect(false);
        panel->setPosition(at.x, -at.h);
    }
}

void kelApplication::onMapFadedIn()
{
    kelPlayerProfile* profile = currentProfile();
    if (!profile)
        return;
    // A game taken up again between a puzzle and its summary shows the summary first.
    if (profile->flagValue("islevelsummary")) {
        showLevelSummary();
        return;
    }
    if (profile->unlimitedRunning) {
        const bool justFinished = profile->flagValue("isunlimitedsaffinish") || profile->flagValue("isunlimitedbonusfinish");
        if (justFinished && environment.map)
            environment.map->announceIconsShown();
        animateMap(justFinished ? kMapAnimationAfterEndlessGame : kMapAnimation);
        return;
    }
    if (profile->flagValue("isfirsttimemap") && profile->level == 1) {
        setCaption(environment.document, "missionplayername", profile->userName);
        showDialog(dialog(kStartMissionDlg), kDimNone, kStartMissionSeconds);
        setScreenControls(XUI_FLAGS_LIVE, false);
    } else if (profile->flagValue("isnewmissionlevel") && profile->level >= 2) {
        *profile->flag("isnewmissionlevel") = false;
        if (levelSets.currentStartsMission())
            showContinueMissionDialog();
        else
            showBeginLevelDialog();
    } else {
        animateMap(kMapAnimation);
    }
}

// The case's opening letter was read (its button, or a click on the letter).
void kelApplication::onMissionDialogContinue()
{
    if (!dialogOpen(kStartMissionDlg))
        return;
    hideDialog(dialog(kStartMissionDlg), kStartMissionLeaving, [this] { onMapShown(); });
}

void kelApplication::onMapShown()
{
    kelPlayerProfile* profile = currentProfile();
    if (!profile)
        return;
    if (profile->gamesPlayed != 0) {
        setScreenControls(XUI_FLAGS_LIVE, true);
        refreshMap();
    } else {
        showMapHowToPlay();
    }
    *profile->flag("isfirsttimemap") = false;
}

void kelApplication::showMapHowToPlay()
{
    setScreenControls(XUI_FLAGS_LIVE, false);
    fadeDelay = kMapHowToPlayDelay;
    showDialog(dialog(kHowToPlayGameDlg), kDimNone, kMapHowToPlaySeconds);
}

void kelApplication::refreshMap()
{
    animateMap(kMapAnimation);
}

// The map comes up to the current level: its background, its locations with the objects left
// in each, the player's card sliding down, and the icons fading in after delay.
void kelApplication::animateMap(float delay)
{
    kelMap* map = environment.map;
    kelMissionLevels* levels = levelSets.current();
    kelLevel* level = levelSets.currentLevel();
    const kelPlayerProfile* profile = currentProfile();
    if (!map || !levels || !level || !profile)
        return;
    const bool unlimited = levelSets.playingUnlimited();
    map->hideAllScenes();
    std::vector<std::string> names;
    if (unlimited) {
        for (kelLevel* location : levels->levels()) {
            map->showLevelScenes(*location, true);
            names.push_back(location->location());
        }
    } else {
        map->showLevelScenes(*level, false);
        names = level->scenes();
    }
    map->setBackground(unlimited ? 1 : level->mapBackground(), true);
    map->refreshCounts(names);
    if (unlimited)
        showSetsLeftOnMap();
    map->showPlayerInfo(profile->levelScore, unlimited);
    if (auto* panel = xuiControl::cast(findNodeById(map, kPlayerPanel)))
        map->slidePanel(panel, delay + kelMap::kBackgroundFadeSeconds);
    map->showIcons(delay);
}

// ---- The next level's and mission's dialogs ----

void kelApplication::showBeginLevelDialog()
{
    setScreenControls(XUI_FLAGS_LIVE, false);
    xuiDialog* shown = dialog(kBeginLevelDlg);
    if (!shown)
        return;
    xuiNode* panel = shown->getOverlay();
    const bool lastOfMission = levelSets.current() && !levelSets.current()->hasNext();
    auto* title = xuiLabel::cast(findNodeById(panel, "beginlevellabel", XUI_TYPE_LABEL));
    setShown(title, !lastOfMission);
    setShown(findNodeById(panel, "beginfinallevellabel"), lastOfMission);
    if (title && environment.pda)
        title->setCaption(hudLevelTitle());
    fadeDelay = 0.0f;
    showDialog(shown, kDimNone, kBeginLevelSeconds);
}

// A new mission opens with its own words, which the map keeps for missions 2 to 5.
void kelApplication::showContinueMissionDialog()
{
    setScreenControls(XUI_FLAGS_LIVE, false);
    xuiDialog* shown = dialog(kContinueMissionDlg);
    if (!shown)
        return;
    const int32_t mission = levelSets.missionOf(levelSets.currentLevelNumber());
    const int text = kelMap::TEXT_BEGIN_MISSION1 + mission - 2;
    if (environment.map && text >= kelMap::TEXT_BEGIN_MISSION1 && text <= kelMap::TEXT_BEGIN_MISSION4) {
        const std::string& words = environment.map->text(static_cast<kelMap::Text>(text));
        // The title is the first line of the mission's words, the rest its story.
        const size_t split = words.find("\\n");
        setCaption(shown->getOverlay(), "continuemissiontitle", words.substr(0, split));
        setCaption(shown->getOverlay(), "continuemissiontext", split == std::string::npos ? "" : words.substr(split));
    }
    fadeDelay = 0.0f;
    showDialog(shown, kDimNone, kBeginLevelSeconds);
}

// ---- The pointer over the map ----

// A location with something left to find takes the hand; the rest keeps what the pointer found.
void kelApplication::pointAtLocations()
{
    kelMap* map = environment.map;
    if (mode != kModeMap || !map || !environment.cursor || dialogState != kDialogNone || paused || fadeInProgress)
        return;
    const xuiPoint mouse = xuiCursor::getMousePosition();
    for (kelSceneButton* icon : map->pageIcons()) {
        if (icon->count() > 0 && icon->hasFlags(XUI_FLAGS_DEFAULT) && icon->getRect(true).containsPoint(mouse.x, mouse.y)) {
            environment.cursor->setHardwareCursor("hand");
            return;
        }
    }
}

// ---- Going to a location ----

void kelApplication::goToScene(const std::string& sceneName)
{
    for (std::string_view id : {kHowToPlayGameDlg, kContinueMissionDlg}) {
        if (dialogOpen(id))
            closeDialog(id, 0.0f);
    }
    nextSceneName = sceneName;
    if (levelSets.playingUnlimited())
        playLocation(sceneName);
    fadeDelay = 0.0f;
    // Placing objects comes with its game; until then that variant searches.
    if (missionPlayVariant == kPlayVariantSpotDifference) {
        puzzles.load(kModeSpotDifference, "spot_" + sceneName + ".std", &strings);
        gotoScreen(kScreenSpotDifference, true);
        return;
    }
    gotoScreen(kScreenScene, true);
}

// The endless search's current location is the one chosen; the HUD names it.
void kelApplication::playLocation(const std::string& location)
{
    kelMissionLevels* locations = levelSets.current();
    const std::vector<kelLevel*> levels = locations->levels();
    for (size_t i = 0; i < levels.size(); ++i) {
        if (levels[i]->location() == location)
            locations->setCurrent(static_cast<int>(i));
    }
    if (kelPlayerProfile* profile = currentProfile())
        profile->unlimitedScenes = location;
}

void kelApplication::onUnlimitedFinishedShown()
{
    kelPlayerProfile* profile = currentProfile();
    if (!profile)
        return;
    const bool seekAndFind = profile->unlimitedMode == kUnlimitedSeekAndFind;
    setScreenControls(XUI_FLAGS_LIVE, false);
    showDialog(dialog(seekAndFind ? kFinishUnlimitedDlg : kFinishBonusGameDlg), kDimHalfFading, 0.05f);
    *profile->flag(seekAndFind ? "isunlimitedsaffinish" : "isunlimitedbonusfinish") = false;
    *profile->flag(seekAndFind ? "isunlimitedsafrestarted" : "isunlimitedbonusrestarted") = true;
}

} // namespace kel
