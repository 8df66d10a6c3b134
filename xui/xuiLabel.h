// A control that draws a caption with a font, aligned in its rectangle, with an alpha and a fade.
// The caption may hold the line-break escapes (see xuiCaption.h).
#pragma once

#include "xuiControl.h"

#include <string>

namespace kel {

class xuiFont;
class xuiXMLAttributes;
class xuiXMLNodeCache;

class xuiLabel : public xuiControl {
public:
    explicit xuiLabel(int32_t typeId = XUI_TYPE_LABEL);

    // The node as a label when it counts as one, else null.
    static xuiLabel* cast(xuiNode* node);

    void update(float dt) override;
    void render(xuiRenderContext& context) override;

    // The "label" element: "caption", "font", "halign", "valign", "textalpha" (a transparency).
    // Clears the events flag. A label read from a document without "valign" is top-aligned.
    void readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache);

    // caption is UTF-8.
    void setCaption(const std::string& caption);
    void setFont(xuiFont* font);
    void setHAlign(int32_t align);
    void setVAlign(int32_t align);
    void setAlpha(float alpha);
    // Moves the alpha to target at a steady rate over duration, after delay.
    void fadeTo(float target, float duration, float delay);

    const std::string& caption() const { return caption_; }
    xuiFont* font() const { return font_; }
    int32_t hAlign() const { return hAlign_; }
    int32_t vAlign() const { return vAlign_; }
    float alpha() const { return alpha_; }
    float fadeTarget() const { return fadeTarget_; }
    bool fadeFinished() const { return fadeFinished_; }

private:
    std::string caption_;
    std::u32string characters_; // the caption decoded, as drawing takes it
    xuiFont* font_ = nullptr;
    int32_t hAlign_ = 0;
    int32_t vAlign_ = 1;
    float alpha_ = 1.0f;
    float fadeTarget_ = 1.0f;
    float fadeDuration_ = 0.0f;
    float fadeDelay_ = 0.0f;
    float fadeElapsed_ = 0.0f;
    bool fadeFinished_ = true;
};

} // namespace kel
