// A picture owned by the graphics library, kept by a node: loaded from a file ("texture" element,
// attribute "uri") or wrapped around a handle made elsewhere (the screen, snapshots, transformed
// copies). The node holds one reference on the handle.
#pragma once

#include "platform/gf/gfTypes.h"
#include "xui/xuiResource.h"

#include <string>

namespace kel {

class xuiXMLAttributes;
class xuiXMLNodeCache;

class xuiTexture : public xuiResource {
public:
    xuiTexture();
    // Wraps handle (which may be null), adding one reference.
    explicit xuiTexture(GfTexture* handle);
    ~xuiTexture() override;

    // Loads the picture at path through the file systems; a picture that cannot be loaded leaves
    // the node without a handle. Replaces any handle held before.
    void load(const std::string& path);
    // "uri": the picture to load; read in the first attribute pass.
    void readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache);
    // Holds handle instead of the one held before, adding one reference.
    void setHandle(GfTexture* handle);

    GfTexture* handle() const { return handle_; }
    bool hasPixels() const { return handle_ && handle_->pixels && handle_->width > 0 && handle_->height > 0; }
    int32_t width() const { return handle_ ? handle_->width : 0; }
    int32_t height() const { return handle_ ? handle_->height : 0; }

    // The alpha every later draw of this picture uses: round-down(alpha x 255), clamped.
    void setDrawAlpha(float alpha);

private:
    void release();

    GfTexture* handle_ = nullptr;
};

} // namespace kel
