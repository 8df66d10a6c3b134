#include "kelRadioButton.h"

#include "kelKinds.h"
#include "xui/game/kelTypeIds.h"
#include "xui/xuiCheckbox.h"
#include "xui/xuiXMLAttributes.h"
#include "xui/xuiXMLNodeCache.h"

namespace kel {

namespace {

bool validChoice(int index)
{
    return index >= 0 && index < kelRadioButton::kChoiceCount;
}

} // namespace

kelRadioButton::kelRadioButton() : xuiContainer(KEL_TYPE_RADIOBUTTON)
{
}

bool kelRadioButton::isKindOf(int32_t typeId) const
{
    return countsAs(*this, typeId, {XUI_TYPE_CONTROL, XUI_TYPE_CONTAINER});
}

xuiCheckbox* kelRadioButton::namedBox(int index) const
{
    return validChoice(index) ? named_[index] : nullptr;
}

void kelRadioButton::setNamedBox(int index, xuiCheckbox* box)
{
    if (validChoice(index))
        named_[index] = box;
}

xuiCheckbox* kelRadioButton::childBox(int index) const
{
    return xuiCheckbox::cast(childAt(index));
}

void kelRadioButton::setBoth(int index, int32_t state)
{
    if (xuiCheckbox* child = childBox(index))
        child->setState(state);
    if (xuiCheckbox* named = namedBox(index); named != nullptr && named != childBox(index))
        named->setState(state);
}

void kelRadioButton::setChoice(int index, bool on)
{
    if (xuiCheckbox* box = namedBox(index))
        box->setState(on ? xuiCheckbox::STATE_ON : xuiCheckbox::STATE_OFF);
}

void kelRadioButton::update(float)
{
    // A click leaves the box it switched on in the plain on state, so only that state marks a
    // new choice.
    for (int i = 0; i < childCount(); ++i) {
        const xuiCheckbox* box = childBox(i);
        if (box != nullptr && i != selected_ && box->state() == xuiCheckbox::STATE_ON) {
            setBoth(selected_, xuiCheckbox::STATE_OFF);
            selected_ = i;
            return;
        }
    }
    // The chosen box was clicked off: it goes back on. Under the pointer it is on in its
    // highlighted look, which stays.
    const xuiCheckbox* chosen = childBox(selected_);
    if (chosen == nullptr || !chosen->isChecked())
        setBoth(selected_, xuiCheckbox::STATE_ON);
}

void kelRadioButton::readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache)
{
    constexpr const char* kNames[kChoiceCount] = {"gencheck", "malecheck", "femalecheck"};
    for (int i = 0; i < kChoiceCount; ++i)
        setNamedBox(i, cache.lookupAs<xuiCheckbox>(attributes.getAttribute(kNames[i]), XUI_TYPE_CHECKBOX));
}

} // namespace kel
