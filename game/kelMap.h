// The map screen: the background of the current level, the level's locations as scene buttons
// laid out in predefined icon layouts (split into pages when there are many, kelMapPages.h), the
// page arrows, the player panel, and the two animations of the screen: the icons appearing and a
// panel sliding down.
//
// The map finds its parts by id among its descendants once its document is read:
//   "scenes"               the scene buttons, one per location, in icon order
//   "map_icons"            the layouts "map_1icons" to "map_9icons": the one with N slots serves a
//                          page of N icons; each slot holds 4 pictures, 3 count and 3 name labels
//   "mapbackgrounds"       the start pictures "mapbgstart01", ...; the end pictures "mapbgend01",
//                          ... may stand anywhere under the map
//   "mapplayerinfo_..."    the player panel's labels "playername", "playerscore", "playerclues1",
//                          "playerbestscore", "playerrank", the container "bestscore" and the bar
//                          "mapprogressbar"
//   "miniicons", "seekandfind"
//
// The icons are the scene buttons shown for the current level set: a button joins them when
// showLevelScenes shows it (or when it is shown at the time) and leaves with hideAllScenes, so a
// button on a page out of view stays an icon.
//
// Animation states: 0 idle, 1 icons appearing, 3 icons appearing with the host to be told when
// they have, 4 a panel sliding. The slide and the icons' appearance run side by side: a slide
// started while the icons appear never leaves them without input.
#pragma once

#include "kelMapPages.h"

#include "xui/game/kelTypeIds.h"
#include "xui/xuiContainer.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kel {

class kelAllButton;
class kelGameHost;
class kelImage;
class kelLevel;
class kelSceneButton;
class xuiImage;
class xuiLabel;
class xuiSFX;
class xuiXMLAttributes;
class xuiXMLNodeCache;

// The nodes the map works with, found by id; any may be missing, and what needs it is skipped.
struct kelMapParts {
    static constexpr int kLayoutCount = kelMapPages::kMaxPageSize;

    xuiContainer* scenes = nullptr;
    xuiContainer* iconLayouts = nullptr;
    std::array<xuiContainer*, kLayoutCount> layouts{}; // index n - 1: the layout of n icons
    xuiContainer* backgrounds = nullptr;
    xuiLabel* playerName = nullptr;
    xuiLabel* playerScore = nullptr;
    xuiLabel* playerClues = nullptr;
    xuiLabel* playerBestScore = nullptr;
    xuiLabel* playerRank = nullptr;
    xuiNode* bestScorePanel = nullptr;
    kelImage* progressBar = nullptr;
    xuiContainer* miniIcons = nullptr;
    xuiContainer* seekAndFind = nullptr;
};

class kelMap : public xuiContainer {
public:
    enum Text : int32_t {
        TEXT_BEGIN_MISSION1,
        TEXT_BEGIN_MISSION2,
        TEXT_BEGIN_MISSION3,
        TEXT_BEGIN_MISSION4,
        TEXT_MISSION_START,
        TEXT_LOCATION,
        TEXT_WEDGE_MISSION,
        TEXT_CLUES2,
        TEXT_CLUES3,
        TEXT_BEST_SCORE,
        TEXT_TOTAL_SCORE,
        TEXT_TOTAL_SCORE_SEEK_AND_FIND,
        kTextCount,
    };
    enum AnimationState : int32_t {
        ANIMATION_IDLE = 0,
        ANIMATION_ICONS = 1,
        ANIMATION_ICONS_ANNOUNCED = 3,
        ANIMATION_PANEL = 4,
    };
    static constexpr int kRankCount = 15;
    // The end background fades in first; the icons follow.
    static constexpr float kBackgroundFadeSeconds = 0.75f;
    static constexpr float kIconFadeSeconds = 0.35f;
    // The progress bar is full with this many clues.
    static constexpr int32_t kAllClues = 25;

    kelMap();

    static kelMap* cast(xuiNode* node);
    bool isKindOf(int32_t kind) const override;
    // Ends the icons' appearance once they are all opaque; moves a sliding panel.
    void update(float dt) override;

    // "rank1" to "rank15" (labels), the texts (see Text, usually string-table references), the
    // arrows "unlimitedmaparrowleft" and "unlimitedmaparrowright" (game buttons), the sounds
    // "titlescreensfx" and "mapiconssfx", "mapiconoffsetx" and "mapiconoffsety"; then finds the
    // parts.
    void readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache);
    // Looks the parts up again (after the map's tree was changed in code).
    void findParts();

    // The scene buttons report their clicks to the host too.
    void setHost(kelGameHost* host);

    // ---- The level ----
    // Hides the start pictures, then shows "mapbgstart<index>" (start) or "mapbgend<index>" at
    // full alpha; the current page's icons go to alpha 0. In an unlimited game (as the host says;
    // without a host, as the last showLevelScenes said) the arrows go to alpha 0 and take no input
    // until the icons have appeared.
    void setBackground(int32_t index, bool start);
    // Story mode: the buttons of the level's scenes are reset and shown. Unlimited mode: the
    // button of the level's location is reset and shown and the others keep what they show, so
    // the application calls it once per location. Then the icons are laid out, waiting at alpha 0
    // for showIcons.
    void showLevelScenes(const kelLevel& level, bool unlimited);
    // For every name, its button shows the objects left there: the profile's list of found objects
    // for that location counts them (10 when the profile has none), and a location with none left
    // is done. Answers the sum of the counts.
    int32_t refreshCounts(const std::vector<std::string>& names);
    // Every scene button is reset, disabled and hidden; no icons are left.
    void hideAllScenes();

    // ---- Pages ----
    // Move by one page within the pages there are and lay the page out again, fully opaque.
    void nextPage();
    void previousPage();

    // ---- Animations ----
    // The level's end background fades in over kBackgroundFadeSeconds after delay (unless it
    // already shows), then the page's icons fade in over kIconFadeSeconds with the icon sound,
    // and the arrows with them. The icons take input once they are all opaque.
    void showIcons(float delay);
    // The host hears onUnlimitedFinishedShown once the icons appearing now (or with the next
    // showIcons) have appeared; once.
    void announceIconsShown();
    // Puts panel just above the top (y = -its height) and slides it down to y = 0 over duration.
    void slidePanel(xuiControl* panel, float duration);

    // ---- Player panel ----
    // The profile's name, score, clues, best score and rank title, and the progress bar at
    // clues / 25. The scores go into their formats as text ("%s"), grouped with the host's
    // thousands separator; the clues as a number ("%d"). Without a profile nothing changes.
    void showPlayerInfo(int32_t levelScore, bool unlimited);
    // Moves "miniicons" under node, or back under "seekandfind" when node is null; a node that
    // is no container is ignored.
    void placeModeIcon(xuiNode* node);

    // ---- Looking at it ----
    kelGameHost* host() const { return host_; }
    const kelMapParts& parts() const { return parts_; }
    // The scene buttons in "scenes", in order.
    std::vector<kelSceneButton*> sceneButtons() const;
    // The first scene button standing for the location name; null when none does.
    kelSceneButton* sceneButton(std::string_view name) const;
    const std::vector<kelSceneButton*>& icons() const { return icons_; }
    // The icons on the current page; each one's getRect(true) is where it stands on the screen.
    std::vector<kelSceneButton*> pageIcons() const;
    int32_t currentPage() const { return pages_.current(); }
    int32_t pageCount() const { return pages_.count(); }
    const kelMapPages& pages() const { return pages_; }
    int32_t animationState() const;
    // The caption of the label "rank<rank + 1>"; empty for a rank outside 0..14 (no rank yet is
    // -1) or a label not given.
    std::string rankTitle(int32_t rank) const;
    // The fifteen titles, for ranks 0 to 14.
    std::vector<std::string> rankTitles() const;
    xuiLabel* rankLabel(int32_t rank) const;
    const std::string& text(Text which) const;
    kelAllButton* leftArrow() const { return leftArrow_; }
    kelAllButton* rightArrow() const { return rightArrow_; }
    xuiSFX* titleScreenSound() const { return titleScreenSound_; }
    xuiSFX* iconsSound() const { return iconsSound_; }
    xuiPoint iconOffset() const { return iconOffset_; }
    int32_t backgroundIndex() const { return backgroundIndex_; }
    bool startBackground() const { return start_; }
    bool unlimited() const { return unlimited_; }
    bool announcing() const { return announce_; }
    // The layout of size icons, null for a size outside 1..9 or a layout not given.
    xuiContainer* layout(int32_t size) const;

private:
    struct Slide {
        xuiControl* panel = nullptr;
        float duration = 0.0f;
        float elapsed = 0.0f;
        int32_t height = 0;
    };

    // ---- Icons and pages (kelMap.cpp) ----
    void collectIcons();
    void layOutPage(bool fadeIn);
    void hideLayouts();
    void place(kelSceneButton& icon, const xuiContainer& slot, bool fadeIn);
    void updateArrows(bool hasIcons);
    xuiImage* background(std::string_view format, int32_t index, xuiNode* within) const;
    bool unlimitedGame() const;

    // ---- Animations ----
    bool pageOpaque() const;
    void finishIcons();
    void stepSlide(float dt);

    // ---- Player panel ----
    std::string numberText(int32_t value) const;

    kelGameHost* host_ = nullptr;
    kelMapParts parts_;
    std::array<xuiLabel*, kRankCount> rankLabels_{};
    std::array<std::string, kTextCount> texts_;
    kelAllButton* leftArrow_ = nullptr;
    kelAllButton* rightArrow_ = nullptr;
    xuiSFX* titleScreenSound_ = nullptr;
    xuiSFX* iconsSound_ = nullptr;
    xuiPoint iconOffset_;

    std::vector<kelSceneButton*> icons_;
    kelMapPages pages_;
    int32_t backgroundIndex_ = 0;
    bool start_ = false;
    bool unlimited_ = false;
    int32_t iconState_ = ANIMATION_IDLE;
    bool announce_ = false;
    Slide slide_;
};

} // namespace kel
