// The scrolling player list: rows 28 pixels high, each an item with a text, a value, a highlight
// and a gender icon. Row 0 is the "new player" row (text further left, never an icon). The scroll
// offset is in pixels: the first visible row is offset / 28, shifted up by offset % 28.
//
// The owner hears of every move of the selection (the selection handler) and of a click on row 0
// (the new-player handler).
#pragma once

#include "xui/xuiControl.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kel {

class kelOwner;
class xuiFont;
class xuiTexture;
class xuiXMLAttributes;
class xuiXMLNodeCache;

struct kelListItem {
    std::string text; // UTF-8
    int32_t value = 0;
    bool highlighted = false;
    int32_t icon = 0; // 0 generic, 1 male, 2 female
};

class kelListBox : public xuiControl {
public:
    enum Move : int32_t { MOVE_NONE = 0, MOVE_UP = 2, MOVE_DOWN = 3 };
    static constexpr int32_t kRowHeight = 28;
    static constexpr int kIconCount = 3;

    kelListBox();

    bool isKindOf(int32_t typeId) const override;
    void render(xuiRenderContext& context) override;
    bool handleEvent(const xuiEvent& event) override;

    // "font", "highlight", "generic", "male", "female", "offset", "downarrow", "uparrow"; read
    // once every id of the document is known.
    void readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache);

    void addItem(const std::string& text, int32_t value, int32_t icon);
    // An index outside the items is ignored.
    void removeItem(int index);
    // The first item whose text is exactly text, or -1.
    int indexOf(const std::string& text) const;
    int32_t selectedIndex() const { return selected_; }
    // Empty when nothing is selected.
    std::string selectedText() const;
    void setItemHighlighted(int index, bool on);
    // direction MOVE_UP or MOVE_DOWN: as the arrow keys do.
    void moveSelection(int32_t direction);
    // Selects the row and scrolls it into view, as if it had been reached with the down key from
    // the top; an index outside the items changes nothing.
    void selectIndex(int index);
    // x and y in the parent container's coordinates.
    void clickAt(int32_t x, int32_t y);

    void setScrollOffset(int32_t pixels);
    void setFont(xuiFont* font);
    void setOwner(kelOwner* owner) { owner_ = owner; }
    void setHighlightTexture(xuiTexture* texture) { highlight_ = texture; }
    // Indexes outside 0..2 are ignored.
    void setIconTexture(int icon, xuiTexture* texture);

    const std::vector<kelListItem>& items() const { return items_; }
    int32_t scrollOffset() const { return scrollOffset_; }
    int32_t moveState() const { return move_; }
    int32_t focus() const { return focus_; }
    xuiFont* font() const { return font_; }
    xuiTexture* highlightTexture() const { return highlight_; }
    xuiTexture* iconTexture(int icon) const;
    xuiNode* downArrow() const { return downArrow_; }
    xuiNode* upArrow() const { return upArrow_; }
    kelOwner* owner() const { return owner_; }

private:
    int count() const { return static_cast<int>(items_.size()); }
    int firstVisibleRow() const { return scrollOffset_ / kRowHeight; }
    int32_t rowShift() const { return scrollOffset_ % kRowHeight; }
    // Where the rows end: four pixels above the bottom edge.
    int64_t rowLimit(const xuiRect& r) const { return r.bottom() - 4; }
    bool handleKey(const xuiEvent& event);
    void applyMove();
    void clampScroll();
    void highlightOnly(int index);
    void notifySelection();
    void drawRow(xuiRenderContext& context, const xuiRect& r, int row, int64_t top, int64_t bandHeight);

    int32_t move_ = MOVE_NONE;
    int32_t focus_ = 1;
    xuiFont* font_ = nullptr;
    int32_t scrollOffset_ = 0;
    int32_t selected_ = -1;
    std::vector<kelListItem> items_;
    kelOwner* owner_ = nullptr;
    xuiTexture* highlight_ = nullptr;
    std::array<xuiTexture*, kIconCount> icons_{};
    xuiNode* downArrow_ = nullptr;
    xuiNode* upArrow_ = nullptr;
};

} // namespace kel
