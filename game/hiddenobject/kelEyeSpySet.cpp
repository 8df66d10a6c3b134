// An object set.
//
// Sections:
//   Reading        the captions and the items
//   Items          the queries and the items' flags
//   Fades          the row's fade states
//   Caption        the caption's index, text, font and drawing
#include "kelEyeSpySet.h"

#include "kelEyeSpyArea.h"
#include "kelEyeSpyImage.h"
#include "kelEyeSpyPlaylist.h"
#include "kelNodeFlags.h"

#include "platform/utf8.h"
#include "xui/game/kelKinds.h"
#include "xui/xuiFont.h"
#include "xui/xuiLabel.h"
#include "xui/xuiRenderContext.h"
#include "xui/xuiValueSyntax.h"
#include "xui/xuiXMLAttributes.h"
#include "xui/xuiXMLNodeCache.h"

#include <algorithm>

namespace kel {

namespace {

// The ink of the line through a completed set's caption; it fades with the caption.
constexpr int32_t kStrikeRed = 60;
constexpr int32_t kStrikeGreen = 40;
constexpr int32_t kStrikeBlue = 20;

} // namespace

// Each comma ends one part, so "a,,b" gives "a", "", "b" and "a," gives "a" and an empty last
// part; the scan resumes one past each comma it finds.
std::vector<std::string> splitAtCommas(const std::string& text)
{
    std::vector<std::string> parts;
    // Without this return an empty text would yield one empty part from the final substr.
    if (text.empty())
        return parts;
    std::size_t start = 0;
    for (std::size_t comma = text.find(','); comma != std::string::npos; comma = text.find(',', start)) {
        parts.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

kelEyeSpySet::kelEyeSpySet() : kelEyeSpySet(KEL_TYPE_EYESPYSET)
{
}

// The label centres its text both ways in the row; drawStrike depends on that centring to place
// its line under the text.
kelEyeSpySet::kelEyeSpySet(int32_t typeId) : xuiControl(typeId), label_(std::make_unique<xuiLabel>())
{
    label_->setHAlign(XUI_HALIGN_CENTER);
    label_->setVAlign(XUI_VALIGN_MIDDLE);
}

kelEyeSpySet::~kelEyeSpySet() = default;

kelEyeSpySet* kelEyeSpySet::cast(xuiNode* node)
{
    if (node == nullptr)
        return nullptr;
    // Both the plain set and the multi-step set type ids pass, so playlist code can treat either
    // as a kelEyeSpySet.
    const bool set = node->typeId() == KEL_TYPE_EYESPYSET || node->typeId() == KEL_TYPE_INTERACTIVESET;
    return set ? static_cast<kelEyeSpySet*>(node) : nullptr;
}

bool kelEyeSpySet::isKindOf(int32_t kind) const
{
    return countsAs(*this, kind, {XUI_TYPE_CONTROL});
}

// ---- Reading --------------------------------------------------------------------------------

int32_t kelEyeSpySet::itemKind() const
{
    // readAttributes passes this to every lookup, so a subclass that overrides it accepts a
    // different kind of item node.
    return KEL_TYPE_EYESPYIMAGE;
}

void kelEyeSpySet::readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache)
{
    captions_ = splitAtCommas(attributes.getAttribute("itemnamelist"));
    // An id that the cache does not resolve to an item is skipped, so a set whose ids all fail
    // ends with no items and is left for the play list's dropEmptySets.
    for (const std::string& id : splitAtCommas(attributes.getAttribute("objects"))) {
        kelEyeSpyImage* item = kelEyeSpyImage::cast(cache.lookup(id, itemKind()));
        if (!item)
            continue;
        items_.push_back(item);
        item->setOwner(this);
    }
}

// ---- Items ----------------------------------------------------------------------------------

bool kelEyeSpySet::isAllFound()
{
    // With no items std::all_of gives true, so an empty set counts as all found here and as all
    // done in isAllDone.
    allFound_ = allItemsFound();
    return allFound_;
}

bool kelEyeSpySet::allItemsFound() const
{
    return std::all_of(items_.begin(), items_.end(), [](const kelEyeSpyImage* item) { return item->found(); });
}

bool kelEyeSpySet::isAllDone() const
{
    return std::all_of(items_.begin(), items_.end(), [](const kelEyeSpyImage* item) { return item->finished(); });
}

bool kelEyeSpySet::hasClue() const
{
    return std::any_of(items_.begin(), items_.end(), [](const kelEyeSpyImage* item) { return item->isClue(); });
}

kelEyeSpyImage* kelEyeSpySet::itemAt(int index) const
{
    return index >= 0 && index < itemCount() ? items_[static_cast<std::size_t>(index)] : nullptr;
}

int kelEyeSpySet::indexOfItem(const kelEyeSpyImage* item) const
{
    const auto found = std::find(items_.begin(), items_.end(), item);
    return found != items_.end() ? static_cast<int>(found - items_.begin()) : -1;
}

void kelEyeSpySet::showItems(bool onlyOpen)
{
    for (kelEyeSpyImage* item : items_) {
        // An item is drawn unless onlyOpen is set and it has already finished; without onlyOpen
        // every item is drawn again.
        if (!(onlyOpen && item->finished()))
            setDrawn(item, true);
    }
}

void kelEyeSpySet::freezeItems()
{
    for (kelEyeSpyImage* item : items_)
        setLive(item, false);
}

void kelEyeSpySet::releaseItems()
{
    for (kelEyeSpyImage* item : items_) {
        // Only an item still pointing at this set has its owner cleared; one already owned by
        // another set keeps that owner.
        if (item->owner() == this)
            item->setOwner(nullptr);
    }
    items_.clear();
}

void kelEyeSpySet::onItemFinished()
{
    // The caption counts the finished items: the row shows the next one.
    invalidate();
    // The caption redraw happens on every finish, but the fade-out starts only once the last item
    // is done: alpha 1, elapsed 0, no delay.
    if (!isAllDone())
        return;
    state_ = FADE_OUT;
    setFadeTiming(kFadeOutSeconds, 0.0f, 0.0f);
    setAlpha(1.0f);
}

// ---- Fades ----------------------------------------------------------------------------------

void kelEyeSpySet::setAlpha(float alpha)
{
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    // An unchanged alpha skips invalidate, so repeated calls with the same clamped value cause no
    // redraw.
    if (alpha == alpha_)
        return;
    alpha_ = alpha;
    invalidate();
}

void kelEyeSpySet::setFadeTiming(float duration, float delay, float elapsed)
{
    fadeDuration_ = duration;
    fadeDelay_ = delay;
    fadeElapsed_ = elapsed;
}

void kelEyeSpySet::fadeIn(float seconds)
{
    state_ = FADE_IN;
    setAlpha(0.0f);
    setFadeTiming(seconds, 0.0f, 0.0f);
}

void kelEyeSpySet::fadeInAfter(float seconds, float delay)
{
    // Unlike fadeIn this keeps the current state, normally FADE_STEADY, whose case waits out the
    // delay while the area is filling.
    setAlpha(0.0f);
    setFadeTiming(seconds, delay, 0.0f);
}

void kelEyeSpySet::update(float dt)
{
    xuiControl::update(dt);
    if (!linked())
        return;
    // Elapsed grows on every linked tick whatever the state; each fade restarts it from zero
    // through setFadeTiming.
    fadeElapsed_ += dt;
    updateFade();
}

void kelEyeSpySet::updateFade()
{
    // A fade without a length has arrived at once.
    const auto progress = [this](float elapsed) { return fadeDuration_ > 0.0f ? elapsed / fadeDuration_ : 1.0f; };
    const int32_t areaState = area_->state();
    switch (state_) {
    case FADE_STEADY:
        // With delay 0.325 and duration 0.2, elapsed 0.425 gives alpha 0.5; a set already marked
        // done goes straight to completed once fully shown.
        if (areaState != kelEyeSpyArea::STATE_FILLING || fadeElapsed_ < fadeDelay_)
            break;
        setAlpha(progress(fadeElapsed_ - fadeDelay_));
        if (alpha_ >= 1.0f && done_)
            state_ = FADE_COMPLETED;
        break;
    case FADE_IN:
        setAlpha(progress(fadeElapsed_));
        if (alpha_ >= 1.0f)
            state_ = done_ ? FADE_COMPLETED : FADE_STEADY;
        break;
    case FADE_OUT:
        // The fade-out advances only while the area is playing.
        if (areaState != kelEyeSpyArea::STATE_PLAYING)
            break;
        setAlpha(1.0f - progress(fadeElapsed_));
        if (alpha_ <= 0.0f)
            state_ = FADE_WAIT_TICK;
        break;
    case FADE_WAIT_TICK:
        // The set waits for the PDA animation to stop before it counts as done; the state moves to
        // completed first, so onSetDone is called only once.
        if (areaState != kelEyeSpyArea::STATE_PLAYING || area_->animationRunning(kelEyeSpyArea::ANIMATION_PDA))
            break;
        done_ = true;
        state_ = FADE_COMPLETED;
        playList_->onSetDone(this);
        break;
    case FADE_COMPLETED:
        // Without a successor the set turns itself off and stays completed; with one it passes two
        // more ticks through states 5 and 6 before the row is replaced.
        setAlpha(0.0f);
        if (successor_)
            state_ = FADE_HANDING_OVER;
        else
            setLive(this, false);
        break;
    case FADE_HANDING_OVER:
        state_ = FADE_HANDED_OVER;
        break;
    case FADE_HANDED_OVER:
        hide();
        playList_->replaceRow(this);
        break;
    default:
        break;
    }
}

// ---- Caption --------------------------------------------------------------------------------

int32_t kelEyeSpySet::currentCaptionIndex() const
{
    if (items_.empty())
        return 0;
    const auto unfinished = std::count_if(items_.begin(), items_.end(),
                                          [](const kelEyeSpyImage* item) { return !item->finished(); });
    // With 3 items and 1 finished, 3 - 2 = 1; with all 3 finished max(0, 1) keeps the index at 2,
    // the last caption.
    return itemCount() - static_cast<int32_t>(std::max<std::ptrdiff_t>(unfinished, 1));
}

int32_t kelEyeSpySet::refreshCaptionIndex()
{
    captionIndex_ = currentCaptionIndex();
    return captionIndex_;
}

std::string kelEyeSpySet::caption() const
{
    if (items_.empty() || captions_.empty())
        return {};
    // A set with fewer captions than items keeps showing its last one.
    const std::size_t index = static_cast<std::size_t>(currentCaptionIndex());
    // With 3 items, 2 captions and 2 finished, index 2 is clamped to 1.
    return captions_[std::min(index, captions_.size() - 1)];
}

xuiFont* kelEyeSpySet::captionFont(xuiRenderContext& context) const
{
    if (!area_)
        return nullptr;
    // The context's font is put back after measuring, so choosing a font leaves the context as it
    // was for later drawing.
    xuiFont* const before = context.font();
    context.setFont(area_->font1());
    const int32_t width = context.measureText(decodeUtf8(caption())).w;
    context.setFont(before);
    // Null comes back when the area's chosen font is null; render then draws nothing.
    return width <= kWidestFirstFontCaption ? area_->font1() : area_->font2();
}

void kelEyeSpySet::render(xuiRenderContext& context)
{
    if (!area_)
        return;
    // Each render stores the index, so captionIndex reflects the last caption drawn.
    refreshCaptionIndex();
    const std::string text = caption();
    if (text.empty())
        return;
    xuiFont* font = captionFont(context);
    if (!font)
        return;
    const xuiRect row = getRect(false);
    label_->setRect(row.x, row.y, row.w, row.h, false);
    label_->setFont(font);
    // setCaption is called only when the text changed.
    if (label_->caption() != text)
        label_->setCaption(text);
    label_->setAlpha(alpha_);
    label_->render(context);
    // The line is drawn in states 2 to 4: fading out, waiting for the tick, and completed.
    if (state_ >= FADE_OUT && state_ <= FADE_COMPLETED)
        drawStrike(context, *font, row);
}

// A line through the caption, as wide as the caption, while the completed set fades away.
void kelEyeSpySet::drawStrike(xuiRenderContext& context, xuiFont& font, const xuiRect& row)
{
    // The completed state sets alpha to 0, so the line vanishes together with the caption.
    const int32_t alpha = static_cast<int32_t>(alpha_ * 255.0f);
    if (alpha <= 0)
        return;
    context.setFont(&font);
    const int32_t width = context.measureText(decodeUtf8(label_->caption())).w;
    // Centred where the label centres its text: one pixel left of the middle, on its middle line.
    const int32_t centreX = static_cast<int32_t>(row.w * 0.5f + row.x - 1);
    const int32_t middleY = row.y + row.h / 2 - 1;
    context.setFillColor(kStrikeRed, kStrikeGreen, kStrikeBlue, alpha);
    context.fillRect({centreX - width / 2, middleY - kStrikeThickness / 2, width, kStrikeThickness});
}

} // namespace kel
