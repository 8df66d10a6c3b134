/*
 * Describes one piece kind read from markup: readAttributes resolves three textures by name
 * through the node cache and reads the frame size, frame duration and drawing offset, which
 * kelMatchThreeGameItem::makeOf later copies into each piece. The kind number is not stored but
 * worked out from the id each time it is asked for.
 */
#include "kelMatchThreeGameItemType.h"

#include "xui/game/kelKinds.h"
#include "xui/xuiTexture.h"
#include "xui/xuiValueSyntax.h"
#include "xui/xuiXMLAttributes.h"
#include "xui/xuiXMLNodeCache.h"

namespace kel {

kelMatchThreeGameItemType::kelMatchThreeGameItemType() : xuiControl(KEL_TYPE_MATCHTHREEGAMEITEMTYPE)
{
}

kelMatchThreeGameItemType::~kelMatchThreeGameItemType() = default;

kelMatchThreeGameItemType* kelMatchThreeGameItemType::cast(xuiNode* node)
{
    return node && node->isKindOf(KEL_TYPE_MATCHTHREEGAMEITEMTYPE) ? static_cast<kelMatchThreeGameItemType*>(node)
                                                                    : nullptr;
}

bool kelMatchThreeGameItemType::isKindOf(int32_t kind) const
{
    return kind == KEL_TYPE_MATCHTHREEGAMEITEMTYPE || countsAs(*this, kind, {XUI_TYPE_CONTROL});
}

void kelMatchThreeGameItemType::readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache)
{
    // A null lookup leaves that look null, and complete() then reports the type as unusable.
    normal_ = cache.lookupAs<xuiTexture>(attributes.getAttribute("statictex"), XUI_TYPE_TEXTURE);
    hover_ = cache.lookupAs<xuiTexture>(attributes.getAttribute("animatedtex"), XUI_TYPE_TEXTURE);
    bomb_ = cache.lookupAs<xuiTexture>(attributes.getAttribute("bombtex"), XUI_TYPE_TEXTURE);
    frameWidth_ = integerAttribute(attributes, "framew");
    frameHeight_ = integerAttribute(attributes, "frameh");
    frameSeconds_ = decimalAttribute(attributes, "framedur");
    offsetX_ = integerAttribute(attributes, "ox");
    offsetY_ = integerAttribute(attributes, "oy");
}

int32_t kelMatchThreeGameItemType::kindFromId(std::string_view id)
{
    constexpr std::string_view prefix = "item";
    // Only ids of exactly "item" plus one character pass; "item10" is too long and gives 0.
    if (id.size() != prefix.size() + 1 || !id.starts_with(prefix))
        return 0;
    const char digit = id.back();
    // Digits 0 to kMaxKind-1 map to kinds 1 to kMaxKind, e.g. "item3" gives 4, keeping 0 for no
    // kind; "items" fails the range test and gives 0.
    return digit >= '0' && digit < '0' + kMaxKind ? digit - '0' + 1 : 0;
}

} // namespace kel
