/*
 * Books a finished level into the player's figures, writes the result labels and reveals them in
 * two waves. fillResults hides the reveal labels and disarms. startReveal fades in the first wave
 * and the divider, plays the sound, stores the reveal flag and arms. update then waits for the
 * signal label and fires the second wave once. Booking happens only when scoring is available and
 * a reveal flag pointer is already stored.
 */
#include "kelWinContainer.h"

#include "kelKinds.h"

#include "platform/safeFormat.h"
#include "xui/xuiButton.h"
#include "xui/xuiImage.h"
#include "xui/xuiLabel.h"
#include "xui/xuiNodeSearch.h"
#include "xui/xuiSFX.h"
#include "xui/xuiXMLAttributes.h"
#include "xui/xuiXMLNodeCache.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kel {

namespace {

constexpr const char* kTextAttributes[kelWinContainer::kTextCount] = {
    "stringyes", "stringmaybe", "stringcluescollected", "stringlastcluecollected",
    "stringrank", "stringmission", "stringitemsfound",
};

// Hidden by fillResults until the reveal (the divider image goes with them).
constexpr const char* kHiddenUntilReveal[] = {
    "levelscorelabel", "timebonuslabel",         "perfectwinlabel",        "totallevelscorelabel",
    "leveltimelabel",  "specialitem1foundlabel", "specialitem2foundlabel", "totalscorelabel",
    "deadlinelabel",   "ranklabel",              "itemsfoundlabel",
};

constexpr const char* kFirstWave[] = {
    "levelscore",         "timebonus",         "perfectwin",          "totallevelscore",
    "leveltime",          "specialitem1found", "specialitem2found",   "cluescollectedlabel",
    "levelscorelabel",    "timebonuslabel",    "perfectwinlabel",     "totallevelscorelabel",
    "leveltimelabel",     "specialitem1foundlabel", "specialitem2foundlabel",
};

constexpr const char* kSecondWave[] = {
    "rank", "deadline", "totalscore", "itemsfound", "ranklabel", "deadlinelabel", "totalscorelabel", "itemsfoundlabel",
};

constexpr const char* kDivider = "divider";
constexpr const char* kWaveSignal = "levelscorelabel";

// Clamps a 64-bit value into int32 range, so 3,000,000,000 becomes 2,147,483,647.
int32_t saturate(int64_t value)
{
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int32_t wholeSeconds(float seconds)
{
    if (!std::isfinite(seconds))
        return 0;
    // Non-finite times give 0. Other times are truncated (12.9 gives 12) and held within two
    // billion either way, so the cast to a 64-bit integer stays defined.
    return saturate(static_cast<int64_t>(std::clamp(std::trunc(seconds), -2.0e9f, 2.0e9f)));
}

// Hours, minutes and seconds; a deadline already passed shows as zero rather than as negative parts.
std::string clockText(int32_t seconds)
{
    const int32_t s = std::max(seconds, 0);
    // A value of 3725 seconds gives the parts 1, 2 and 5.
    return safeFormat("%.02d:%.02d:%.02d", {s / 3600, s / 60 % 60, s % 60});
}

// No rank yet (-1) or a rank beyond the table has no title.
std::string rankTitle(std::span<const std::string> titles, int32_t rank)
{
    return rank >= 0 && static_cast<std::size_t>(rank) < titles.size() ? titles[rank] : std::string();
}

} // namespace

kelWinContainer::kelWinContainer() : xuiContainer(KEL_TYPE_WINCONTAINER)
{
}

kelWinContainer* kelWinContainer::cast(xuiNode* node)
{
    return node != nullptr && node->isKindOf(KEL_TYPE_WINCONTAINER) ? static_cast<kelWinContainer*>(node) : nullptr;
}

bool kelWinContainer::isKindOf(int32_t kind) const
{
    return countsAs(*this, kind, {XUI_TYPE_CONTROL, XUI_TYPE_CONTAINER});
}

void kelWinContainer::setText(int index, std::string text)
{
    if (index >= 0 && index < kTextCount)
        texts_[index] = std::move(text);
}

const std::string& kelWinContainer::text(int index) const
{
    static const std::string none;
    // An out-of-range index reads an empty string that lives for the whole program.
    return index >= 0 && index < kTextCount ? texts_[index] : none;
}

xuiLabel* kelWinContainer::findLabel(const char* id)
{
    return static_cast<xuiLabel*>(findNodeById(this, id, XUI_TYPE_LABEL));
}

void kelWinContainer::setLabel(const char* id, const std::string& text)
{
    if (xuiLabel* label = findLabel(id)) {
        // Every label filled here is set fully transparent.
        label->setAlpha(0.0f);
        label->setCaption(text);
    }
}

// ---- Results --------------------------------------------------------------------------------

void kelWinContainer::fillResults(kelWinFigures* figures, const kelWinScoring& scoring, bool relaxed)
{
    // With null figures nothing is booked, and the labels are neither hidden nor disarmed.
    if (!figures)
        return;
    // The reveal flag is tested as a pointer, not by its value: booking needs one stored by
    // setRecord or by an earlier startReveal.
    if (scoring.available && revealFlag_)
        bookAndFill(*figures, scoring, relaxed);
    hideRevealedLabels();
    // Disarming stops any second wave still pending from an earlier reveal.
    armed_ = 0;
}

void kelWinContainer::bookAndFill(kelWinFigures& figures, const kelWinScoring& scoring, bool relaxed)
{
    const auto number = [&scoring](int32_t value) {
        return scoring.formatNumber ? scoring.formatNumber(value) : std::to_string(value);
    };
    // A negative pending time bonus counts as zero.
    const int64_t timeBonus = std::max(figures.pendingTimeBonus, 0);
    const int32_t levelSeconds = wholeSeconds(figures.levelSeconds);
    const int32_t gameSeconds = wholeSeconds(figures.gameSeconds);
    const int64_t perfectBonus = scoring.perfectLevel ? scoring.perfectBonus : 0;
    // The level score is taken to include the perfect bonus, so the bonus is taken out and shown
    // on its own line. For example, a level score of 500, minigames of 200 and a perfect bonus of
    // 100 give 600 level points. With a time bonus of 50, the total is 750, and that is added to
    // the score.
    const int64_t levelPoints = std::max<int64_t>(int64_t{figures.levelScore} + figures.minigameScore - perfectBonus, 0);
    const int64_t total = std::max<int64_t>(perfectBonus + levelPoints + timeBonus, 0);
    figures.score = saturate(std::max<int64_t>(int64_t{figures.score} + total, 0));
    // The level's score and time are cleared so the next level starts from zero; the game time
    // stays.
    figures.levelScore = 0;
    figures.levelSeconds = 0.0f;

    const int32_t clues = figures.clues;
    // From 25 clues on, the last-clue text is shown with no number.
    setLabel("cluescollected", clues >= kLastClue ? texts_[TEXT_LAST_CLUE_COLLECTED]
                                                  : safeFormat(texts_[TEXT_CLUES_COLLECTED], {clues}));
    setLabel("levelscore", number(saturate(levelPoints)));
    setLabel("timebonus", number(saturate(timeBonus)));
    setLabel("totallevelscore", number(saturate(total)));
    setLabel("totalscore", number(figures.score));
    setLabel("perfectwin", scoring.perfectLevel ? texts_[TEXT_YES] : texts_[TEXT_MAYBE]);
    setLabel("leveltime", clockText(levelSeconds));
    setLabel("specialitem1found", std::to_string(figures.levelSpecialItem1));
    setLabel("specialitem2found", std::to_string(figures.levelSpecialItem2));
    // Without a clock the deadline label keeps whatever it showed.
    if (scoring.hasClock)
        setLabel("deadline", relaxed ? scoring.relaxedCaption
                                     : clockText(saturate(int64_t{scoring.deadlineSeconds} - gameSeconds)));
    // The rank label keeps its text when the document gives no rank text.
    if (!texts_[TEXT_RANK].empty()) {
        // Ranks count from 0 but show from 1, so a rank of -1 shows as 0 with an empty title.
        const int32_t shownRank = saturate(int64_t{figures.rank} + 1);
        setLabel("rank", safeFormat(texts_[TEXT_RANK], {rankTitle(scoring.rankTitles, figures.rank), shownRank}));
    }
    // The mission counter is shown one lower, so a mission of 4 shows as 3.
    setLabel("missionscompleted", safeFormat(texts_[TEXT_MISSION], {saturate(int64_t{figures.mission} - 1)}));
    setLabel("itemsfound", safeFormat(texts_[TEXT_ITEMS_FOUND], {clues}));
}

void kelWinContainer::hideRevealedLabels()
{
    for (const char* id : kHiddenUntilReveal) {
        if (xuiLabel* label = findLabel(id)) {
            label->setAlpha(0.0f);
            // Clearing the update flag keeps the hidden labels out of updates until a reveal wave
            // sets it again.
            label->setFlags(label->flags() & ~XUI_FLAG_UPDATE);
        }
    }
    if (auto* divider = static_cast<xuiImage*>(findNodeById(this, kDivider, XUI_TYPE_IMAGE))) {
        divider->setAlpha(0.0f);
        divider->setFlags(divider->flags() & ~XUI_FLAG_UPDATE);
    }
}

// ---- Reveal ---------------------------------------------------------------------------------

void kelWinContainer::revealWave(std::span<const char* const> ids)
{
    for (const char* id : ids) {
        if (xuiLabel* label = findLabel(id)) {
            label->setAlpha(0.0f);
            // Each label fades from fully transparent to fully visible over kRevealSeconds.
            label->fadeTo(1.0f, kRevealSeconds, 0.0f);
            label->setFlags(label->flags() | XUI_FLAG_UPDATE);
        }
    }
}

void kelWinContainer::startReveal(const int32_t* revealFlag)
{
    revealWave(kFirstWave);
    if (auto* divider = static_cast<xuiImage*>(findNodeById(this, kDivider, XUI_TYPE_IMAGE))) {
        divider->setAlpha(0.0f);
        divider->setFlags(divider->flags() | XUI_FLAG_UPDATE);
        divider->fadeTo(1.0f, kRevealSeconds, 0.0f);
    }
    playControlSound(revealSound_);
    revealFlag_ = revealFlag;
    armed_ = 1;
}

void kelWinContainer::update(float dt)
{
    xuiContainer::update(dt);
    // The second wave waits while the panel is disarmed, has no record, or sees any flag value
    // other than 1.
    if (!armed_ || !revealFlag_ || *revealFlag_ != 1)
        return;
    const xuiLabel* signal = findLabel(kWaveSignal);
    // The first wave counts as done once "levelscorelabel" reaches full alpha. If that label is
    // missing, the second wave never starts while armed.
    if (!signal || signal->alpha() < 1.0f)
        return;
    revealWave(kSecondWave);
    playControlSound(revealSound_);
    // Disarming here makes the second wave and its sound fire only once per reveal.
    armed_ = 0;
}

// ---- Reading --------------------------------------------------------------------------------

void kelWinContainer::readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache)
{
    for (int i = 0; i < kTextCount; ++i)
        texts_[i] = attributes.getAttribute(kTextAttributes[i]);
    underline1_ = cache.lookupAs<xuiImage>(attributes.getAttribute("imageunderline1"), XUI_TYPE_IMAGE);
    underline2_ = cache.lookupAs<xuiImage>(attributes.getAttribute("imageunderline2"), XUI_TYPE_IMAGE);
    revealSound_ = cache.lookupAs<xuiSFX>(attributes.getAttribute("sfx"), XUI_TYPE_SFX);
}

} // namespace kel
