// The level clock of the HUD. It counts the level's time down from its limit (or up, in an
// unlimited game) and tells the host, on the frame where a whole second passes: time up once the
// limit is reached, the three-minute warning at exactly 180 seconds left, and the warning sounds
// at 120, 60 and 10 seconds left. A stopped clock, or one without a host, still counts but tells
// no one; an unlimited game has no limit to warn of.
#pragma once

#include "xui/game/kelTypeIds.h"
#include "xui/xuiControl.h"

#include <cstdint>
#include <memory>
#include <string>

namespace kel {

class kelGameHost;
class xuiLabel;
class xuiXMLAttributes;
class xuiXMLNodeCache;

class kelClock : public xuiControl {
public:
    static constexpr float kDefaultLimit = 600.0f;
    // Seconds left at which the host hears a warning, and the kind of warning it hears.
    static constexpr int32_t kWarningDialogSeconds = 180;
    static constexpr int32_t kWarningDialog = 3;
    struct WarningSound {
        int32_t secondsLeft;
        int32_t kind;
    };
    static constexpr WarningSound kWarningSounds[] = {{120, 2}, {60, 1}, {10, 4}};

    kelClock();
    ~kelClock() override;

    // The node as a clock when it is one, else null.
    static kelClock* cast(xuiNode* node);

    bool isKindOf(int32_t kind) const override;
    // Counts dt; a whole second passing redraws the clock and ticks.
    void update(float dt) override;
    // Draws text() in the clock's rectangle.
    void render(xuiRenderContext& context) override;

    // "font" and "caption" (put in front of the time).
    void readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache);
    void setHost(kelGameHost* host) { host_ = host; }

    void setElapsed(float seconds);
    void setLimit(float seconds);
    // The time the whole level set may take; only the level results read it.
    void setDeadline(float seconds) { deadline_ = seconds; }
    void setStopped(bool stopped) { stopped_ = stopped; }

    float elapsed() const { return elapsed_; }
    float limit() const { return limit_; }
    float deadline() const { return deadline_; }
    bool stopped() const { return stopped_; }
    // What render draws now: the caption and the time left (elapsed in an unlimited game) as
    // hours, minutes and seconds, never below 00:00:00.
    std::string text() const;
    const std::string& caption() const { return caption_; }
    const xuiLabel& label() const { return *label_; }

private:
    void tick(float time);
    kelGameHost& host() const;

    std::unique_ptr<xuiLabel> label_;
    kelGameHost* host_ = nullptr;
    std::string caption_;
    float elapsed_ = 0.0f;
    float limit_ = kDefaultLimit;
    float deadline_ = 0.0f;
    bool stopped_ = false;
};

} // namespace kel
