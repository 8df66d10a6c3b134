// The mouse pointer: one of three hardware shapes chosen by name ("arrow", "hand", "ibeam"),
// and optionally a picture the engine draws itself at the pointer (a software shape), kept
// under the mouse every frame and redrawn through the paint rectangles.
#pragma once

#include "xuiControl.h"
#include "xuiHardwareCursors.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kel {

class xuiTexture;
class xuiXMLAttributes;
class xuiXMLNodeCache;

struct xuiSoftwareCursorShape {
    std::string name;
    xuiTexture* texture = nullptr; // not owned
    int32_t hotX = 0;
    int32_t hotY = 0;
};

class xuiCursor : public xuiControl {
public:
    // Makes the three hardware cursors (none while the graphics library is not loaded).
    explicit xuiCursor(int32_t typeId = XUI_TYPE_CURSOR);
    ~xuiCursor() override;

    // The node as a cursor when it counts as one, else null.
    static xuiCursor* cast(xuiNode* node);

    // Follows the mouse with the current software shape's hot spot on it and asks to be redrawn.
    void update(float dt) override;
    // Draws the current software shape, if it has a picture, unclipped by the dirty region.
    void render(xuiRenderContext& context) override;

    // The "cursor" element: "shape" selects a hardware shape.
    void readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache);

    // "hand" and "ibeam" select those shapes, any other name the arrow.
    void setHardwareCursor(const std::string& name);
    void addShape(xuiTexture* texture, const std::string& name, int32_t hotX, int32_t hotY);

    // The mouse in screen coordinates; (0, 0) while the graphics library is not loaded.
    static xuiPoint getMousePosition();

    const std::string& hardwareCursorName() const { return hardwareName_; }
    GfCursor* hardwareCursor(xuiHardwareCursor shape) const;
    const std::vector<xuiSoftwareCursorShape>& shapes() const { return shapes_; }
    int32_t currentShapeIndex() const { return currentShape_; }
    // Null when the index names no shape.
    const xuiSoftwareCursorShape* currentShape() const;

private:
    std::vector<xuiSoftwareCursorShape> shapes_;
    int32_t currentShape_ = 0;
    std::string hardwareName_;
    std::array<GfCursor*, 3> hardware_{};
};

} // namespace kel
