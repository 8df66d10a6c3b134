// The hint button of the HUD. A click asks the screen being played (chosen by the host's mode:
// the scene, spot the difference, the tile game, the place game, word search or match three) to
// show a hint. A hint that was shown costs the hint penalty (not in match three) and greys the
// button out while it recharges: its normal picture grows back over the disabled one from the
// left, and a sound plays when it is full. Each recharge takes 1.5 times as long as the one
// before, up to 90 seconds, until resetRecharge (the scene calls it after every second find).
// With the "checkboxhints" option the button never recharges. A click that shows no hint costs
// nothing.
#pragma once

#include "xui/game/kelTypeIds.h"
#include "xui/xuiButton.h"

#include <array>
#include <cstdint>

namespace kel {

class kelGameHost;
class kelHintTarget;
class xuiImage;

class kelHint : public xuiButton {
public:
    static constexpr float kFirstRechargeSeconds = 20.0f;
    static constexpr float kUnlimitedRechargeSeconds = 1.0f;
    static constexpr float kRechargeGrowth = 1.5f;
    static constexpr float kLongestRechargeSeconds = 90.0f;

    // The screens that take hints: the host's mode, the attribute naming the screen's node, the
    // node's kind, and whether a hint there costs the hint penalty.
    struct Target {
        int32_t mode;
        const char* attribute;
        int32_t kind;
        bool costsPenalty;
    };
    static constexpr std::array<Target, 7> kTargets = {{
        {4, "area", KEL_TYPE_EYESPYAREA, true},
        {5, "spotdiffgame", KEL_TYPE_SPOTDIFFGAME, true},
        {6, "tilegame", KEL_TYPE_TILEGAME, true},
        {8, "placegame", KEL_TYPE_PLACEGAME, true},
        {9, "jswgame", KEL_TYPE_JIGSAWGAME, true},
        {10, "wordsearchgame", KEL_TYPE_WORDSEARCHGAME, true},
        {14, "matchthreegame", KEL_TYPE_MATCHTHREEGAME, false},
    }};

    kelHint();

    // The node as a hint button when it is one, else null.
    static kelHint* cast(xuiNode* node);

    bool isKindOf(int32_t kind) const override;
    // Delivers a ready click, then recharges (not while disabled); keeps the divider transparent.
    void update(float dt) override;
    // While recharging: the disabled picture, the normal one over the recharged share of the
    // width, the caption.
    void render(xuiRenderContext& context) override;
    // Ignored while recharging.
    bool handleEvent(const xuiEvent& event) override;
    // The hand, only while the button can be used.
    bool applyCursor(xuiCursor* cursor) override;
    void onClick() override;

    // "hintmetersfx", the six screens of kTargets, "hintdivider".
    void readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache);
    void setHost(kelGameHost* host) { host_ = host; }

    // The next recharge takes the first time again (1 second with the "checkboxhints" option).
    void resetRecharge();
    // resetRecharge, and the button is ready at once.
    void resetMeter();

    bool recharging() const { return recharging_; }
    float elapsed() const { return elapsed_; }
    float rechargeTime() const { return rechargeTime_; }
    // The node named for the screen of mode; null for a mode without one.
    xuiNode* targetNode(int32_t mode) const;
    xuiImage* divider() const { return divider_; }
    xuiSFX* meterSound() const { return meterSound_; }

protected:
    // What shows the hint on the screen of mode; null when nothing there gives hints.
    virtual kelHintTarget* hintTarget(int32_t mode) const;

private:
    void recharge(float dt);
    void finishRecharge();
    void drawCaption(xuiRenderContext& context);
    kelGameHost& host() const;

    kelGameHost* host_ = nullptr;
    std::array<xuiNode*, kTargets.size()> targets_{};
    xuiSFX* meterSound_ = nullptr;
    xuiImage* divider_ = nullptr;
    bool recharging_ = false;
    float elapsed_ = 0.0f;
    float rechargeTime_ = kFirstRechargeSeconds;
};

} // namespace kel
