// The panel that shows a finished level's results. fillResults books the level into the
// player's figures and writes the result labels; startReveal then fades the results in, in two
// waves with the reveal sound: the second wave starts once the first wave's "levelscorelabel"
// is fully visible. The texts come from the document ("stringrank" and friends may hold "%d" and
// "%s"), so every one of them goes through the safe formatter.
//
// The panel knows nothing of the profile, the HUD or the score rules: the application hands it
// the figures it needs (kelWinFigures) and gets the booked ones back.
#pragma once

#include "xui/game/kelTypeIds.h"
#include "xui/xuiContainer.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace kel {

class xuiImage;
class xuiLabel;
class xuiSFX;
class xuiXMLAttributes;
class xuiXMLNodeCache;

// The player's figures that a finished level is booked into; fillResults changes the score and
// clears the level's score and time.
struct kelWinFigures {
    int32_t pendingTimeBonus = 0;
    float levelSeconds = 0.0f; // "leveltime"
    float gameSeconds = 0.0f;  // "time"
    int32_t levelScore = 0;
    int32_t minigameScore = 0;
    int32_t score = 0;
    int32_t clues = 0;
    int32_t levelSpecialItem1 = 0;
    int32_t levelSpecialItem2 = 0;
    int32_t mission = 0;
    int32_t rank = -1;
};

// What the HUD and the score rules say about the level.
struct kelWinScoring {
    bool available = false; // the HUD and its score keeper are there
    bool perfectLevel = false;
    int32_t perfectBonus = 0; // given only for a perfect search
    bool hasClock = false;
    int32_t deadlineSeconds = 0;
    std::string relaxedCaption; // shown as the deadline in relaxed mode
    std::span<const std::string> rankTitles;
    // Numbers as the player reads them (thousands separators); plain decimals when empty.
    std::function<std::string(int32_t)> formatNumber;
};

class kelWinContainer : public xuiContainer {
public:
    enum Text {
        TEXT_YES,
        TEXT_MAYBE,
        TEXT_CLUES_COLLECTED,
        TEXT_LAST_CLUE_COLLECTED,
        TEXT_RANK,
        TEXT_MISSION,
        TEXT_ITEMS_FOUND,
        kTextCount,
    };
    static constexpr int32_t kLastClue = 25;
    static constexpr float kRevealSeconds = 2.0f;

    kelWinContainer();

    // The node as a results panel when it is one, else null.
    static kelWinContainer* cast(xuiNode* node);

    bool isKindOf(int32_t kind) const override;
    // Starts the second wave of the reveal when its time has come.
    void update(float dt) override;

    // The seven texts, "imageunderline1", "imageunderline2" and "sfx".
    void readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache);

    // Books the level into figures and fills the labels (without figures, nothing happens); the
    // labels of the reveal are hidden until startReveal.
    void fillResults(kelWinFigures* figures, const kelWinScoring& scoring, bool relaxed);
    // revealFlag: the finished level record's reveal flag, read every frame while armed; the
    // second wave comes only while it is 1.
    void startReveal(const int32_t* revealFlag);

    void setRecord(const int32_t* revealFlag) { revealFlag_ = revealFlag; }
    void setText(int index, std::string text);
    void setRevealSound(xuiSFX* sound) { revealSound_ = sound; }

    const std::string& text(int index) const;
    xuiSFX* revealSound() const { return revealSound_; }
    xuiImage* underline(int index) const { return index == 0 ? underline1_ : index == 1 ? underline2_ : nullptr; }
    bool armed() const { return armed_ != 0; }

private:
    xuiLabel* findLabel(const char* id);
    void setLabel(const char* id, const std::string& text);
    void bookAndFill(kelWinFigures& figures, const kelWinScoring& scoring, bool relaxed);
    void hideRevealedLabels();
    void revealWave(std::span<const char* const> ids);

    const int32_t* revealFlag_ = nullptr;
    xuiSFX* revealSound_ = nullptr;
    xuiImage* underline1_ = nullptr;
    xuiImage* underline2_ = nullptr;
    std::array<std::string, kTextCount> texts_;
    int32_t armed_ = 0;
};

} // namespace kel
