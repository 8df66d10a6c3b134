/*
 * Reads the board's three offset pairs from the puzzle element into its fields. The offsets are
 * only stored here; the game uses them to place pieces on screen and to cut their rectangles from
 * the picture.
 */
#include "kelJigSawGamePuzzle.h"

#include "xui/game/kelKinds.h"
#include "xui/xuiValueSyntax.h"
#include "xui/xuiXMLAttributes.h"

namespace kel {

kelJigSawGamePuzzle::kelJigSawGamePuzzle() : xuiContainer(KEL_TYPE_JIGSAWGAMEPUZZLE)
{
}

kelJigSawGamePuzzle::~kelJigSawGamePuzzle() = default;

kelJigSawGamePuzzle* kelJigSawGamePuzzle::cast(xuiNode* node)
{
    return node != nullptr && node->isKindOf(KEL_TYPE_JIGSAWGAMEPUZZLE) ? static_cast<kelJigSawGamePuzzle*>(node)
                                                                         : nullptr;
}

bool kelJigSawGamePuzzle::isKindOf(int32_t kind) const
{
    return countsAs(*this, kind, {XUI_TYPE_CONTROL, XUI_TYPE_CONTAINER});
}

void kelJigSawGamePuzzle::readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache&)
{
    // Each pair is read as two separate attributes, so one half of a pair can be given without the
    // other.
    maskOffset_ = {integerAttribute(attributes, "maskxoff"), integerAttribute(attributes, "maskyoff")};
    boardOffset_ = {integerAttribute(attributes, "xoff"), integerAttribute(attributes, "yoff")};
    originOffset_ = {integerAttribute(attributes, "originxoff"), integerAttribute(attributes, "originyoff")};
}

} // namespace kel
