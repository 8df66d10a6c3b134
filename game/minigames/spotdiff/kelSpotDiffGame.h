// Spot the difference (element "spotdiffgame"): two pictures side by side, the right one
// kPictureOffset pixels right of the left one. The level's content holds the groups "leftside"
// and "rightside"; the i-th object of each forms a pair at the same place of the two pictures.
// At the start a number of pairs is chosen at random and each shows its object on one picture
// only, chosen at random: those are the differences. A click on either picture is compared on
// the left picture, so a difference counts wherever the player clicks it. A crosshair follows
// the pointer on the other picture.
//
// States: idle, playing. start() deals the level and leaves the game idle; the application
// switches to playing (beginPlay) once the player has been told how to play. When every
// difference has been found and has flown away and no feedback animation runs any more, the
// game goes idle and tells its host once (onGameFinished).
//
// The screen document holds below the game's first child: the image "crosshairs", the feedback
// templates "eyespyanimhint", "eyespyanimsucess" and "eyespyanimwrong" (ids as written; one
// without a frame duration plays at the scene's feedback pace), and the frame images
// "foregroundleft", "foregroundright", "backgroundleft", "backgroundright".
#pragma once

#include "game/hiddenobject/kelAnimationCopies.h"
#include "game/kelHintTarget.h"
#include "game/minigames/kelPuzzleGame.h"
#include "xui/game/kelTypeIds.h"
#include "xui/xuiRect.h"

#include <array>
#include <cstdint>
#include <vector>

namespace kel {

class kelClock;
class kelEyeSpyAnimation;
class kelScore;
class kelSpotDiffObject;
class xuiImage;
class xuiSFX;
class xuiXMLAttributes;
class xuiXMLNodeCache;

class kelSpotDiffGame : public kelPuzzleGame, public kelHintTarget {
public:
    enum State : int32_t { STATE_IDLE = 0, STATE_PLAYING = 1 };
    enum Animation : int32_t { ANIMATION_HINT, ANIMATION_SUCCESS, ANIMATION_WRONG, kAnimationCount };
    enum Frame : int32_t {
        FRAME_FOREGROUND_LEFT,
        FRAME_FOREGROUND_RIGHT,
        FRAME_BACKGROUND_LEFT,
        FRAME_BACKGROUND_RIGHT,
        kFrameCount,
    };

    // The ids of the templates, in the order of Animation.
    static constexpr std::array<const char*, kAnimationCount> kTemplateIds = {"eyespyanimhint", "eyespyanimsucess",
                                                                              "eyespyanimwrong"};
    static constexpr std::array<const char*, kFrameCount> kFrameIds = {"foregroundleft", "foregroundright",
                                                                       "backgroundleft", "backgroundright"};
    static constexpr const char* kCrosshairId = "crosshairs";

    // The right picture lies this far right of the left one; the pictures meet at kSplitX.
    static constexpr int32_t kPictureOffset = 402;
    static constexpr int32_t kSplitX = 589;
    // Where clicks may land on the screen, whatever the game's own rectangle.
    static constexpr xuiRect kClickArea = xuiRect::fromEdges(191, 138, 995, 674);
    // Left of this the pointer is off the pictures and the crosshair is hidden.
    static constexpr int32_t kCrosshairLeftEdge = 170;
    // The crosshair's centre lies this far right of and below its top-left corner.
    static constexpr xuiPoint kCrosshairCentre = {54, 58};
    static constexpr float kCrosshairFadeSeconds = 1.0f;
    static constexpr int32_t kHintPlays = 4;

    kelSpotDiffGame();
    ~kelSpotDiffGame() override;

    // The node as a spot-the-difference game when it is one, else null.
    static kelSpotDiffGame* cast(xuiNode* node);

    // The crosshair, finished feedback animations and the completion.
    void update(float dt) override;
    // Left presses inside the click area while playing: a find or a miss. Consumes them.
    bool handleEvent(const xuiEvent& event) override;

    // "foundsfx", "notfoundsfx", "doorsfx", "clock" and "scorekeeper"; read after the whole
    // document.
    void readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache);

    // ---- What the application drives ----
    // Deals the level content taken before with the level's number of differences (at least 1).
    void start(const kelPuzzleSettings& settings) override;
    // Deals contentRoot (which holds "leftside" and "rightside") with count differences, or as
    // many as it has pairs. Leaves the game idle.
    void start(xuiNode* contentRoot, int32_t count);
    // Play begins. Nothing unless a level is dealt and neither finished nor given up.
    void setPlaying();
    // The player has been told how to play: setPlaying.
    void beginPlay() override;
    // The hint animation on a random difference not yet found. False, and nothing is shown,
    // when none is left; the hint button charges the hint only when something was shown.
    bool showHint() override;
    // Play stops: the crosshair and the feedback go, found differences land at once, nothing
    // more is scored and the host is not told: the application moves on by itself.
    void giveUp() override;
    // Stops play as giveUp does and forgets the level: every object is back in its own parent,
    // so the application may destroy the content.
    void releaseLevel() override;

    // ---- What a player or a probe may look at ----
    // The differences in play, in the order they were dealt.
    const std::vector<kelSpotDiffObject*>& differences() const { return active_; }
    State state() const { return state_; }
    bool playing() const { return state_ == STATE_PLAYING; }
    // Differences not yet found or still on their way out.
    int32_t remaining() const;
    int32_t toFind() const { return toFind_; }
    int32_t pairCount() const { return pairCount_; }
    bool allFound() const { return allFound_; }
    bool hintShown() const { return hintShown_; }
    xuiImage* crosshair() const { return crosshair_; }
    kelEyeSpyAnimation* animationTemplate(Animation animation) const { return templates_[animation]; }
    const std::vector<kelEyeSpyAnimation*>& feedback() const { return feedback_.copies(); }
    xuiSFX* foundSound() const { return foundSound_; }
    xuiSFX* notFoundSound() const { return notFoundSound_; }
    xuiSFX* doorSound() const { return doorSound_; }
    kelClock* clock() const { return clock_; }
    // The "scorekeeper" named by the document, else the host's.
    kelScore* scoreKeeper() const;

    // ---- Called by the differences ----
    // A found difference has flown away and is still again.
    void onDifferenceGone();

private:
    // ---- Start ----
    void findScreenParts();
    void deal(xuiNode* contentRoot, int32_t count);
    void chooseDifferences(const std::vector<kelSpotDiffObject*>& left, const std::vector<kelSpotDiffObject*>& right,
                           int32_t count);
    void showFrames();

    // ---- Click ----
    bool insideClickArea(int32_t x, int32_t y);
    kelSpotDiffObject* differenceAt(int32_t x, int32_t y) const;
    void find(kelSpotDiffObject& difference);
    void miss(int32_t x, int32_t y);

    // ---- Update ----
    void followPointer(int32_t x, int32_t y);
    void settleCompletion();
    void stopPlay();

    std::vector<kelSpotDiffObject*> active_;
    xuiImage* crosshair_ = nullptr;
    std::array<xuiImage*, kFrameCount> frames_{};
    std::array<kelEyeSpyAnimation*, kAnimationCount> templates_{};
    kelAnimationCopies feedback_;
    xuiSFX* foundSound_ = nullptr;
    xuiSFX* notFoundSound_ = nullptr;
    xuiSFX* doorSound_ = nullptr;
    kelClock* clock_ = nullptr;
    kelScore* scoreKeeper_ = nullptr;
    State state_ = STATE_IDLE;
    bool hintShown_ = false;
    bool allFound_ = false;
    // A level is dealt and neither finished nor given up.
    bool playable_ = false;
    int32_t pairCount_ = 0;
    int32_t toFind_ = 0;
};

} // namespace kel
