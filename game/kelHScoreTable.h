// The high-score table: its row children (kelHScoreRow, highest score first) are shown ten at a
// time, stacked at the row height, with two scroll arrows that grey out at the ends. The table
// shows a list of kelHighScoreRow values that its data model keeps in order (showRows); rows
// written in a document under it are read as its children as well. Each text column is drawn
// after a template label that gives its place and alignment; the rank column appears only once
// the application has linked the map to the table.
#pragma once

#include "kelHighScoreRow.h"

#include "xui/game/kelTypeIds.h"
#include "xui/xuiContainer.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kel {

class kelHScoreRow;
class xuiButton;
class xuiFont;
class xuiImage;
class xuiLabel;
class xuiTexture;
class xuiXMLAttributes;
class xuiXMLNodeCache;

class kelHScoreTable : public xuiContainer {
public:
    enum Column : int32_t {
        COLUMN_NAME,
        COLUMN_SCORE,
        COLUMN_RANK,
        COLUMN_TIME,
        COLUMN_SPECIAL_ITEM1,
        COLUMN_SPECIAL_ITEM2,
        COLUMN_HIDDEN_ITEM,
        kColumnCount,
    };
    static constexpr int32_t kVisibleRows = 10;

    kelHScoreTable();

    // The node as a high-score table when it is one, else null.
    static kelHScoreTable* cast(xuiNode* node);

    bool isKindOf(int32_t kind) const override;

    // "rowheight", "string" (the collectible columns' format: count, then maximum), "font",
    // "maleic", "femaleic", "genic", the templates "labelname", "labelscore", "labelrank",
    // "labeltime", "labelspecialitem1", "labelspecialitem2", "labelhiddenitem", "imagegender",
    // "uparrowbutton" and "downarrowbutton". Each reference is taken only when it names a node of
    // its kind.
    void readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache);

    // Replaces the row children with one row per entry, in order, then lays them out (scroll(0)).
    void showRows(const std::vector<kelHighScoreRow>& rows);
    // Moves the first shown row by delta (kept within the rows) and lays the rows out again.
    void scroll(int32_t delta);
    // Without more rows than fit, both arrows are hidden and disabled; else each is enabled
    // while there is something to scroll to in its direction.
    void updateArrows();
    // Every row draws with font; null keeps the rows' fonts.
    void setFont(xuiFont* font);
    // Called by the application when it links the map; null unlinks it.
    void setMap(xuiNode* map);
    // Numbers as the player reads them (thousands separators); plain digits when unset.
    void setFormatNumber(std::function<std::string(int32_t)> format);

    void setRowHeight(int32_t height) { rowHeight_ = height; }
    void setItemFormat(std::string format) { itemFormat_ = std::move(format); }
    void setColumn(Column column, xuiLabel* templateLabel);
    void setGenderColumn(xuiImage* image, xuiTexture* male, xuiTexture* female, xuiTexture* generic);
    void setArrows(xuiButton* up, xuiButton* down);

    // The row children in display order.
    std::vector<kelHScoreRow*> rows() const;
    int32_t rowCount() const;
    int32_t firstRow() const { return firstRow_; }
    int32_t rowHeight() const { return rowHeight_; }
    const std::string& itemFormat() const { return itemFormat_; }
    xuiFont* font() const { return font_; }
    xuiNode* map() const { return map_; }
    std::string numberText(int32_t value) const;
    // Null for a column without a template.
    xuiLabel* column(Column which) const;
    // Gives the gender icons' x.
    xuiImage* genderImage() const { return genderImage_; }
    // The male icon for 1, the female one for 2, the generic one for anything else.
    xuiTexture* genderIcon(int32_t gender) const;
    xuiButton* upArrow() const { return upArrow_; }
    xuiButton* downArrow() const { return downArrow_; }

private:
    void layOut(const std::vector<kelHScoreRow*>& rows);

    int32_t rowHeight_ = 0;
    std::string itemFormat_;
    xuiFont* font_ = nullptr;
    std::array<xuiLabel*, kColumnCount> columns_{};
    xuiImage* genderImage_ = nullptr;
    xuiTexture* maleIcon_ = nullptr;
    xuiTexture* femaleIcon_ = nullptr;
    xuiTexture* genericIcon_ = nullptr;
    xuiButton* upArrow_ = nullptr;
    xuiButton* downArrow_ = nullptr;
    std::function<std::string(int32_t)> formatNumber_;
    int32_t firstRow_ = 0;
    xuiNode* map_ = nullptr;
};

} // namespace kel
