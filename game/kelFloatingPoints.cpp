// Sections: copies · frame step · drawing and layout · reading.
#include "kelFloatingPoints.h"

#include "platform/utf8.h"
#include "xui/game/kelKinds.h"
#include "xui/xuiFont.h"
#include "xui/xuiLabel.h"
#include "xui/xuiTraversal.h"
#include "xui/xuiValueSyntax.h"
#include "xui/xuiXMLAttributes.h"
#include "xui/xuiXMLNodeCache.h"

#include <algorithm>
#include <cmath>

namespace kel {

namespace {

int activePopUps = 0;

bool adopt(xuiNode* parent, xuiNode* child)
{
    if (xuiContainer* container = xuiContainer::cast(parent))
        return container->addChild(child);
    if (xuiGroup* group = xuiGroup::cast(parent))
        return group->addChild(child);
    return false;
}

template <typename Visit>
void forEachSibling(xuiNode* parent, Visit&& visit)
{
    const auto each = [&visit](xuiNode* child) {
        visit(child);
        return true;
    };
    if (xuiContainer* container = xuiContainer::cast(parent))
        forEachChild(*container, each);
    else if (xuiGroup* group = xuiGroup::cast(parent))
        forEachChild(*group, each);
}

} // namespace

kelFloatingPoints::kelFloatingPoints() : xuiControl(KEL_TYPE_FLOATINGPOINTS)
{
    for (auto& line : lines_) {
        line = std::make_unique<xuiLabel>();
        // Each line's text starts at the top of its place, so its place is where it draws.
        line->setVAlign(XUI_VALIGN_TOP);
    }
}

kelFloatingPoints::~kelFloatingPoints()
{
    if (active_)
        --activePopUps;
}

kelFloatingPoints* kelFloatingPoints::cast(xuiNode* node)
{
    return node != nullptr && node->isKindOf(KEL_TYPE_FLOATINGPOINTS) ? static_cast<kelFloatingPoints*>(node)
                                                                        : nullptr;
}

int kelFloatingPoints::activeCount()
{
    return activePopUps;
}

bool kelFloatingPoints::isKindOf(int32_t kind) const
{
    return countsAs(*this, kind, {XUI_TYPE_CONTROL});
}

xuiLabel& kelFloatingPoints::line(int index) const
{
    return *lines_[std::clamp(index, 0, kLineCount - 1)];
}

// ---- Copies ---------------------------------------------------------------------------------

kelFloatingPoints* kelFloatingPoints::spawn(float seconds, int lines)
{
    auto copy = std::make_unique<kelFloatingPoints>();
    copy->copyLinesFrom(*this);
    // Drawn and updated wherever the template stands; it never takes input.
    copy->setFlags(XUI_FLAGS_DEFAULT & ~XUI_FLAG_EVENTS);
    copy->setRect(kScreen.x, kScreen.y, kScreen.w, kScreen.h, false);
    if (!adopt(parent(), copy.get()))
        return nullptr;
    kelFloatingPoints* started = copy.release();
    started->start(seconds, lines);
    return started;
}

void kelFloatingPoints::copyLinesFrom(const kelFloatingPoints& source)
{
    for (int i = 0; i < kLineCount; ++i) {
        const xuiLabel& from = source.line(i);
        xuiLabel& to = line(i);
        to.setFont(from.font());
        to.setHAlign(from.hAlign());
        to.setVAlign(from.vAlign());
        to.setCaption(from.caption());
        const xuiRect& r = from.storedRect();
        to.setRect(r.x, r.y, r.w, r.h, false);
    }
}

void kelFloatingPoints::start(float seconds, int lines)
{
    // A life that is no number would never run out.
    remaining_ = std::isfinite(seconds) ? seconds : 0.0f;
    motion_ = MOTION_UP;
    lineCount_ = std::clamp(lines, 0, kLineCount);
    for (int i = 0; i < kLineCount; ++i) {
        line(i).setAlpha(1.0f);
        line(i).setShown(i < lineCount_);
    }
    laidOut_ = false;
    offset_ = {};
    active_ = true;
    ++activePopUps;
    for (int i = 0; i < lineCount_; ++i)
        invalidateLine(i);
}

void kelFloatingPoints::setCopiesPaused(bool paused)
{
    forEachSibling(parent(), [paused](xuiNode* node) {
        if (kelFloatingPoints* copy = cast(node); copy && copy->active())
            copy->setPaused(paused);
    });
}

// ---- Frame step -----------------------------------------------------------------------------

void kelFloatingPoints::update(float dt)
{
    if (!active_)
        return;
    // The drawing that laid the lines out could not ask for its own repaint: the walk that runs
    // it clears the dirty region when it ends.
    if (repaintLaidOut_) {
        repaintLaidOut_ = false;
        for (int i = 0; i < lineCount_; ++i)
            invalidateLine(i);
    }
    if (paused_)
        return;
    drift();
    remaining_ -= dt;
    fade(dt);
    if (!(remaining_ >= 0.0f))
        finish();
}

// Both the old and the new places are repainted.
void kelFloatingPoints::drift()
{
    for (int i = 0; i < lineCount_; ++i)
        invalidateLine(i);
    shiftLines(0, motion_ == MOTION_DOWN ? kDriftPixels : -kDriftPixels);
    for (int i = 0; i < lineCount_; ++i)
        invalidateLine(i);
}

// Each step takes the share of the alpha that dt is of the time left after the step, an even
// fade that is done by the time the life runs out; with no time left the alpha is 0 at once
// instead of a division by nothing.
void kelFloatingPoints::fade(float dt)
{
    for (int i = 0; i < lineCount_; ++i) {
        xuiLabel& label = line(i);
        label.setAlpha(remaining_ > 0.0f ? label.alpha() * std::max(0.0f, 1.0f - dt / remaining_) : 0.0f);
    }
}

// The copy leaves the tree now but is destroyed after the frame: the update walk still holds it.
void kelFloatingPoints::finish()
{
    for (int i = 0; i < lineCount_; ++i) {
        invalidateLine(i);
        line(i).hide();
    }
    active_ = false;
    --activePopUps;
    retireNode(this);
}

void kelFloatingPoints::shiftLines(int32_t dx, int32_t dy)
{
    for (int i = 0; i < lineCount_; ++i) {
        const xuiRect& r = line(i).storedRect();
        line(i).setPosition(xuiRect::saturate(int64_t{r.x} + dx), xuiRect::saturate(int64_t{r.y} + dy));
    }
}

// The lines are no nodes of the tree: the copy repaints their places for them.
void kelFloatingPoints::invalidateLine(int index)
{
    invalidateRect(line(index).storedRect());
    invalidateRect(textArea(index));
}

// ---- Drawing and layout ---------------------------------------------------------------------

void kelFloatingPoints::render(xuiRenderContext& context)
{
    if (!active_)
        return;
    if (!laidOut_)
        layOut(context);
    for (int i = 0; i < lineCount_; ++i)
        line(i).render(context);
}

void kelFloatingPoints::measure(xuiRenderContext& context)
{
    for (int i = 0; i < lineCount_; ++i) {
        context.setFont(line(i).font());
        const std::u32string text = decodeUtf8(line(i).caption());
        textSizes_[i] = context.measureText(text);
        textOverhangs_[i] = context.measureLeadingOverhang(text);
    }
}

// Where the label puts a text of the measured size: its left edge, one pixel left of its centre
// or three pixels inside its right edge, from its top; a first glyph padded for its outline is
// drawn further left, and whatever the text covers is repainted when it moves.
xuiRect kelFloatingPoints::textArea(int index) const
{
    const xuiLabel& label = line(index);
    const xuiRect& r = label.storedRect();
    const xuiSize size = textSizes_[index];
    int64_t x = r.x;
    if (label.hAlign() == XUI_HALIGN_CENTER)
        x = static_cast<int64_t>(std::floor(r.w * 0.5f + r.x - 1)) + size.w / -2;
    else if (label.hAlign() == XUI_HALIGN_RIGHT)
        x = r.right() - 3 - size.w;
    return xuiRect::fromEdges(x + textOverhangs_[index], r.y, x + size.w, int64_t{r.y} + std::max(size.h, r.h));
}

// The texts, taken together, are moved inside the copy's rectangle (the screen); where they are
// larger than it, their left and top edges stay visible.
void kelFloatingPoints::layOut(xuiRenderContext& context)
{
    laidOut_ = true;
    measure(context);
    bool any = false;
    int64_t left = 0, top = 0, right = 0, bottom = 0;
    for (int i = 0; i < lineCount_; ++i) {
        const xuiRect area = textArea(i);
        if (area.w <= 0)
            continue;
        left = any ? std::min(left, int64_t{area.x}) : area.x;
        top = any ? std::min(top, int64_t{area.y}) : area.y;
        right = any ? std::max(right, area.right()) : area.right();
        bottom = any ? std::max(bottom, area.bottom()) : area.bottom();
        any = true;
    }
    if (!any)
        return;
    const xuiRect& screen = storedRect();
    int64_t dx = right > screen.right() ? screen.right() - right : 0;
    int64_t dy = bottom > screen.bottom() ? screen.bottom() - bottom : 0;
    dx = left + dx < screen.x ? screen.x - left : dx;
    dy = top + dy < screen.y ? screen.y - top : dy;
    offset_ = {xuiRect::saturate(dx), xuiRect::saturate(dy)};
    if (dx == 0 && dy == 0)
        return;
    shiftLines(offset_.x, offset_.y);
    repaintLaidOut_ = true;
}

// ---- Reading --------------------------------------------------------------------------------

void kelFloatingPoints::readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache)
{
    xuiFont* font = cache.lookupAs<xuiFont>(attributes.getAttribute("font"), XUI_TYPE_FONT);
    for (auto& line : lines_)
        line->setFont(font);
}

} // namespace kel
