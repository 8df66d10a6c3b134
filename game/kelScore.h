// The score keeper of the HUD. Every game element that earns or loses points calls one of its
// operations; the amounts are data (kelScoringKeys.h). The keeper draws "caption" and the score
// with the thousands separator, and shows each gain or loss as a pop-up copied from its
// kelFloatingPoints template: "+ 100" where it happened, a speed bonus as three lines ("+ 100",
// the bonus text, "++ 50"), a penalty ("- 100") centred over the button that cost it.
//
// Speed bonuses: a success within kQuickMilliseconds of the previous success of its kind pays a
// bonus. Finds in the hidden-object scene and in the standard games (spot the difference, the
// place game) pay a running bonus that grows with each quick find up to its maximum and falls to
// its minimum after a slow one; the other games pay a fixed bonus. Scene finds, standard finds and
// match-two pairs share one clock, tile swaps and jigsaw pieces another; tile rotations and words
// have their own. The very first success of a clock pays no bonus: there is nothing to be quick
// after.
//
// Random clicking: the times of the last five misses are kept. A miss that comes when five are
// kept takes the oldest one's place; when the five then lie within kRandomClickMilliseconds the
// host is asked, which the first time only warns the player; after that such a miss costs the
// random-click penalty and the record starts again. A find in the scene clears the record.
//
// Points never take the score below 0, nor past the largest int.
#pragma once

#include "kelScoringKeys.h"

#include "xui/game/kelTypeIds.h"
#include "xui/xuiControl.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kel {

class kelFloatingPoints;
class kelGameHost;
class xmlConfigParser;
class xuiLabel;
class xuiSFX;
class xuiXMLAttributes;
class xuiXMLNodeCache;

// Where a penalty's pop-up shows: over a HUD button, its text centred in width.
struct kelPopUpAnchor {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;

    friend constexpr bool operator==(const kelPopUpAnchor&, const kelPopUpAnchor&) = default;
};

class kelScore : public xuiControl {
public:
    enum Penalty : int32_t { PENALTY_HINT, PENALTY_SHUFFLE, PENALTY_SKIP, kPenaltyCount };

    static constexpr uint32_t kQuickMilliseconds = 3000;
    static constexpr uint32_t kRandomClickMilliseconds = 2000;
    static constexpr int kRandomClickMisses = 5;
    static constexpr int32_t kStartingSpeedBonus = 1000;
    static constexpr float kPopUpSeconds = 3.0f;
    static constexpr float kMatchThreePopUpSeconds = 0.75f;
    static constexpr int32_t kLineWidth = 200;
    static constexpr int32_t kHiddenItemLineWidth = 400;
    // Each pop-up line stands this far right of and below the one before it.
    static constexpr int32_t kLineStepX = 10;
    static constexpr int32_t kLineStepY = 25;
    // A match-three run counts for at most this many match steps.
    static constexpr int32_t kMatchThreeRunCap = 2;

    kelScore();
    ~kelScore() override;

    // The node as a score keeper when it is one, else null.
    static kelScore* cast(xuiNode* node);

    bool isKindOf(int32_t kind) const override;
    // Draws text() in the keeper's rectangle with its alignment.
    void render(xuiRenderContext& context) override;

    // "font", "points", "penaltysfx", "bonussfx", "halign", "valign", "speedbonusstring",
    // "hiddenitemstring" and "caption".
    void readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache);
    // Every key of the scoring file, in order; a key the file lacks is worth 0.
    void loadValues(const xmlConfigParser& values);
    void setHost(kelGameHost* host) { host_ = host; }

    // ---- Scoring: (x, y) is where it happened, in screen pixels ----
    void objectFound(int32_t x, int32_t y);
    void stdObjectFound(int32_t x, int32_t y);
    void tileSwapped(int32_t x, int32_t y);
    void tileRotatedInPlace(int32_t x, int32_t y);
    void wordFound(int32_t x, int32_t y);
    void matchTwoMatched(int32_t x, int32_t y);
    void jigsawPiecePlaced(int32_t x, int32_t y);
    // Match steps of the run (capped) and cascade steps, plus the cleared special tiles on a
    // second line; the pop-up lives kMatchThreePopUpSeconds.
    void matchThreeScored(int32_t x, int32_t y, int32_t runLength, int32_t clearedCount, int32_t cascade);
    // True when the random-click penalty was taken.
    bool miss(int32_t x, int32_t y);
    void hintUsed();
    void shufflePenalty();
    void skipPuzzlePenalty();
    void specialItem1Found(int32_t x, int32_t y);
    void specialItem2Found(int32_t x, int32_t y);
    // count of total found: below total it pays the hidden-item points with the "hiddenitemstring"
    // line; the last one pays the all-found points without a pop-up.
    void hiddenItemFound(int32_t x, int32_t y, int32_t count, int32_t total);
    // The application's bonuses (amount(SCORING_UNLOCKED_UNLIMITED) and the like): no pop-up.
    void addPoints(int32_t points);

    void setScore(int32_t score);
    // Both running bonuses back to their minimums; with clearPerfectSearch the perfect-search
    // count to 0 as well. Called at every level start.
    void resetSpeedBonuses(bool clearPerfectSearch);
    void setPenaltyAnchors(const kelPopUpAnchor& hint, const kelPopUpAnchor& shuffle, const kelPopUpAnchor& skip);
    void setPerfectSearchCount(int32_t count) { perfectSearchCount_ = count; }

    int32_t score() const { return score_; }
    int32_t amount(kelScoringKey key) const;
    // What render draws now: the caption and the score with the thousands separator.
    std::string text() const;
    int32_t perfectSearchCount() const { return perfectSearchCount_; }
    int32_t stdBonus() const { return stdBonus_; }
    int32_t spyBonus() const { return spyBonus_; }
    const kelPopUpAnchor& penaltyAnchor(Penalty penalty) const;
    kelFloatingPoints* pointsTemplate() const { return points_; }
    xuiSFX* penaltySound() const { return penaltySound_; }
    xuiSFX* bonusSound() const { return bonusSound_; }
    const std::string& caption() const { return caption_; }
    const std::string& speedBonusText() const { return speedBonusText_; }
    const std::string& hiddenItemFormat() const { return hiddenItemFormat_; }
    const xuiLabel& label() const { return *label_; }

private:
    // The successes that share one clock of the speed bonus.
    enum Clock : int32_t { CLOCK_FINDS, CLOCK_TILES, CLOCK_ROTATIONS, CLOCK_WORDS, kClockCount };

    struct PopUpLine {
        std::string text;
        int32_t width = kLineWidth;
    };
    struct PopUp {
        int32_t x = 0;
        int32_t y = 0;
        std::vector<PopUpLine> lines;
        float seconds = kPopUpSeconds;
        int32_t align = 0;
    };

    // True when the success of clock comes quickly after the one before; the clock takes now.
    bool quickSuccess(Clock clock, uint32_t now);
    void findWithRunningBonus(int32_t x, int32_t y, kelScoringKey points, int32_t& bonus, kelScoringKey increment,
                              kelScoringKey maximum, kelScoringKey minimum, bool paysBonus);
    void scoreWithFixedBonus(Clock clock, int32_t x, int32_t y, kelScoringKey points, kelScoringKey bonus);
    void penalty(Penalty anchor, kelScoringKey amount);
    // Adds points (negative ones subtract), keeping the score inside 0..INT32_MAX.
    void change(int64_t points);
    void showPopUp(const PopUp& popUp);
    // "+ 100" for a gain of 100 points, with the thousands separator.
    PopUpLine gainLine(int32_t points) const;
    PopUpLine bonusLine(int32_t points) const;
    std::string number(int32_t value) const;
    kelGameHost& host() const;

    std::unique_ptr<xuiLabel> label_;
    kelGameHost* host_ = nullptr;
    kelFloatingPoints* points_ = nullptr;
    xuiSFX* penaltySound_ = nullptr;
    xuiSFX* bonusSound_ = nullptr;
    std::string caption_;
    std::string speedBonusText_;
    std::string hiddenItemFormat_;

    std::array<int32_t, kScoringKeyCount> amounts_{};
    int32_t score_ = 0;
    int32_t stdBonus_ = kStartingSpeedBonus;
    int32_t spyBonus_ = kStartingSpeedBonus;
    int32_t perfectSearchCount_ = 0;
    std::array<std::optional<uint32_t>, kClockCount> lastSuccess_{};
    std::vector<uint32_t> misses_; // the times of the last kRandomClickMisses misses, oldest first
    std::array<kelPopUpAnchor, kPenaltyCount> anchors_{};
};

} // namespace kel
