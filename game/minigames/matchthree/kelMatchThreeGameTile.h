// One cell of the match-three board (element "matchthreegametile"): it draws its background,
// uncleared ("normal" under the "clearedover" overlay) or cleared ("cleared"), fading the
// overlay away while it clears; it holds the piece standing on it and the piece's power-up,
// shown as an animated mark above it.
#pragma once

#include "kelMatchThreeRules.h"

#include "xui/game/kelTypeIds.h"
#include "xui/xuiControl.h"

#include <cstdint>

namespace kel {

class kelMatchThreeGameItem;
class xuiContainer;
class xuiImage;
class xuiTexture;

// How a cell's background looks.
struct kelMatchThreeCellLook {
    xuiTexture* normal = nullptr;
    xuiTexture* cleared = nullptr;
    xuiTexture* clearedOver = nullptr;
    // The power-up marks' frame strips, by PowerUp (vertical, horizontal, cross).
    xuiTexture* powerUps[3] = {};
    int32_t powerUpWidth = 0;
    int32_t powerUpHeight = 0;
};

class kelMatchThreeGameTile : public xuiControl {
public:
    enum Background : int32_t { BACKGROUND_UNCLEARED = 0, BACKGROUND_CLEARING = 1, BACKGROUND_CLEARED = 3 };
    static constexpr float kClearSeconds = 1.15f;
    static constexpr float kPowerUpFrameSeconds = 0.07f;

    kelMatchThreeGameTile();
    ~kelMatchThreeGameTile() override;

    static kelMatchThreeGameTile* cast(xuiNode* node);
    bool isKindOf(int32_t kind) const override;
    void update(float dt) override;
    void render(xuiRenderContext& context) override;

    // Placed on the board at cell, with its looks; marks go into marks.
    void place(matchthree::Cell cell, const kelMatchThreeCellLook& look, xuiContainer* marks, xuiImage* shadow);
    matchthree::Cell cell() const { return cell_; }

    // ---- Background ----
    Background background() const { return background_; }
    bool cleared() const { return background_ != BACKGROUND_UNCLEARED; }
    // Starts the overlay's fade over seconds; a cleared cell stays cleared.
    void clear(float seconds = kClearSeconds);
    float overlayAlpha() const { return overlayAlpha_; }

    // ---- Piece and power-up ----
    kelMatchThreeGameItem* piece() const { return piece_; }
    void setPiece(kelMatchThreeGameItem* piece) { piece_ = piece; }
    matchthree::PowerUp powerUp() const { return powerUp_; }
    bool hasPowerUp() const { return powerUp_ != matchthree::PowerUp::None; }
    void setPowerUp(matchthree::PowerUp powerUp);
    void removePowerUp() { setPowerUp(matchthree::PowerUp::None); }
    // The mark (created on first use), for hiding with the board.
    xuiImage* powerUpMark() const { return mark_; }
    xuiImage* shadow() const { return shadow_; }

private:
    void showMark();

    matchthree::Cell cell_;
    kelMatchThreeCellLook look_;
    xuiContainer* marks_ = nullptr;
    xuiImage* mark_ = nullptr;
    xuiImage* shadow_ = nullptr;
    kelMatchThreeGameItem* piece_ = nullptr;
    matchthree::PowerUp powerUp_ = matchthree::PowerUp::None;
    Background background_ = BACKGROUND_UNCLEARED;
    float overlayAlpha_ = 1.0f;
    float fadeSeconds_ = kClearSeconds;
};

} // namespace kel
