/*
 * Counts the level time in update. When the whole second changes, update redraws and asks tick
 * whether the host must hear of time up or a warning. render draws text() through an owned label,
 * whose font and caption prefix come from readAttributes.
 */
#include "kelClock.h"

#include "kelClockText.h"
#include "kelDefaultHost.h"

#include "xui/game/kelKinds.h"
#include "xui/xuiFont.h"
#include "xui/xuiLabel.h"
#include "xui/xuiXMLAttributes.h"
#include "xui/xuiXMLNodeCache.h"

#include <algorithm>
#include <cmath>

namespace kel {

namespace {

// The whole seconds of a time; one that is no number counts as 0.
int64_t wholeSeconds(double seconds)
{
    // The clamp keeps the truncated value inside the int64 range before the cast.
    return std::isfinite(seconds) ? static_cast<int64_t>(std::clamp(std::trunc(seconds), -1.0e15, 1.0e15)) : 0;
}

} // namespace

kelClock::kelClock() : xuiControl(KEL_TYPE_CLOCK), label_(std::make_unique<xuiLabel>())
{
}

kelClock::~kelClock() = default;

kelClock* kelClock::cast(xuiNode* node)
{
    return node != nullptr && node->isKindOf(KEL_TYPE_CLOCK) ? static_cast<kelClock*>(node) : nullptr;
}

bool kelClock::isKindOf(int32_t kind) const
{
    return countsAs(*this, kind, {XUI_TYPE_CONTROL});
}

kelGameHost& kelClock::host() const
{
    return hostOrDefault(host_);
}

void kelClock::setElapsed(float seconds)
{
    elapsed_ = seconds;
    invalidate();
}

void kelClock::setLimit(float seconds)
{
    limit_ = seconds;
    invalidate();
}

// ---- Counting -------------------------------------------------------------------------------

void kelClock::update(float dt)
{
    const float before = elapsed_;
    // Counted before the tick, so that a host that sets the clock when it hears the tick keeps
    // what it set.
    elapsed_ += dt;
    // Example: going from 4.9 to 5.02 seconds changes the whole second from 4 to 5, so the clock
    // redraws and ticks. Going from 5.02 to 5.5 does neither.
    if (wholeSeconds(before) % 60 == wholeSeconds(elapsed_) % 60)
        return;
    invalidate();
    tick(elapsed_);
}

void kelClock::tick(float time)
{
    if (stopped_ || !host_ || host_->unlimitedRunning())
        return;
    // Past the limit every tick reports time up, and the warnings below are not reached.
    if (limit_ <= time) {
        host_->onTimeUp();
        return;
    }
    // Example: with a limit of 600, a time of 420.3 leaves 180, which gives the dialog warning. A
    // time of 540.7 leaves 60, which gives the sound of kind 1.
    const int64_t left = wholeSeconds(limit_) - wholeSeconds(time);
    if (left == kWarningDialogSeconds) {
        host_->onTimeWarning(kWarningDialog);
        return;
    }
    for (const WarningSound& sound : kWarningSounds) {
        if (left == sound.secondsLeft)
            host_->onTimeWarning(sound.kind);
    }
}

// ---- Drawing --------------------------------------------------------------------------------

std::string kelClock::text() const
{
    // Example: a limit of 600 and an elapsed time of 59.7 show 600 - 59 = 541 seconds, that is
    // 00:09:01. The default host answers here when none is set.
    const double shown = host().unlimitedRunning() ? double{elapsed_} : limit_ - std::trunc(double{elapsed_});
    return caption_ + clockText(shown);
}

void kelClock::render(xuiRenderContext& context)
{
    const xuiRect& r = storedRect();
    label_->setRect(r.x, r.y, r.w, r.h, false);
    const std::string shown = text();
    if (label_->caption() != shown)
        label_->setCaption(shown);
    label_->render(context);
}

// ---- Reading --------------------------------------------------------------------------------

void kelClock::readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache)
{
    // The font is looked up by its name in the cache.
    label_->setFont(cache.lookupAs<xuiFont>(attributes.getAttribute("font"), XUI_TYPE_FONT));
    caption_ = attributes.getAttribute("caption");
    invalidate();
}

} // namespace kel
