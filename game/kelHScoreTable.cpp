/*
 * Holds high-score rows as children and shows a window of kVisibleRows of them at a time. showRows
 * retires the old row children, adds one kelHScoreRow per entry with the table's font, and calls
 * scroll(0). scroll clamps firstRow_, refreshes the arrows, and then layOut hides the rows outside
 * the window and stacks the rest from y 0, rowHeight_ apart. Rows look up their column templates,
 * font, item format, number format and map from this table through their parent link when they
 * draw, which is why setFormatNumber and setMap invalidate the table. readAttributes resolves
 * every template, icon, arrow and font by name through the node cache.
 */
#include "kelHScoreTable.h"

#include "kelHScoreRow.h"
#include "kelPlayerProfile.h"

#include "xui/game/kelKinds.h"
#include "xui/xuiButton.h"
#include "xui/xuiFont.h"
#include "xui/xuiImage.h"
#include "xui/xuiLabel.h"
#include "xui/xuiTexture.h"
#include "xui/xuiXMLAttributes.h"
#include "xui/xuiXMLNodeCache.h"
#include "xui/xuiValueSyntax.h"

#include <algorithm>

namespace kel {

namespace {

// Attribute names are listed in Column order, so index i names the template for column i. The
// array is sized by kColumnCount, so a new column also needs its name here.
constexpr const char* kColumnAttributes[kelHScoreTable::kColumnCount] = {
    "labelname", "labelscore", "labelrank", "labeltime", "labelspecialitem1", "labelspecialitem2", "labelhiddenitem",
};

// Shared by both arrows; a missing arrow is skipped. The state is set even when the arrow is being
// hidden.
void setArrow(xuiButton* arrow, bool shown, bool enabled)
{
    if (!arrow)
        return;
    arrow->setShown(shown);
    arrow->setState(enabled ? xuiButton::STATE_NORMAL : xuiButton::STATE_DISABLED);
}

} // namespace

kelHScoreTable::kelHScoreTable() : xuiContainer(KEL_TYPE_HSCORETABLE)
{
}

kelHScoreTable* kelHScoreTable::cast(xuiNode* node)
{
    return node != nullptr && node->isKindOf(KEL_TYPE_HSCORETABLE) ? static_cast<kelHScoreTable*>(node) : nullptr;
}

bool kelHScoreTable::isKindOf(int32_t kind) const
{
    return countsAs(*this, kind, {XUI_TYPE_CONTROL, XUI_TYPE_CONTAINER});
}

void kelHScoreTable::setColumn(Column which, xuiLabel* templateLabel)
{
    // Column has an int32_t base, so any integer can be passed in; values outside the columns are
    // ignored.
    if (which >= 0 && which < kColumnCount)
        columns_[which] = templateLabel;
}

xuiLabel* kelHScoreTable::column(Column which) const
{
    return which >= 0 && which < kColumnCount ? columns_[which] : nullptr;
}

void kelHScoreTable::setGenderColumn(xuiImage* image, xuiTexture* male, xuiTexture* female, xuiTexture* generic)
{
    genderImage_ = image;
    maleIcon_ = male;
    femaleIcon_ = female;
    genericIcon_ = generic;
}

xuiTexture* kelHScoreTable::genderIcon(int32_t gender) const
{
    // kGenderMale and kGenderFemale pick their own icons. Every other value, including unknown
    // ones, gets the generic icon, which may itself be null.
    switch (gender) {
    case kGenderMale:
        return maleIcon_;
    case kGenderFemale:
        return femaleIcon_;
    default:
        return genericIcon_;
    }
}

void kelHScoreTable::setArrows(xuiButton* up, xuiButton* down)
{
    upArrow_ = up;
    downArrow_ = down;
}

void kelHScoreTable::setFormatNumber(std::function<std::string(int32_t)> format)
{
    formatNumber_ = std::move(format);
    invalidate();
}

std::string kelHScoreTable::numberText(int32_t value) const
{
    // Without a formatter this falls back to std::to_string, so 1234567 shows as "1234567".
    return formatNumber_ ? formatNumber_(value) : std::to_string(value);
}

void kelHScoreTable::setMap(xuiNode* map)
{
    map_ = map;
    invalidate();
}

void kelHScoreTable::setFont(xuiFont* font)
{
    font_ = font;
    // A null font is stored but not pushed to the rows, so the rows keep the font they last got.
    if (!font)
        return;
    for (kelHScoreRow* row : rows())
        row->setFont(font);
}

// ---- Rows -----------------------------------------------------------------------------------

std::vector<kelHScoreRow*> kelHScoreTable::rows() const
{
    // Children are filtered by kind, in child order. Children that are not rows are never counted,
    // scrolled or laid out.
    std::vector<kelHScoreRow*> found;
    for (int i = 0; i < childCount(); ++i) {
        if (kelHScoreRow* row = kelHScoreRow::cast(childAt(i)))
            found.push_back(row);
    }
    return found;
}

int32_t kelHScoreTable::rowCount() const
{
    // The count is rebuilt from the children on each call.
    return static_cast<int32_t>(rows().size());
}

// The old rows are retired, not destroyed: the application may replace them from inside a walk.
void kelHScoreTable::showRows(const std::vector<kelHighScoreRow>& entries)
{
    // firstRow_ is not reset here. scroll(0) only clamps it to the rows that are now present.
    for (kelHScoreRow* row : rows())
        retireNode(row);
    for (const kelHighScoreRow& entry : entries) {
        auto* row = new kelHScoreRow(entry);
        if (font_)
            row->setFont(font_);
        addChild(row);
    }
    scroll(0);
}

// ---- Scrolling ------------------------------------------------------------------------------

void kelHScoreTable::scroll(int32_t delta)
{
    const std::vector<kelHScoreRow*> shown = rows();
    const int64_t count = static_cast<int64_t>(shown.size());
    // The last allowed first row still leaves a full window: with 25 rows it is 15, and with 10 or
    // fewer rows it is 0.
    const int64_t last = std::max<int64_t>(count - kVisibleRows, 0);
    // The sum is formed in int64_t, so an extreme delta cannot overflow. With 25 rows, firstRow_
    // 12 plus delta 5 gives 17, which clamps to 15.
    firstRow_ = static_cast<int32_t>(std::clamp<int64_t>(int64_t{firstRow_} + delta, 0, last));
    // The arrows are updated after the clamp, so they see the final first row.
    updateArrows();
    layOut(shown);
}

void kelHScoreTable::updateArrows()
{
    const int32_t count = rowCount();
    // When every row fits there is nothing to scroll, so neither arrow shows.
    if (count <= kVisibleRows) {
        setArrow(upArrow_, false, false);
        setArrow(downArrow_, false, false);
        return;
    }
    setArrow(upArrow_, true, firstRow_ > 0);
    // With 25 rows and firstRow_ 15, down is disabled (15 < 15 fails) while up stays enabled.
    setArrow(downArrow_, true, firstRow_ < count - kVisibleRows);
}

void kelHScoreTable::layOut(const std::vector<kelHScoreRow*>& shown)
{
    // Every shown row takes the table's full width.
    const int32_t width = getRect(false).w;
    const int64_t first = firstRow_;
    for (int64_t i = 0; i < static_cast<int64_t>(shown.size()); ++i) {
        kelHScoreRow* row = shown[i];
        // Rows outside the window are hidden but keep their old rect.
        if (i < first || i >= first + kVisibleRows) {
            row->hide();
            continue;
        }
        row->show();
        // Row i sits rowHeight_ * (i - first) from the top, so with rowHeight_ 40 and first 12,
        // row 13 is at y 40. The product is formed in int64_t and saturated into the rect's range.
        row->setRect(0, xuiRect::saturate(int64_t{rowHeight_} * (i - first)), width, rowHeight_, true);
    }
}

// ---- Reading --------------------------------------------------------------------------------

void kelHScoreTable::readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache)
{
    // itemFormat_ is the format string that rows fill with a count and a maximum for each
    // collectible column.
    rowHeight_ = integerAttribute(attributes, "rowheight");
    itemFormat_ = attributes.getAttribute("string");
    for (int i = 0; i < kColumnCount; ++i)
        columns_[i] = cache.lookupAs<xuiLabel>(attributes.getAttribute(kColumnAttributes[i]), XUI_TYPE_LABEL);
    const auto texture = [&](const char* name) {
        return cache.lookupAs<xuiTexture>(attributes.getAttribute(name), XUI_TYPE_TEXTURE);
    };
    // The gender image and all three icons are replaced together, so any icon not named here
    // becomes null.
    setGenderColumn(cache.lookupAs<xuiImage>(attributes.getAttribute("imagegender"), XUI_TYPE_IMAGE),
                    texture("maleic"), texture("femaleic"), texture("genic"));
    setArrows(cache.lookupAs<xuiButton>(attributes.getAttribute("uparrowbutton"), XUI_TYPE_BUTTON),
              cache.lookupAs<xuiButton>(attributes.getAttribute("downarrowbutton"), XUI_TYPE_BUTTON));
    // This goes through setFont, so rows already under the table receive the font when one is
    // named.
    setFont(cache.lookupAs<xuiFont>(attributes.getAttribute("font"), XUI_TYPE_FONT));
}

} // namespace kel
