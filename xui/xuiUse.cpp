#include "xuiUse.h"

namespace kel {

xuiUse::xuiUse(int32_t typeId) : xuiControl(typeId) {}

xuiRect xuiUse::getRect(bool absolute)
{
    return target_ != nullptr ? target_->getRect(absolute) : xuiRect{};
}

bool xuiUse::setTarget(xuiControl* target)
{
    for (xuiControl* next = target; next != nullptr;) {
        if (isSelfOrAncestor(next)) {
            return false;
        }
        next = next->isKindOf(XUI_TYPE_USE) ? static_cast<xuiUse*>(next)->target_ : nullptr;
    }
    target_ = target;
    return true;
}

} // namespace kel
