// The HUD that frames the screen while a level is played: the counters (level, objects left,
// special item pieces, ...), the level clock, the score keeper, the game buttons, one text panel
// at a time that explains the screen, the special items' pictures and bars, and two sliding bars.
// The application switches its parts on and off per screen and asks it to refresh the counters.
//
// Each counter label's caption in the document is the format of its text ("Level %d",
// "%d / %d"); the PDA keeps the formats and writes the formatted numbers of the player's profile
// into the labels. The panels and the sliding bars rest at the y the document gives them; the
// application brings them in from elsewhere, and the PDA fades a panel's labels in once it has
// arrived.
#pragma once

#include "xui/game/kelTypeIds.h"
#include "xui/xuiContainer.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace kel {

class kelClock;
class kelGameHost;
class kelScore;
class xuiButton;
class xuiLabel;
class xuiSFX;
class xuiUse;
class xuiXMLAttributes;
class xuiXMLNodeCache;

class kelPda : public xuiContainer {
public:
    enum Button : int32_t {
        BUTTON_HINT,
        BUTTON_MENU,
        BUTTON_SOLVE,
        BUTTON_SHUFFLE,
        BUTTON_UNDO,
        BUTTON_MAP,
        BUTTON_SKIP,
        BUTTON_PAUSE,
        kButtonCount,
    };
    // The counters with a label; the other indexes below kCounterCount have none.
    enum Counter : int32_t {
        COUNTER_LEVEL = 0,
        COUNTER_UNLIMITED_LEVEL = 1,   // the unlimited scene's name on the map, else its caption
        COUNTER_SPECIAL_ITEM1 = 2,     // found, total
        COUNTER_SPECIAL_ITEM2 = 4,     // found, total
        COUNTER_SCENE_ITEMS = 6,       // objects still to find
        COUNTER_TOTAL_ITEMS = 8,       // objects of the unlimited game
        COUNTER_ITEMS_LEFT = 10,
        COUNTER_ROUNDS_LEFT = 11,
        COUNTER_MATCHES_AVAILABLE = 13,
        COUNTER_PICK_CLUE = 14,        // shown or hidden only
        COUNTER_MAP_LOCATIONS = 15,    // shown or hidden only
        COUNTER_FINAL_PUZZLE = 16,     // shown or hidden only
        COUNTER_BONUS_GAME = 17,       // level, highest level
        COUNTER_TIME = 18,             // the clock's caption
        COUNTER_RELAXED = 19,          // shown instead of the clock in relaxed mode
        kCounterCount = 20,
    };
    enum Sound : int32_t { SOUND_SPECIAL_ITEM1, SOUND_SPECIAL_ITEM2, SOUND_HIDDEN_ITEM, kSoundCount };
    static constexpr int kPanelNumberCount = 17; // panel numbers run from 0 to 16, with gaps
    static constexpr int kBarCount = 2;
    static constexpr int32_t kMapMode = 2;
    static constexpr float kPanelLabelFadeSeconds = 0.25f;
    static constexpr float kSpecialItem2FillSeconds = 0.2f;

    kelPda();

    // The node as a PDA when it is one, else null.
    static kelPda* cast(xuiNode* node);

    bool isKindOf(int32_t kind) const override;
    // Ends a pending panel slide once the panel has arrived.
    void update(float dt) override;

    // Every reference of the element, each taken only when it names a node of its kind; the
    // counter formats and the resting places of the panels and bars as the document gives them.
    void readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache);
    // Also the host of the score keeper, the clock and the hint button.
    void setHost(kelGameHost* host);

    // ---- Buttons and counters ----
    // Visible: drawn, updated and given input; otherwise none of them.
    void showButton(int index, bool visible);
    // Normal or disabled; the button remembers whether it was enabled before.
    void enableButton(int index, bool enabled);
    bool wasEnabled(int index) const;
    // Visible: drawn and updated; otherwise neither.
    void showCounter(int index, bool visible);
    // Writes the counter's text from the host's profile; nothing without the label or a profile.
    void refreshCounter(int index);
    void refreshCounters();

    // ---- Panels, clock and score ----
    // Hides the panel in the use slot and shows panel number there instead; its labels are
    // transparent while a panel slide is pending, else opaque.
    void showPanel(int32_t number);
    // While pending, the labels of the panel shown fade in once it reaches its resting y.
    void setPanelSlidePending(bool pending) { panelSlidePending_ = pending; }
    // Relaxed mode draws the relaxed caption instead of the clock and its caption.
    void setRelaxed(bool relaxed);
    // A paused clock is neither updated nor given input; unpaused, it is drawn again unless the
    // mode is relaxed.
    void setClockPaused(bool paused);
    // The hint, shuffle and skip buttons' places on the screen and the widths of their normal
    // pictures, for the score keeper's penalty pop-ups.
    void setPenaltyAnchors();

    // ---- Player and special items ----
    // The picture of the player's gender ("uigeneric", "uimale", "uifemale"); the others hidden.
    void setAvatar();
    // item 1 or 2: the disabled picture while enabled and collected, the found picture while
    // enabled and not collected, neither otherwise.
    void showSpecialItemFound(int item, bool collected, bool enabled);
    // item 1 or 2: the bar shows found / total pieces, at once (seconds <= 0) or filling over
    // seconds (0.2 for item 2) with the item's sound.
    void fillSpecialItemBar(int item, float seconds);
    // Moves sliding bar index (0 or 1) down to its resting y over seconds, unless it is there or
    // lower already.
    void slideBar(int index, float seconds);

    // ---- What the PDA holds ----
    xuiButton* button(int index) const;
    xuiLabel* counterLabel(int index) const;
    const std::string& counterFormat(int index) const;
    kelScore* score() const { return score_; }
    kelClock* clock() const { return clock_; }
    xuiUse* textSlot() const { return useText_; }
    // Null for a number without a panel.
    xuiContainer* panel(int32_t number) const;
    // The number of the panel shown last; -1 before the first.
    int32_t currentPanel() const { return currentPanel_; }
    std::optional<int32_t> panelRestingY(int32_t number) const;
    xuiNode* bar(int index) const;
    std::optional<int32_t> barRestingY(int index) const;
    xuiSFX* sound(Sound which) const;
    // item 1 or 2; the application's messages about the special items.
    const std::string& specialItemString(int item) const;
    bool relaxed() const { return relaxed_; }
    bool panelSlidePending() const { return panelSlidePending_; }

private:
    void readCounters(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache);
    void readPanels(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache);
    void readBars(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache);
    std::optional<std::string> counterText(int index) const;
    void fadeInPanelLabels(xuiContainer& shown);
    xuiNode* child(const std::string& id, int32_t kind);
    kelGameHost& host() const;

    kelGameHost* host_ = nullptr;
    std::array<xuiLabel*, kCounterCount> counters_{};
    std::array<std::string, kCounterCount> formats_;
    std::array<xuiButton*, kButtonCount> buttons_{};
    std::array<bool, kButtonCount> wasEnabled_;
    kelScore* score_ = nullptr;
    kelClock* clock_ = nullptr;
    xuiUse* useText_ = nullptr;
    std::array<xuiContainer*, kPanelNumberCount> panels_{};
    std::array<int32_t, kPanelNumberCount> panelRestingY_{};
    std::array<xuiNode*, kBarCount> bars_{};
    std::array<int32_t, kBarCount> barRestingY_{};
    std::array<xuiSFX*, kSoundCount> sounds_{};
    std::array<std::string, 2> specialItemStrings_;
    int32_t currentPanel_ = -1;
    bool relaxed_ = false;
    bool panelSlidePending_ = false;
};

} // namespace kel
