// One row of the high-score table: a kelHighScoreRow drawn in the table's columns. The row owns
// one label and draws every text column with it, the label taking the column's place, size and
// alignment from the table's template label for that column; the gender icon is drawn beside
// them. A row that is not in a high-score table draws nothing.
#pragma once

#include "kelHighScoreRow.h"

#include "xui/game/kelTypeIds.h"
#include "xui/xuiControl.h"

#include <memory>
#include <string>
#include <vector>

namespace kel {

class kelHScoreTable;
class xuiFont;
class xuiLabel;
class xuiTexture;
class xuiXMLAttributes;
class xuiXMLNodeCache;

// One text column of a row as it is drawn: the template label it takes its place from, and its text.
struct kelHScoreCell {
    const xuiLabel* column = nullptr;
    std::string text;
};

class kelHScoreRow : public xuiControl {
public:
    kelHScoreRow();
    explicit kelHScoreRow(const kelHighScoreRow& data);
    ~kelHScoreRow() override;

    // The node as a high-score row when it is one, else null.
    static kelHScoreRow* cast(xuiNode* node);

    bool isKindOf(int32_t kind) const override;
    void render(xuiRenderContext& context) override;

    // "name" (as written, never through the string table), "score", "rank", "specialitem1",
    // "specialitem2", "hiddenitem", "maxspecialitem1", "gamesplayed", "time" and "gender".
    void readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache);

    // The text columns in drawing order, each only when the table has its template: name, score,
    // rank (once the table has its map), time, special items 1 and 2, hidden items.
    std::vector<kelHScoreCell> cells() const;
    // The icon for the row's gender; null when the table has no gender column.
    xuiTexture* genderIcon() const;

    void setData(const kelHighScoreRow& data);
    const kelHighScoreRow& data() const { return data_; }
    void setFont(xuiFont* font);
    // The label the columns are drawn with, as the last column drawn left it.
    const xuiLabel& label() const { return *label_; }
    // The parent, when it is a high-score table.
    kelHScoreTable* table() const;

private:
    void drawCell(xuiRenderContext& context, const kelHScoreCell& cell, xuiFont* font);

    kelHighScoreRow data_;
    std::unique_ptr<xuiLabel> label_;
};

} // namespace kel
