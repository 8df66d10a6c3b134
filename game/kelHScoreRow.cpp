/*
 * Draws one high-score entry inside a kelHScoreTable and takes every layout choice from the table
 * it is parented to. render asks the table for the gender icon and for the text cells built by
 * cells(). drawCell then moves the row's single label onto each template column's x, width and
 * height at the row's own y and draws it there. Because that one label is reused for every cell,
 * its alignment, font and caption stay as the last cell set them. Data arrives through a
 * constructor, setData or readAttributes, and setData and setFont invalidate so the next render
 * shows the change.
 */
#include "kelHScoreRow.h"

#include "kelClockText.h"
#include "kelHScoreTable.h"
#include "kelPlayerProfile.h"

#include "platform/safeFormat.h"
#include "xui/game/kelKinds.h"
#include "xui/xuiImage.h"
#include "xui/xuiLabel.h"
#include "xui/xuiRenderContext.h"
#include "xui/xuiTexture.h"
#include "xui/xuiValueSyntax.h"
#include "xui/xuiXMLAttributes.h"

#include <algorithm>
#include <cmath>

namespace kel {

// The label starts centred both ways, but drawCell overwrites the horizontal alignment for each
// cell, so only the vertical middle lasts.
kelHScoreRow::kelHScoreRow() : xuiControl(KEL_TYPE_HSCOREROW), label_(std::make_unique<xuiLabel>())
{
    label_->setHAlign(XUI_HALIGN_CENTER);
    label_->setVAlign(XUI_VALIGN_MIDDLE);
}

// Delegating to the default constructor creates the label and sets its alignment before the data
// is copied in.
kelHScoreRow::kelHScoreRow(const kelHighScoreRow& data) : kelHScoreRow()
{
    data_ = data;
}

kelHScoreRow::~kelHScoreRow() = default;

kelHScoreRow* kelHScoreRow::cast(xuiNode* node)
{
    // The check goes through isKindOf rather than an exact type match, so any node that counts as
    // a high-score row is accepted.
    return node != nullptr && node->isKindOf(KEL_TYPE_HSCOREROW) ? static_cast<kelHScoreRow*>(node) : nullptr;
}

bool kelHScoreRow::isKindOf(int32_t kind) const
{
    return countsAs(*this, kind, {XUI_TYPE_CONTROL});
}

kelHScoreTable* kelHScoreRow::table() const
{
    return kelHScoreTable::cast(parent());
}

void kelHScoreRow::setData(const kelHighScoreRow& data)
{
    data_ = data;
    invalidate();
}

void kelHScoreRow::setFont(xuiFont* font)
{
    label_->setFont(font);
    invalidate();
}

// ---- Columns --------------------------------------------------------------------------------

std::vector<kelHScoreCell> kelHScoreRow::cells() const
{
    // Without a table parent there are no templates, fonts or formats to draw with, so the row
    // yields no cells.
    const kelHScoreTable* owner = table();
    if (!owner)
        return {};
    std::vector<kelHScoreCell> cells;
    // A cell is added only when the table has a template for its column. A missing template drops
    // just that column and the others do not shift, because each cell keeps its own template's
    // place.
    const auto add = [&](kelHScoreTable::Column column, std::string text) {
        if (const xuiLabel* templateLabel = owner->column(column))
            cells.push_back({templateLabel, std::move(text)});
    };
    const std::string& items = owner->itemFormat();
    add(kelHScoreTable::COLUMN_NAME, data_.name);
    add(kelHScoreTable::COLUMN_SCORE, owner->numberText(data_.score));
    if (owner->map())
        add(kelHScoreTable::COLUMN_RANK, safeFormat("%d", {int64_t{data_.rank} + 1}));
    add(kelHScoreTable::COLUMN_TIME, clockText(data_.time));
    // The file keeps only the first maximum; every collectible column counts against it.
    add(kelHScoreTable::COLUMN_SPECIAL_ITEM1, safeFormat(items, {data_.specialItem1, data_.maxSpecialItem1}));
    add(kelHScoreTable::COLUMN_SPECIAL_ITEM2, safeFormat(items, {data_.specialItem2, data_.maxSpecialItem1}));
    add(kelHScoreTable::COLUMN_HIDDEN_ITEM, safeFormat(items, {data_.hiddenItem, data_.maxSpecialItem1}));
    return cells;
}

xuiTexture* kelHScoreRow::genderIcon() const
{
    const kelHScoreTable* owner = table();
    // The icon is offered only when the table has a gender image, because render takes the icon's
    // x from that image.
    return owner && owner->genderImage() ? owner->genderIcon(data_.gender) : nullptr;
}

// ---- Drawing --------------------------------------------------------------------------------

void kelHScoreRow::render(xuiRenderContext& context)
{
    const kelHScoreTable* owner = table();
    if (!owner)
        return;
    // The whole icon texture is drawn at the gender image's x and the row's y.
    if (xuiTexture* icon = genderIcon())
        context.drawTexture({0, 0, icon->width(), icon->height()}, *icon, owner->genderImage()->storedRect().x,
                            storedRect().y);
    for (const kelHScoreCell& cell : cells())
        drawCell(context, cell, owner->font());
}

void kelHScoreRow::drawCell(xuiRenderContext& context, const kelHScoreCell& cell, xuiFont* font)
{
    const xuiRect& place = cell.column->storedRect();
    // The x, width and height come from the template and the y from the row, so every cell shares
    // the row's top.
    label_->setRect(place.x, storedRect().y, place.w, place.h, false);
    label_->setHAlign(cell.column->hAlign());
    label_->setFont(font);
    label_->setCaption(cell.text);
    label_->render(context);
}

// ---- Reading --------------------------------------------------------------------------------

void kelHScoreRow::readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache&)
{
    // The whole value is replaced, including width and height. Unlike setData, this does not
    // invalidate.
    data_ = readHighScoreRow(attributes);
}

} // namespace kel
