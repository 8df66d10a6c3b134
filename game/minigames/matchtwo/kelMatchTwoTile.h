// A tile of match two (element "matchtwogametile"): "value" and "group" say what it pairs with,
// "image" is its face. It draws what its board tells it: its shadow, then the side it shows, a
// turning tile squeezed to its middle and widened again with the other side. A covered tile
// wears the cover of its look: at rest, under the pointer, pressed.
#pragma once

#include "kelMatchTwoPairRule.h"
#include "kelMatchTwoTurn.h"

#include "xui/game/kelTypeIds.h"
#include "xui/xuiControl.h"

#include <array>
#include <cstdint>

namespace kel {

class xuiTexture;
class xuiXMLAttributes;
class xuiXMLNodeCache;

class kelMatchTwoTile : public xuiControl {
public:
    enum Look : int32_t { LOOK_REST = 0, LOOK_HOVERED = 1, LOOK_PRESSED = 2, kLookCount };

    kelMatchTwoTile();
    ~kelMatchTwoTile() override;

    // The node as a match-two tile when it is one, else null.
    static kelMatchTwoTile* cast(xuiNode* node);
    bool isKindOf(int32_t kind) const override;
    void render(xuiRenderContext& context) override;

    // "value", "group", "image".
    void readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache);

    // ---- What the board sets ----
    void setCovers(const std::array<xuiTexture*, kLookCount>& covers, xuiTexture* shadow);
    void setLook(Look look);
    void setTurn(const kelMatchTwoTurn& turn);
    void setFace(const kelMatchTwoFace& face) { face_ = face; }
    void setImage(xuiTexture* image) { image_ = image; }

    // ---- What it is ----
    const kelMatchTwoFace& face() const { return face_; }
    xuiTexture* image() const { return image_; }
    xuiTexture* cover(Look look) const { return covers_[look]; }
    Look look() const { return look_; }
    const kelMatchTwoTurn& turn() const { return turn_; }
    // The face is what the screen shows of it now.
    bool showsFace() const { return turn_.showsFace(); }

private:
    kelMatchTwoFace face_;
    xuiTexture* image_ = nullptr;
    std::array<xuiTexture*, kLookCount> covers_{};
    xuiTexture* shadow_ = nullptr;
    Look look_ = LOOK_REST;
    kelMatchTwoTurn turn_;
};

} // namespace kel
