// One tile of a tile puzzle: an image holding its own piece of the level's picture, the cell it
// belongs in (its home), and the overlay and shadow images of the cell it was dealt to, which go
// where it goes. A locked tile is home for good: it, its overlay and its shadow are hidden and the
// picture beneath shows through.
#pragma once

#include "xui/xuiImage.h"

#include <cstdint>
#include <memory>

namespace kel {

class xuiTexture;

class kelTilePiece : public xuiImage {
public:
    ~kelTilePiece() override;

    // The node as a tile of either puzzle when it is one, else null.
    static kelTilePiece* cast(xuiNode* node);

    // Holds picture as its own texture.
    void takePicture(std::unique_ptr<xuiTexture> picture);

    int32_t home() const { return home_; }
    void setHome(int32_t home) { home_ = home; }
    bool locked() const { return locked_; }
    // Locks the tile and hides it with its overlay and shadow.
    void lock();

    void attach(xuiImage* overlay, xuiImage* shadow, xuiPoint overlayOffset);
    xuiImage* overlay() const { return overlay_; }
    xuiImage* shadow() const { return shadow_; }
    // Places the tile with its top-left corner at a screen point, its overlay and shadow at the
    // same point moved by the overlay offset.
    void placeOnScreen(xuiPoint at);
    // The overlay and shadow stand where the tile's top-left corner stands now.
    void placeCompanions();
    // Hides or shows the tile with its overlay and shadow.
    void setShownWithCompanions(bool shown);
    // The tile's top-left corner on the screen.
    xuiPoint screenPosition();

protected:
    explicit kelTilePiece(int32_t typeId);

private:
    std::unique_ptr<xuiTexture> picture_;
    xuiImage* overlay_ = nullptr;
    xuiImage* shadow_ = nullptr;
    xuiPoint overlayOffset_;
    int32_t home_ = 0;
    bool locked_ = false;
};

// Places a control with its top-left corner at a screen point, whatever container holds it.
void placeOnScreen(xuiControl* control, xuiPoint at);

} // namespace kel
