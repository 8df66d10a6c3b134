/*
 * Finds the control under a point by overriding the engine's picking walk. pickByKind sorts each
 * reachable node by kind and hands it to the matching pick method; nodes of any other kind take
 * the engine's own path. Rectangle tests use the stored rectangle with the left and top edges
 * inside and the right and bottom edges outside. Pixel tests make the point relative to the
 * control's corner and pass it to opaqueAt. pickGameControl runs a fresh walk for each query.
 */
#include "kelPickingTraversal.h"

#include "xui/game/kelTypeIds.h"
#include "xui/xuiButton.h"
#include "xui/xuiCheckbox.h"
#include "xui/xuiImage.h"
#include "xui/xuiSlider.h"
#include "xui/xuiTexture.h"

namespace kel {

namespace {

// Only a node carrying these flags gets the game's tests; any other node goes to the engine
// unchanged.
constexpr int32_t kPickableFlags = XUI_FLAG_TRAVERSE | XUI_FLAG_RENDER;

bool insideRect(const xuiControl& control, int32_t x, int32_t y)
{
    const xuiRect& r = control.storedRect();
    // Half-open: with r.x of 10 and right() of 30, an x of 29 is inside and an x of 30 is not.
    return x >= r.x && x < r.right() && y >= r.y && y < r.bottom();
}

} // namespace

bool kelPickingTraversal::opaqueAt(const xuiTexture* texture, int64_t x, int64_t y)
{
    // A texture without pixels, or a point left of, above or past the picture, is never opaque.
    if (!texture || !texture->hasPixels() || x < 0 || y < 0 || x >= texture->width() || y >= texture->height())
        return false;
    const GfTexture& picture = *texture->handle();
    const uint32_t mask = picture.format.amask;
    // A picture without an alpha channel is opaque everywhere.
    if (mask == 0)
        return true;
    // The pitch is divided by 4, so each pixel is read as one 32-bit word; with a pitch of 1024,
    // the point (10, 3) reads word 3 * 256 + 10 = 778.
    const uint32_t* row = picture.pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.pitch / 4);
    return (row[x] & mask) != 0;
}

xuiControl* kelPickingTraversal::visitNode(xuiNode* node, int32_t x, int32_t y, int32_t depth)
{
    // A maximum depth of -1 means the walk has no depth limit.
    const bool reachable = node != nullptr && node->hasFlags(kPickableFlags)
                           && (maximumDepth() == -1 || depth < maximumDepth());
    if (!reachable)
        return xuiPickingTraversal::visitNode(node, x, y, depth);
    // Returning null here, before the engine walk, keeps the node and everything inside it from
    // being picked.
    if (node->isKindOf(KEL_TYPE_EYESPYPLAYLIST) || node->isKindOf(KEL_TYPE_FLOATINGPOINTS))
        return nullptr;
    xuiControl* hit = nullptr;
    if (pickByKind(*node, x, y, hit))
        return hit;
    return xuiPickingTraversal::visitNode(node, x, y, depth);
}

// The puzzle pieces are pictures or buttons too, so they are tested before those kinds.
bool kelPickingTraversal::pickByKind(xuiNode& node, int32_t x, int32_t y, xuiControl*& hit)
{
    if (node.isKindOf(KEL_TYPE_JIGSAWGAMEPIECE))
        hit = pickJigsawPiece(node, x, y);
    else if (node.isKindOf(KEL_TYPE_SIMONSAYSGAMEOBJECT))
        hit = pickSimonObject(node, x, y);
    else if (node.isKindOf(KEL_TYPE_FINALPUZZLEOBJECT))
        hit = pickFinalPuzzleObject(node, x, y);
    else if (xuiImage* image = xuiImage::cast(&node))
        hit = pickImage(*image, x, y);
    else if (xuiButton* button = xuiButton::cast(&node))
        hit = pickButton(*button, x, y);
    else if (xuiCheckbox* checkbox = xuiCheckbox::cast(&node))
        hit = pickCheckbox(*checkbox, x, y);
    else if (xuiSlider* slider = xuiSlider::cast(&node))
        hit = pickSlider(*slider, x, y);
    else
        return false;
    return true;
}

// ---- The tests by kind ----------------------------------------------------------------------

xuiControl* kelPickingTraversal::pickRect(xuiControl& control, int32_t x, int32_t y)
{
    return insideRect(control, x, y) ? &control : nullptr;
}

xuiControl* kelPickingTraversal::pickButton(xuiButton& button, int32_t x, int32_t y)
{
    return pickRect(button, x, y);
}

xuiControl* kelPickingTraversal::pickImage(xuiImage& image, int32_t x, int32_t y)
{
    return image.hitTest(x, y) ? &image : nullptr;
}

xuiControl* kelPickingTraversal::pickCheckbox(xuiCheckbox& checkbox, int32_t x, int32_t y)
{
    const int32_t state = checkbox.state();
    // A state outside 0..3 never hits, even inside the rectangle.
    if (!insideRect(checkbox, x, y) || state < 0 || state > 3)
        return nullptr;
    const xuiRect& r = checkbox.storedRect();
    // The offsets are taken in 64 bits, so subtracting the origin cannot overflow; the point
    // becomes relative to the box's top-left corner.
    return opaqueAt(checkbox.texture(state), int64_t{x} - r.x, int64_t{y} - r.y) ? &checkbox : nullptr;
}

xuiControl* kelPickingTraversal::pickSlider(xuiSlider& slider, int32_t x, int32_t y)
{
    if (!insideRect(slider, x, y))
        return nullptr;
    const xuiRect& r = slider.storedRect();
    const int64_t px = int64_t{x} - r.x;
    const int64_t py = int64_t{y} - r.y;
    // A point on the track picture or on the knob's normal picture hits. Both are tested at the
    // same point relative to the slider's corner.
    const bool hit = opaqueAt(slider.backTexture(), px, py) || opaqueAt(slider.texture(xuiSlider::KNOB_NORMAL), px, py);
    return hit ? &slider : nullptr;
}

xuiControl* kelPickingTraversal::pickJigsawPiece(xuiNode& piece, int32_t x, int32_t y)
{
    xuiImage* image = xuiImage::cast(&piece);
    // A jigsaw piece that is not a picture is never hit.
    return image ? pickImage(*image, x, y) : nullptr;
}

xuiControl* kelPickingTraversal::pickSimonObject(xuiNode& object, int32_t x, int32_t y)
{
    xuiControl* control = xuiControl::cast(&object);
    // Simon objects use the rectangle alone, and a node that is not a control misses.
    return control ? pickRect(*control, x, y) : nullptr;
}

xuiControl* kelPickingTraversal::pickFinalPuzzleObject(xuiNode& object, int32_t x, int32_t y)
{
    xuiImage* image = xuiImage::cast(&object);
    if (!image || !insideRect(*image, x, y))
        return nullptr;
    // An object without a picture is hit anywhere inside.
    if (!image->texture())
        return image;
    const xuiRect& r = image->storedRect();
    return opaqueAt(image->texture(), int64_t{x} - r.x, int64_t{y} - r.y) ? image : nullptr;
}

xuiControl* pickGameControl(xuiNode* root, int32_t maximumDepth, int32_t x, int32_t y)
{
    return kelPickingTraversal().pick(root, maximumDepth, x, y);
}

} // namespace kel
