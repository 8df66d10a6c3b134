/*
 * The base of both tile puzzles' boards. It reads the grid size and the companions' offset, and
 * finds by id the parts the game fills. part and imagesOf search everywhere below the board, but
 * mark searches only below its first child.
 */
#include "kelTileBoard.h"

#include "xui/game/kelKinds.h"
#include "xui/game/kelTypeIds.h"
#include "xui/xuiImage.h"
#include "xui/xuiNodeSearch.h"
#include "xui/xuiValueSyntax.h"
#include "xui/xuiXMLAttributes.h"

namespace kel {

kelTileBoard::kelTileBoard(int32_t typeId) : xuiContainer(typeId)
{
}

kelTileBoard::~kelTileBoard() = default;

kelTileBoard* kelTileBoard::cast(xuiNode* node)
{
    if (node == nullptr)
        return nullptr;
    // Accepts either subclass's kind; a new board kind must be added here too.
    const bool board = node->isKindOf(KEL_TYPE_TILEGAMEOBJECTS) || node->isKindOf(KEL_TYPE_TILEROTGAMEOBJECTS);
    return board ? static_cast<kelTileBoard*>(node) : nullptr;
}

bool kelTileBoard::isKindOf(int32_t kind) const
{
    return countsAs(*this, kind, {XUI_TYPE_CONTROL, XUI_TYPE_CONTAINER});
}

void kelTileBoard::readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache&)
{
    rows_ = integerAttribute(attributes, "rows");
    columns_ = integerAttribute(attributes, "columns");
    offset_ = {integerAttribute(attributes, "ox"), integerAttribute(attributes, "oy")};
}

xuiContainer* kelTileBoard::part(const char* id)
{
    return xuiContainer::cast(findNodeById(this, id, XUI_TYPE_CONTAINER));
}

xuiImage* kelTileBoard::mark(const char* id)
{
    // A board with no children has no marks and gives null.
    xuiNode* first = childAt(0);
    return first ? xuiImage::cast(findNodeById(first, id, XUI_TYPE_IMAGE)) : nullptr;
}

std::vector<xuiImage*> kelTileBoard::imagesOf(const char* id)
{
    std::vector<xuiImage*> images;
    const xuiContainer* container = part(id);
    // A missing container gives an empty list. Non-image children are skipped, so the indices
    // count images only, and the game pairs those indices with cells.
    for (int i = 0; container && i < container->childCount(); ++i) {
        if (xuiImage* image = xuiImage::cast(container->childAt(i)))
            images.push_back(image);
    }
    return images;
}

} // namespace kel
