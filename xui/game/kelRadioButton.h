// Three check boxes (the gender choice) that behave as radio buttons: the group settles at each
// update, so exactly one box is on and clicking the box that is on leaves it on. The boxes are the
// group's children in the order gencheck, malecheck, femalecheck; child i and named box i are the
// same box.
#pragma once

#include "xui/xuiContainer.h"

#include <array>
#include <cstdint>

namespace kel {

class xuiCheckbox;
class xuiXMLAttributes;
class xuiXMLNodeCache;

class kelRadioButton : public xuiContainer {
public:
    static constexpr int kChoiceCount = 3;

    kelRadioButton();

    bool isKindOf(int32_t typeId) const override;
    void update(float dt) override;

    // "gencheck", "malecheck", "femalecheck"; read once every id of the document is known.
    void readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache);

    // index 0..2 (others are ignored): the named box on or off; the group settles the others at
    // its next update.
    void setChoice(int index, bool on);
    void setNamedBox(int index, xuiCheckbox* box);

    int32_t selectedIndex() const { return selected_; }
    xuiCheckbox* namedBox(int index) const;

private:
    xuiCheckbox* childBox(int index) const;
    void setBoth(int index, int32_t state);

    std::array<xuiCheckbox*, kChoiceCount> named_{};
    int32_t selected_ = 0;
};

} // namespace kel
