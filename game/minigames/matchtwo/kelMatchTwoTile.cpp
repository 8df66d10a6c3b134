/*
 * Draws a match-two tile from the state its board pushes into it. readAttributes takes its face
 * and picture from the document. setCovers, setLook and setTurn store the covers, the pointer look
 * and the turn, and ask for a redraw only when the picture can change. render draws the shadow and
 * then the side now shown, both through drawSqueezed, at a width that follows the turn's progress.
 * The tile narrows to nothing at mid-turn, where showsFace swaps sides, and widens back.
 */
#include "kelMatchTwoTile.h"

#include "xui/game/kelKinds.h"
#include "xui/xuiRenderContext.h"
#include "xui/xuiTexture.h"
#include "xui/xuiValueSyntax.h"
#include "xui/xuiXMLAttributes.h"
#include "xui/xuiXMLNodeCache.h"

#include <cmath>

namespace kel {

namespace {

// texture drawn at (x, y) with its width scaled by widthShare about its middle, one column of
// pixels at a time, so that a turning tile narrows to a line and opens again.
void drawSqueezed(xuiRenderContext& context, const xuiTexture& texture, int32_t x, int32_t y, float widthShare)
{
    const int32_t w = texture.width();
    const int32_t h = texture.height();
    // Only progress 0 or 1 gives a full width, so a still tile is drawn in one piece.
    if (widthShare >= 1.0f) {
        context.drawTexture({0, 0, w, h}, texture, x, y);
        return;
    }
    // Each shown column samples source column column*w/shown. With w 100 and widthShare 0.5, 50
    // columns starting at x+25 take every second source column. At widthShare 0 nothing is drawn,
    // and the loop never divides by zero.
    const int32_t shown = static_cast<int32_t>(std::lround(static_cast<float>(w) * widthShare));
    const int32_t left = x + (w - shown) / 2;
    for (int32_t column = 0; column < shown; ++column)
        context.drawTexture({column * w / shown, 0, 1, h}, texture, left + column, y);
}

} // namespace

kelMatchTwoTile::kelMatchTwoTile() : xuiControl(KEL_TYPE_MATCHTWOGAMETILE)
{
}

kelMatchTwoTile::~kelMatchTwoTile() = default;

kelMatchTwoTile* kelMatchTwoTile::cast(xuiNode* node)
{
    return node != nullptr && node->isKindOf(KEL_TYPE_MATCHTWOGAMETILE) ? static_cast<kelMatchTwoTile*>(node)
                                                                         : nullptr;
}

bool kelMatchTwoTile::isKindOf(int32_t kind) const
{
    return countsAs(*this, kind, {XUI_TYPE_CONTROL});
}

void kelMatchTwoTile::readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache)
{
    face_.value = integerAttribute(attributes, "value");
    face_.group = matchTwoGroupNamed(attributes.getAttribute("group"));
    image_ = cache.lookupAs<xuiTexture>(attributes.getAttribute("image"), XUI_TYPE_TEXTURE);
}

void kelMatchTwoTile::setCovers(const std::array<xuiTexture*, kLookCount>& covers, xuiTexture* shadow)
{
    covers_ = covers;
    shadow_ = shadow;
    invalidate();
}

void kelMatchTwoTile::setLook(Look look)
{
    if (look_ == look)
        return;
    look_ = look;
    invalidate();
}

void kelMatchTwoTile::setTurn(const kelMatchTwoTurn& turn)
{
    // A still tile that stays on the same side keeps its picture and is not redrawn.
    if (turn.turning() || turn_.turning() || turn.faceUp() != turn_.faceUp())
        invalidate();
    turn_ = turn;
}

void kelMatchTwoTile::render(xuiRenderContext& context)
{
    const xuiRect r = getRect(false);
    // Progress 0, 0.25, 0.5 and 1 gives width 1, 0.5, 0 and 1.
    const float widthShare = std::fabs(1.0f - 2.0f * turn_.progress());
    if (shadow_)
        drawSqueezed(context, *shadow_, r.x, r.y, widthShare);
    if (const xuiTexture* side = showsFace() ? image_ : covers_[look_])
        drawSqueezed(context, *side, r.x, r.y, widthShare);
}

} // namespace kel
