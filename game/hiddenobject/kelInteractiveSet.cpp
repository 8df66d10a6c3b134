/*
 * Runs a set of start items. Reading sets the ordered flag and pads the captions. showItems keeps
 * the second item of an ordered pair hidden until the first is done. startPulse, update and pulse
 * make the caption blink while an item is carried, and stopPulse ends it. retire leaves every
 * target as a full run of uses would leave it.
 */
#include "kelInteractiveSet.h"

#include "kelInteractiveStartItem.h"
#include "kelNodeFlags.h"

#include "xui/xuiValueSyntax.h"
#include "xui/xuiXMLAttributes.h"

#include <algorithm>

namespace kel {

kelInteractiveSet::kelInteractiveSet() : kelEyeSpySet(KEL_TYPE_INTERACTIVESET)
{
}

kelInteractiveSet* kelInteractiveSet::cast(xuiNode* node)
{
    return node != nullptr && node->isKindOf(KEL_TYPE_INTERACTIVESET) ? static_cast<kelInteractiveSet*>(node) : nullptr;
}

int32_t kelInteractiveSet::itemKind() const
{
    return KEL_TYPE_INTERACTIVESTARTITEM;
}

void kelInteractiveSet::readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache)
{
    // Read before the base lists, so the ordered flag is already known when the caption list is
    // padded below.
    ordered_ = booleanAttribute(attributes, "ismultistep");
    kelEyeSpySet::readAttributes(attributes, cache);
    const std::size_t ids = splitAtCommas(attributes.getAttribute("objects")).size();
    std::vector<std::string>& captions = captionList();
    // The first caption stays up until the last item is used; a set without captions shows none.
    if (ids > 1 && !ordered_ && !captions.empty()) {
        // For example, with three ids, an unordered set and captions ["Find the key"] at index 0,
        // the list grows to three copies, one per item.
        const std::string first = captions[static_cast<std::size_t>(captionIndex())];
        captions.insert(captions.end(), ids - 1, first);
    }
}

bool kelInteractiveSet::isItemFound(int index) const
{
    // A negative index counts as found.
    if (index < 0)
        return true;
    const kelEyeSpyImage* item = itemAt(index);
    return item != nullptr && item->found();
}

void kelInteractiveSet::showItems(bool onlyOpen)
{
    // Any set other than an ordered pair uses the plain set's rule.
    if (!ordered_ || itemCount() != 2) {
        kelEyeSpySet::showItems(onlyOpen);
        return;
    }
    kelEyeSpyImage* first = itemAt(0);
    kelEyeSpyImage* second = itemAt(1);
    // When only open items are shown, a finished first item is left as it stands.
    if (!(onlyOpen && first->finished()))
        setDrawn(first, true);
    // A full show always hides the second item. An open-only show hides it only while neither item
    // is finished.
    if (!onlyOpen || (!first->finished() && !second->finished()))
        setDrawn(second, false);
}

void kelInteractiveSet::startPulse()
{
    // Only a steady caption starts blinking, so a second pick-up during a blink does not restart
    // the swing.
    if (fadeState() != FADE_STEADY)
        return;
    setFadeState(FADE_PULSING);
    setFadeTiming(kPulseSeconds, fadeDelay(), 0.0f);
    pulseFrom_ = 1.0f;
    pulseTo_ = kPulseLow;
}

void kelInteractiveSet::stopPulse()
{
    if (fadeState() != FADE_PULSING)
        return;
    // Full alpha is restored, so the caption does not stay stuck halfway through a swing.
    setAlpha(1.0f);
    setFadeState(FADE_STEADY);
}

void kelInteractiveSet::update(float dt)
{
    kelEyeSpySet::update(dt);
    if (linked() && fadeState() == FADE_PULSING)
        pulse();
}

void kelInteractiveSet::pulse()
{
    // For example, with a duration of 0.5 s and 0.25 s elapsed, t is 0.5 and a swing from 1 to 0.5
    // gives alpha 0.75.
    const float t = std::min(fadeElapsed() / fadeDuration(), 1.0f);
    const float value = std::clamp(pulseFrom_ + (pulseTo_ - pulseFrom_) * t, kPulseLow, 1.0f);
    setAlpha(value);
    if (fadeElapsed() < fadeDuration())
        return;
    // Elapsed time is cleared so that the next swing starts its own 0.5 s.
    fadeElapsedRef() = 0.0f;
    // Each swing goes back the way the last one came.
    pulseFrom_ = value == 1.0f ? 1.0f : kPulseLow;
    pulseTo_ = value == 1.0f ? kPulseLow : 1.0f;
}

void kelInteractiveSet::retire()
{
    const int count = itemCount();
    for (int i = 0; i < count; ++i) {
        kelEyeSpyImage* item = itemAt(i);
        setDrawn(item, false);
        // The set lists start items only, so each item is treated as one here.
        auto* start = static_cast<kelInteractiveStartItem*>(item);
        // Every use but the last left its target as the order wants it; the last shows it.
        const bool last = i == count - 1;
        // An unordered set draws every target. An ordered set draws only the last item's target.
        setDrawn(start->target(), last || !ordered_);
    }
}

} // namespace kel
