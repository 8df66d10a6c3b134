// The frame behind every dialog, drawn from nine pictures: four corners drawn whole, four edges
// and the middle tiled. The frame overhangs the control by 9 pixels on the left and 4 at the
// top, where the pictures' shadows lie. Without all nine pictures nothing is drawn.
#pragma once

#include "xui/game/kelTypeIds.h"
#include "xui/xuiControl.h"

#include <array>

namespace kel {

class xuiTexture;
class xuiXMLAttributes;
class xuiXMLNodeCache;

class kelDialogImage : public xuiControl {
public:
    enum Piece {
        TOP_LEFT,
        TOP,
        TOP_RIGHT,
        LEFT,
        MIDDLE,
        RIGHT,
        BOTTOM_LEFT,
        BOTTOM,
        BOTTOM_RIGHT,
        kPieceCount,
    };
    static constexpr int32_t kOverhangLeft = 9;
    static constexpr int32_t kOverhangTop = 4;
    static constexpr int32_t kOverhangRight = 8;

    kelDialogImage();

    // The node as a dialog frame when it is one, else null.
    static kelDialogImage* cast(xuiNode* node);

    bool isKindOf(int32_t kind) const override;
    void render(xuiRenderContext& context) override;

    // No attributes: the pictures come from the same load under the fixed ids "ha_diag_tleft",
    // "ha_diag_tmid", "ha_diag_tright", "ha_diag_left", "ha_diag_mid", "ha_diag_right",
    // "ha_diag_bleft", "ha_diag_bmid" and "ha_diag_bright".
    void readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache);

    void setPiece(int piece, xuiTexture* texture);
    xuiTexture* piece(int piece) const;

private:
    bool complete() const;

    std::array<xuiTexture*, kPieceCount> pieces_{};
};

} // namespace kel
