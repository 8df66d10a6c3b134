/*
 * Draws a nine-piece dialog frame around the control. readAttributes fills the nine slots from the
 * node cache by fixed ids through setPiece, and render draws only once every slot holds a texture.
 * render tiles the middle and the four edges first, then draws the four corners whole on top, so
 * the corners cover wherever the edges meet. The frame extends past the control's rect by the
 * left, top and right overhang constants, while its bottom edge sits flush with the rect's bottom.
 */
#include "kelDialogImage.h"

#include "kelKinds.h"

#include "xui/xuiRenderContext.h"
#include "xui/xuiTexture.h"
#include "xui/xuiXMLNodeCache.h"

#include <algorithm>

namespace kel {

namespace {

// Indexed by Piece: readAttributes pairs each id with the slot at the same position, so this order
// must follow the enum.
constexpr const char* kPieceIds[kelDialogImage::kPieceCount] = {
    "ha_diag_tleft", "ha_diag_tmid", "ha_diag_tright", "ha_diag_left",   "ha_diag_mid",
    "ha_diag_right", "ha_diag_bleft", "ha_diag_bmid", "ha_diag_bright",
};

// Covers area with copies of texture from its top-left corner, row by row; the last column and
// row are cut to fit.
void tile(xuiRenderContext& context, const xuiTexture& texture, const xuiRect& area)
{
    const int32_t w = texture.width();
    const int32_t h = texture.height();
    // A picture that failed to load has no size and would never advance.
    if (w <= 0 || h <= 0)
        return;
    // Coordinates run in 64 bits so that x + w cannot overflow near the int32 limits. For example,
    // an area 50 wide with a 16-wide texture gets columns 16, 16, 16 and 2 wide.
    for (int64_t y = area.y; y < area.bottom(); y += h) {
        const int32_t rowHeight = static_cast<int32_t>(std::min<int64_t>(h, area.bottom() - y));
        for (int64_t x = area.x; x < area.right(); x += w) {
            const int32_t columnWidth = static_cast<int32_t>(std::min<int64_t>(w, area.right() - x));
            // The source rect always starts at the texture's origin, so a cut tile shows the
            // texture's top-left part.
            context.drawTexture({0, 0, columnWidth, rowHeight}, texture, static_cast<int32_t>(x),
                                static_cast<int32_t>(y));
        }
    }
}

void drawWhole(xuiRenderContext& context, const xuiTexture& texture, int32_t x, int32_t y)
{
    context.drawTexture({0, 0, texture.width(), texture.height()}, texture, x, y);
}

} // namespace

kelDialogImage::kelDialogImage() : xuiControl(KEL_TYPE_DIALOGIMAGE)
{
    // The frame's shadow lies outside the control by design.
    setClip(false);
}

kelDialogImage* kelDialogImage::cast(xuiNode* node)
{
    return node != nullptr && node->isKindOf(KEL_TYPE_DIALOGIMAGE) ? static_cast<kelDialogImage*>(node) : nullptr;
}

bool kelDialogImage::isKindOf(int32_t kind) const
{
    return countsAs(*this, kind, {XUI_TYPE_CONTROL});
}

void kelDialogImage::setPiece(int piece, xuiTexture* texture)
{
    // Out-of-range indices are ignored; a null texture is stored as given, and complete() is then
    // false, so render draws nothing.
    if (piece < 0 || piece >= kPieceCount)
        return;
    pieces_[piece] = texture;
    invalidate();
}

xuiTexture* kelDialogImage::piece(int piece) const
{
    // Out-of-range indices give null rather than reading past the array.
    return piece >= 0 && piece < kPieceCount ? pieces_[piece] : nullptr;
}

bool kelDialogImage::complete() const
{
    return std::all_of(pieces_.begin(), pieces_.end(), [](const xuiTexture* texture) { return texture != nullptr; });
}

void kelDialogImage::render(xuiRenderContext& context)
{
    // Only after this check can the slots below be dereferenced.
    if (!complete())
        return;
    const xuiRect r = getRect(false);
    const xuiTexture& topLeft = *pieces_[TOP_LEFT];
    const xuiTexture& topRight = *pieces_[TOP_RIGHT];
    const xuiTexture& bottomLeft = *pieces_[BOTTOM_LEFT];
    const xuiTexture& bottom = *pieces_[BOTTOM];

    const int32_t outerLeft = r.x - kOverhangLeft;
    const int32_t outerTop = r.y - kOverhangTop;
    // The right column's left edge: with x 100, w 200 and a top-right corner 30 wide it is 100 +
    // 200 - 30 + 8 = 278, so the frame ends at 308, 8 past the control.
    const int32_t rightColumn = r.x + r.w - topRight.width() + kOverhangRight;
    const int32_t bottomRow = r.y + r.h - bottomLeft.height();
    // The top-left corner's size sets both where the inner area starts and how far the top and
    // left edges are inset. With x 100 and a corner 20 wide, innerLeft is 91 + 20 = 111.
    const int32_t innerLeft = outerLeft + topLeft.width();
    const int32_t innerTop = outerTop + topLeft.height();
    const int32_t innerWidth = rightColumn - innerLeft;
    const int32_t innerHeight = bottomRow - innerTop;

    // The middle goes first and the corners last, so later draws cover earlier ones where they
    // overlap.
    tile(context, *pieces_[MIDDLE], {innerLeft, innerTop, innerWidth, innerHeight});
    tile(context, *pieces_[TOP], {innerLeft, outerTop, innerWidth, pieces_[TOP]->height()});
    // The bottom edge is placed by its own height from the rect's bottom, not by bottomRow, which
    // uses the bottom-left corner's height.
    tile(context, bottom, {innerLeft, r.y + r.h - bottom.height(), innerWidth, bottom.height()});
    tile(context, *pieces_[LEFT], {outerLeft, innerTop, pieces_[LEFT]->width(), innerHeight});
    tile(context, *pieces_[RIGHT], {rightColumn, innerTop, pieces_[RIGHT]->width(), innerHeight});

    drawWhole(context, topLeft, outerLeft, outerTop);
    drawWhole(context, topRight, rightColumn, outerTop);
    drawWhole(context, bottomLeft, outerLeft, bottomRow);
    drawWhole(context, *pieces_[BOTTOM_RIGHT], rightColumn, bottomRow);
}

void kelDialogImage::readAttributes(const xuiXMLAttributes&, const xuiXMLNodeCache& cache)
{
    for (int i = 0; i < kPieceCount; ++i)
        setPiece(i, cache.lookupAs<xuiTexture>(kPieceIds[i], XUI_TYPE_TEXTURE));
}

} // namespace kel
