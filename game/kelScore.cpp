// Sections: node and reading · scoring with speed bonuses · random clicking · penalties and
// collectibles · the score itself · pop-ups.
#include "kelScore.h"

#include "kelDefaultHost.h"
#include "kelFloatingPoints.h"

#include "platform/safeFormat.h"
#include "xui/game/kelKinds.h"
#include "xui/xmlConfigParser.h"
#include "xui/xuiButton.h"
#include "xui/xuiFont.h"
#include "xui/xuiLabel.h"
#include "xui/xuiSFX.h"
#include "xui/xuiValueSyntax.h"
#include "xui/xuiXMLAttributes.h"
#include "xui/xuiXMLNodeCache.h"

#include <algorithm>
#include <limits>

namespace kel {

namespace {

// Narrows a 64-bit result to int32 by clamping, so an amount of 2,000,000,000 times 2 becomes
// INT32_MAX rather than wrapping to a negative number.
int32_t saturated(int64_t value)
{
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

} // namespace

// ---- Node and reading -----------------------------------------------------------------------

kelScore::kelScore() : xuiControl(KEL_TYPE_SCORE), label_(std::make_unique<xuiLabel>())
{
    // The top alignment holds for a keeper whose attributes are never read.
    label_->setVAlign(XUI_VALIGN_TOP);
}

kelScore::~kelScore() = default;

kelScore* kelScore::cast(xuiNode* node)
{
    return node != nullptr && node->isKindOf(KEL_TYPE_SCORE) ? static_cast<kelScore*>(node) : nullptr;
}

bool kelScore::isKindOf(int32_t kind) const
{
    return countsAs(*this, kind, {XUI_TYPE_CONTROL});
}

kelGameHost& kelScore::host() const
{
    return hostOrDefault(host_);
}

// Fonts, the pop-up template and sounds are looked up by name in the node cache. invalidate()
// makes the next render use the new font, alignment and caption.
void kelScore::readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache)
{
    label_->setFont(cache.lookupAs<xuiFont>(attributes.getAttribute("font"), XUI_TYPE_FONT));
    points_ = cache.lookupAs<kelFloatingPoints>(attributes.getAttribute("points"), KEL_TYPE_FLOATINGPOINTS);
    penaltySound_ = cache.lookupAs<xuiSFX>(attributes.getAttribute("penaltysfx"), XUI_TYPE_SFX);
    bonusSound_ = cache.lookupAs<xuiSFX>(attributes.getAttribute("bonussfx"), XUI_TYPE_SFX);
    label_->setHAlign(readHAlign(attributes.getAttribute("halign")));
    label_->setVAlign(readVAlign(attributes.getAttribute("valign")));
    speedBonusText_ = attributes.getAttribute("speedbonusstring");
    hiddenItemFormat_ = attributes.getAttribute("hiddenitemstring");
    caption_ = attributes.getAttribute("caption");
    invalidate();
}

void kelScore::loadValues(const xmlConfigParser& values)
{
    // The index i pairs each name with its kelScoringKey, because kScoringKeyNames is written in
    // enum order; reordering one list without the other would swap amounts.
    for (int i = 0; i < kScoringKeyCount; ++i) {
        int32_t value = 0;
        values.getInt(std::string(kScoringKeyNames[i]), value);
        amounts_[i] = value;
    }
}

int32_t kelScore::amount(kelScoringKey key) const
{
    // A key outside the table answers 0 rather than reading past amounts_.
    return key >= 0 && key < kScoringKeyCount ? amounts_[key] : 0;
}

// ---- Scoring with speed bonuses -------------------------------------------------------------

bool kelScore::quickSuccess(Clock clock, uint32_t now)
{
    // The reference lets the assignment below write the new time into lastSuccess_.
    std::optional<uint32_t>& last = lastSuccess_[clock];
    // Unsigned: the difference stays right when the millisecond counter wraps.
    const bool quick = last.has_value() && now - *last <= kQuickMilliseconds;
    // The clock takes every success, slow ones too, so each success is measured against the one
    // just before it.
    last = now;
    return quick;
}

void kelScore::objectFound(int32_t x, int32_t y)
{
    // Hints that recharge at once would make every find quick: that option pays no speed bonus.
    findWithRunningBonus(x, y, SCORING_ISPY_OBJECT_PICKED, spyBonus_, SCORING_ISPY_SPEED_BONUS_INCR,
                         SCORING_ISPY_SPEED_BONUS_MAX, SCORING_ISPY_SPEED_BONUS_MIN, !host().unlimitedHints());
    misses_.clear();
}

void kelScore::stdObjectFound(int32_t x, int32_t y)
{
    findWithRunningBonus(x, y, SCORING_STD_OBJECT_FOUND, stdBonus_, SCORING_STD_SPEED_BONUS_INCR,
                         SCORING_STD_SPEED_BONUS_MAX, SCORING_STD_SPEED_BONUS_MIN, true);
}

void kelScore::findWithRunningBonus(int32_t x, int32_t y, kelScoringKey points, int32_t& bonus,
                                    kelScoringKey increment, kelScoringKey maximum, kelScoringKey minimum,
                                    bool paysBonus)
{
    // quickSuccess is called before the && on purpose. If paysBonus came first, short-circuiting
    // would skip the call and leave the finds clock on an older time.
    const bool quick = quickSuccess(CLOCK_FINDS, host().ticks()) && paysBonus;
    const int32_t found = amount(points);
    change(found);
    if (!quick) {
        showPopUp({x, y, {gainLine(found)}});
        // A slow find drops the running bonus back to its minimum amount.
        bonus = amount(minimum);
        return;
    }
    // The current bonus is paid before it grows. With bonus 1000, increment 250 and maximum 2000,
    // quick finds pay 1000, 1250, 1500, 1750, 2000, 2000.
    const int32_t paid = bonus;
    change(paid);
    showPopUp({x, y, {gainLine(found), {speedBonusText_}, bonusLine(paid)}});
    playControlSound(bonusSound_);
    // The sum is taken in 64 bits and capped at the maximum amount. A maximum below the current
    // bonus lowers the bonus to it.
    bonus = saturated(std::min<int64_t>(int64_t{bonus} + amount(increment), amount(maximum)));
}

void kelScore::scoreWithFixedBonus(Clock clock, int32_t x, int32_t y, kelScoringKey points, kelScoringKey bonus)
{
    // The base points are paid on every call; the clock check only decides whether the fixed bonus
    // follows.
    const int32_t earned = amount(points);
    change(earned);
    if (!quickSuccess(clock, host().ticks())) {
        showPopUp({x, y, {gainLine(earned)}});
        return;
    }
    const int32_t paid = amount(bonus);
    change(paid);
    showPopUp({x, y, {gainLine(earned), {speedBonusText_}, bonusLine(paid)}});
    playControlSound(bonusSound_);
}

void kelScore::tileSwapped(int32_t x, int32_t y)
{
    scoreWithFixedBonus(CLOCK_TILES, x, y, SCORING_TILE_SWAP, SCORING_TILE_SWAP_SPEED_BONUS);
}

void kelScore::tileRotatedInPlace(int32_t x, int32_t y)
{
    scoreWithFixedBonus(CLOCK_ROTATIONS, x, y, SCORING_TILE_ROTATION_IN_PLACE, SCORING_TILE_ROTATION_SPEED_BONUS);
}

void kelScore::wordFound(int32_t x, int32_t y)
{
    scoreWithFixedBonus(CLOCK_WORDS, x, y, SCORING_WORD_FOUND, SCORING_WORD_SPEED_BONUS);
}

void kelScore::matchTwoMatched(int32_t x, int32_t y)
{
    scoreWithFixedBonus(CLOCK_FINDS, x, y, SCORING_MATCH_TWO_MATCH_ITEM, SCORING_MATCH_TWO_SPEED_BONUS);
}

void kelScore::jigsawPiecePlaced(int32_t x, int32_t y)
{
    scoreWithFixedBonus(CLOCK_TILES, x, y, SCORING_JIGSAW_PIECE_IN_PLACE, SCORING_JIGSAW_SPEED_BONUS);
}

// A run of five scores like a run of four; a run too short to be a match scores no match step.
void kelScore::matchThreeScored(int32_t x, int32_t y, int32_t runLength, int32_t clearedCount, int32_t cascade)
{
    // Runs of 3, 4 and 5 or more give 1, 2 and 2 steps, and 2 or less gives 0. With 50 per step
    // and 20 per cascade, a run of 4 in cascade 1 pays 50×2+20 = 120.
    const int64_t steps = std::clamp<int64_t>(int64_t{runLength} - 2, 0, kMatchThreeRunCap);
    const int32_t points = saturated(amount(SCORING_MATCH_THREE) * steps
                                     + int64_t{amount(SCORING_MATCH_THREE_PER_CASCADE)} * cascade);
    change(points);
    PopUp popUp{x, y, {gainLine(points)}, kMatchThreePopUpSeconds};
    // Cleared tiles are paid separately and shown as a "++" second line; with none cleared the
    // pop-up has one line.
    if (clearedCount != 0) {
        const int32_t extra = saturated(int64_t{clearedCount} * amount(SCORING_MATCH_THREE_CLEAR_TILE));
        change(extra);
        popUp.lines.push_back(bonusLine(extra));
    }
    showPopUp(popUp);
}

// ---- Random clicking ------------------------------------------------------------------------

bool kelScore::miss(int32_t x, int32_t y)
{
    const uint32_t now = host().ticks();
    // While fewer than kRandomClickMisses misses are kept, a miss is only recorded, never judged.
    if (misses_.size() < static_cast<std::size_t>(kRandomClickMisses)) {
        misses_.push_back(now);
        return false;
    }
    // The oldest time leaves and the newest joins, so front() is the oldest of the last five.
    misses_.erase(misses_.begin());
    misses_.push_back(now);
    // With times 1000, 1400, 1800, 2300 and 2900, the span 1,900 is at most 2000, so the host is
    // asked. Unsigned subtraction keeps this right across a counter wrap.
    if (now - misses_.front() > kRandomClickMilliseconds)
        return false;
    // The first time the host only warns the player; the misses stay, so the next quick one costs.
    if (!host().onRandomClicking())
        return false;
    // After clearing, five misses are again only recorded, so the earliest next penalty comes on
    // the sixth miss.
    misses_.clear();
    const int32_t lost = amount(SCORING_ISPY_RANDOM_CLICK_PENALTY);
    change(-int64_t{lost});
    playControlSound(penaltySound_);
    // The pop-up shows the full amount even when change() stopped the score at 0.
    showPopUp({x, y, {{"- " + number(lost)}}});
    return true;
}

// ---- Penalties and collectibles -------------------------------------------------------------

void kelScore::hintUsed()
{
    penalty(PENALTY_HINT, SCORING_HINT_PENALTY);
}

void kelScore::shufflePenalty()
{
    penalty(PENALTY_SHUFFLE, SCORING_MATCH_THREE_SHUFFLE_PENALTY);
}

void kelScore::skipPuzzlePenalty()
{
    penalty(PENALTY_SKIP, SCORING_SKIP_PUZZLE_PENALTY);
}

void kelScore::penalty(Penalty anchor, kelScoringKey key)
{
    const int32_t lost = amount(key);
    change(-int64_t{lost});
    // Until setPenaltyAnchors runs, every anchor is all zeros, so the pop-up shows at the origin
    // with width 0.
    const kelPopUpAnchor& at = anchors_[anchor];
    // The text is centred in the anchor's width rather than drawn from x like gain lines.
    showPopUp({at.x, at.y, {{"- " + number(lost), at.width}}, kPopUpSeconds, XUI_HALIGN_CENTER});
}

void kelScore::setPenaltyAnchors(const kelPopUpAnchor& hint, const kelPopUpAnchor& shuffle, const kelPopUpAnchor& skip)
{
    anchors_ = {hint, shuffle, skip};
}

const kelPopUpAnchor& kelScore::penaltyAnchor(Penalty penalty) const
{
    // An out-of-range value takes the nearest anchor: 7 answers PENALTY_SKIP's, and -1 answers
    // PENALTY_HINT's.
    return anchors_[std::clamp<int32_t>(penalty, 0, kPenaltyCount - 1)];
}

void kelScore::specialItem1Found(int32_t x, int32_t y)
{
    const int32_t points = amount(SCORING_SPECIAL_ITEM1_FOUND);
    change(points);
    showPopUp({x, y, {gainLine(points)}});
}

void kelScore::specialItem2Found(int32_t x, int32_t y)
{
    const int32_t points = amount(SCORING_SPECIAL_ITEM2_FOUND);
    change(points);
    showPopUp({x, y, {gainLine(points)}});
}

void kelScore::hiddenItemFound(int32_t x, int32_t y, int32_t count, int32_t total)
{
    // The last find pays only the all-found amount, not the per-item amount as well. A total of 0
    // or less also takes this path.
    if (count >= total) {
        change(amount(SCORING_HIDDEN_ITEM_ALL_FOUND));
        return;
    }
    const int32_t points = amount(SCORING_HIDDEN_ITEM_FOUND);
    change(points);
    // The second line is the "hiddenitemstring" format filled with count, wider than a normal
    // line.
    showPopUp({x, y, {gainLine(points), {safeFormat(hiddenItemFormat_, {count}), kHiddenItemLineWidth}}});
}

void kelScore::addPoints(int32_t points)
{
    change(points);
}

// ---- The score itself -----------------------------------------------------------------------

void kelScore::change(int64_t points)
{
    // The sum is clamped in 64 bits: score 100 with -250 gives 0, and INT32_MAX-10 with +100 gives
    // INT32_MAX.
    const int32_t changed = static_cast<int32_t>(
        std::clamp<int64_t>(int64_t{score_} + points, 0, std::numeric_limits<int32_t>::max()));
    // An unchanged score, such as a penalty at 0, does not invalidate the control.
    if (changed == score_)
        return;
    score_ = changed;
    invalidate();
}

void kelScore::setScore(int32_t score)
{
    // Only the lower bound needs clamping: any int32 is already within INT32_MAX.
    score_ = std::max(score, 0);
    invalidate();
}

void kelScore::resetSpeedBonuses(bool clearPerfectSearch)
{
    // The bonuses take their minimums from the loaded amounts. Before loadValues, all amounts are
    // 0, while the members start at kStartingSpeedBonus.
    stdBonus_ = amount(SCORING_STD_SPEED_BONUS_MIN);
    spyBonus_ = amount(SCORING_ISPY_SPEED_BONUS_MIN);
    if (clearPerfectSearch)
        perfectSearchCount_ = 0;
}

std::string kelScore::number(int32_t value) const
{
    return host().formatNumber(value);
}

std::string kelScore::text() const
{
    return caption_ + number(score_);
}

void kelScore::render(xuiRenderContext& context)
{
    // The label follows the keeper's stored rectangle every frame, so a moved or resized keeper
    // draws in its new place.
    const xuiRect& r = storedRect();
    label_->setRect(r.x, r.y, r.w, r.h, false);
    const std::string shown = text();
    // setCaption runs only when the shown text differs, such as after a score change.
    if (label_->caption() != shown)
        label_->setCaption(shown);
    label_->render(context);
}

// ---- Pop-ups --------------------------------------------------------------------------------

kelScore::PopUpLine kelScore::gainLine(int32_t points) const
{
    return {"+ " + number(points)};
}

kelScore::PopUpLine kelScore::bonusLine(int32_t points) const
{
    return {"++ " + number(points)};
}

// Without a template the score changes silently.
void kelScore::showPopUp(const PopUp& popUp)
{
    // No pop-up template means no pop-ups at all.
    if (!points_)
        return;
    // Lines beyond the template's kLineCount are dropped.
    const int count = std::min(static_cast<int>(popUp.lines.size()), kelFloatingPoints::kLineCount);
    for (int i = 0; i < count; ++i) {
        xuiLabel& line = points_->line(i);
        line.setCaption(popUp.lines[i].text);
        line.setHAlign(popUp.align);
        // Each line is as tall as its font's line height, or 0 without a font.
        const int32_t height = line.font() ? line.font()->lineHeight() : 0;
        // Each line steps right and down from the last: a pop-up at (300, 200) with three lines
        // places them at (300, 200), (310, 225) and (320, 250). The sums are taken in 64 bits
        // before saturating.
        line.setRect(xuiRect::saturate(int64_t{popUp.x} + int64_t{kLineStepX} * i),
                     xuiRect::saturate(int64_t{popUp.y} + int64_t{kLineStepY} * i), popUp.lines[i].width, height,
                     false);
    }
    // Only the lines just filled are spawned, for the pop-up's lifetime in seconds.
    points_->spawn(popUp.seconds, count);
}

} // namespace kel
