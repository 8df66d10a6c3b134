// The jigsaw's tray (element "jswgamescrollbox"): a column at the side of the board holding the
// pieces still to be placed, a few at a time, scaled down when they would not fit a slot, with
// two scroll buttons ("arrowup", "arrowdown") that are greyed out at either end. The tray keeps
// only pieces; a piece taken out goes back to the container it was loaded in.
#pragma once

#include "kelJigSawRules.h"

#include "xui/game/kelTypeIds.h"
#include "xui/xuiContainer.h"

#include <cstdint>
#include <vector>

namespace kel {

class kelJigSawGamePiece;
class xuiButton;
class xuiXMLAttributes;
class xuiXMLNodeCache;

class kelJigSawGameScrollBox : public xuiContainer {
public:
    static constexpr int32_t kDefaultCapacity = 4;

    kelJigSawGameScrollBox();
    ~kelJigSawGameScrollBox() override;

    static kelJigSawGameScrollBox* cast(xuiNode* node);
    bool isKindOf(int32_t kind) const override;

    // "arrowup", "arrowdown" (buttons).
    void readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache);

    // ---- Filling and emptying ----
    // Hidden, marked in the tray, at index among the tray's pieces (at the end when the tray has
    // fewer pieces by now); the view moves to show it when show is set.
    void insert(kelJigSawGamePiece& piece, int32_t index, bool show);
    // Out of the tray, back at its home container and index, shown at full size.
    void takeOut(kelJigSawGamePiece& piece);
    // Every piece back to its home container, the view at the top, the scale 1 again.
    void empty();

    // ---- The view ----
    void setCapacity(int32_t capacity) { capacity_ = capacity; }
    // The tray's scale shrinks (never grows) until every piece fits a slot.
    void fitScale();
    // Shows the pieces in view in their slots, hides the others, greys the buttons at the ends.
    void layout();
    void scrollUp();
    void scrollDown();

    // ---- What it holds ----
    std::vector<kelJigSawGamePiece*> pieces() const;
    int32_t pieceCount() const;
    int32_t indexOf(const kelJigSawGamePiece& piece) const;
    const std::vector<kelJigSawGamePiece*>& visible() const { return visible_; }
    const jigsaw::kelTrayView& view() const { return view_; }
    int32_t capacity() const { return capacity_; }
    float scale() const { return scale_; }
    xuiButton* upButton() const { return up_; }
    xuiButton* downButton() const { return down_; }

private:
    void placeVisible();
    void updateButtons();

    xuiButton* up_ = nullptr;
    xuiButton* down_ = nullptr;
    std::vector<kelJigSawGamePiece*> visible_;
    jigsaw::kelTrayView view_;
    int32_t capacity_ = kDefaultCapacity;
    float scale_ = 1.0f;
};

} // namespace kel
