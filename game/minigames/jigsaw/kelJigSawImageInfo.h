// One piece's shape (element "jswimageinfo"): the mask the piece is cut with (its size is the
// piece's size), the relief laid over it, where the piece lies in the picture and the margins it
// keeps in a tray slot. Kept in the level document's "imageinfos" and named by the pieces.
#pragma once

#include "xui/game/kelTypeIds.h"
#include "xui/xuiResource.h"

#include <array>
#include <cstdint>

namespace kel {

class xuiTexture;
class xuiXMLAttributes;
class xuiXMLNodeCache;

class kelJigSawImageInfo : public xuiResource {
public:
    // left, top, right, bottom
    using Margins = std::array<int32_t, 4>;

    kelJigSawImageInfo();
    ~kelJigSawImageInfo() override;

    static kelJigSawImageInfo* cast(xuiNode* node);
    bool isKindOf(int32_t kind) const override;

    // "alpha", "emboss", "highlight" (textures), "x", "y", "margin" (four integers, else none),
    // "isfixed".
    void readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache);

    xuiTexture* mask() const { return mask_; }
    xuiTexture* relief() const { return relief_; }
    xuiTexture* highlight() const { return highlight_; }
    int32_t x() const { return x_; }
    int32_t y() const { return y_; }
    const Margins& margins() const { return margins_; }
    bool fixed() const { return fixed_; }

    void setMask(xuiTexture* mask) { mask_ = mask; }
    void setPlace(int32_t x, int32_t y) { x_ = x, y_ = y; }

private:
    xuiTexture* mask_ = nullptr;
    xuiTexture* relief_ = nullptr;
    xuiTexture* highlight_ = nullptr;
    int32_t x_ = 0;
    int32_t y_ = 0;
    Margins margins_{};
    bool fixed_ = false;
};

} // namespace kel
