// A control that fills its rectangle with one colour.
#pragma once

#include "xuiControl.h"

namespace kel {

class xuiXMLAttributes;
class xuiXMLNodeCache;

class xuiFrame : public xuiControl {
public:
    explicit xuiFrame(int32_t typeId = XUI_TYPE_FRAME);

    void render(xuiRenderContext& context) override;

    // The "frame" element: "color". Clears the events flag: frames take no input.
    void readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache);

    void setColor(int32_t red, int32_t green, int32_t blue);
    void setAlpha(int32_t alpha);

    int32_t red() const { return red_; }
    int32_t green() const { return green_; }
    int32_t blue() const { return blue_; }
    int32_t alpha() const { return alpha_; }

private:
    int32_t red_ = 0;
    int32_t green_ = 0;
    int32_t blue_ = 0;
    int32_t alpha_ = 255;
};

} // namespace kel
