/*
 * Holds one reference on a graphics-library texture. load and setHandle both drop the old handle
 * through release, which decrements its count and then passes it to gfSDLFreeTexture.
 */
#include "xuiTexture.h"

#include "platform/gfLibrary.h"
#include "xui/xuiXMLAttributes.h"

#include <cmath>

namespace kel {

xuiTexture::xuiTexture() : xuiResource(XUI_TYPE_TEXTURE)
{
}

xuiTexture::xuiTexture(GfTexture* handle) : xuiTexture()
{
    setHandle(handle);
}

xuiTexture::~xuiTexture()
{
    release();
}

void xuiTexture::load(const std::string& path)
{
    release();
    // A loaded picture comes with the one reference this node holds.
    handle_ = gfSDLLoadTexture(path.c_str());
}

void xuiTexture::readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache&)
{
    if (attributes.hasAttribute("uri"))
        load(attributes.getAttribute("uri"));
}

void xuiTexture::setHandle(GfTexture* handle)
{
    // The new handle is referenced before the old one is released, so setting the handle already
    // held keeps it alive.
    if (handle)
        ++handle->refCount;
    release();
    handle_ = handle;
}

void xuiTexture::release()
{
    if (!handle_)
        return;
    --handle_->refCount;
    gfSDLFreeTexture(handle_);
    handle_ = nullptr;
}

void xuiTexture::setDrawAlpha(float alpha)
{
    if (!handle_)
        return;
    // Alpha 0.5 gives floor(127.5) = 127; values above 1 clamp to 255 and negatives clamp to 0.
    const float scaled = std::floor(alpha * 255.0f);
    handle_->alpha = static_cast<uint8_t>(scaled < 0.0f ? 0.0f : (scaled > 255.0f ? 255.0f : scaled));
}

} // namespace kel
