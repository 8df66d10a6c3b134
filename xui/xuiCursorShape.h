// A software pointer picture declared in a document ("cursorshape"): a name, a texture and the
// hot spot inside it. Reading it registers a copy with the cursor read before it in the same
// document; the node itself is not needed afterwards.
#pragma once

#include "xuiNode.h"

#include <cstdint>
#include <string>

namespace kel {

class xuiCursor;
class xuiTexture;
class xuiXMLAttributes;
class xuiXMLNodeCache;

class xuiCursorShape : public xuiNode {
public:
    explicit xuiCursorShape(int32_t typeId = XUI_TYPE_CURSORSHAPE);

    // The node as a cursor shape when it counts as one, else null.
    static xuiCursorShape* cast(xuiNode* node);

    // "name", "tex", "hotspotx", "hotspoty"; then the registration.
    void readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache);

    // The last cursor that comes before this node in document order (containers and groups
    // entered, each node before its children): the cursor whose attributes were read before
    // this shape's. Null when there is none.
    xuiCursor* findPrecedingCursor();

    const std::string& name() const { return name_; }
    xuiTexture* texture() const { return texture_; }
    int32_t hotX() const { return hotX_; }
    int32_t hotY() const { return hotY_; }

private:
    std::string name_;
    xuiTexture* texture_ = nullptr;
    int32_t hotX_ = 0;
    int32_t hotY_ = 0;
};

} // namespace kel
