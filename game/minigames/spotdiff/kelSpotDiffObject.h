// One candidate place of a spot-the-difference level on one picture (element "spotdiffobject"):
// the i-th object of "leftside" and the i-th of "rightside" form a pair at the same place of
// their pictures. When a pair is dealt as a difference only one of the two is shown.
//
// A found difference pulses twice (1.0 -> 1.1 -> 1.0) on top of the game, scaled about its
// centre, then flies up out of the picture while it fades. Once it is gone it tells its game and
// goes back into its old parent at its old place, hidden and still; it stays found.
#pragma once

#include "kelSpotDiffFlight.h"
#include "kelSpotDiffPlacement.h"

#include "game/hiddenobject/kelItemHome.h"
#include "game/hiddenobject/kelItemMotion.h"
#include "xui/game/kelTypeIds.h"
#include "xui/xuiImage.h"

#include <cstdint>

namespace kel {

class kelSpotDiffGame;
class xuiXMLAttributes;
class xuiXMLNodeCache;

class kelSpotDiffObject : public xuiImage {
public:
    enum Motion : int32_t { MOTION_STILL = 0, MOTION_GROWING = 1, MOTION_SHRINKING = 2, MOTION_FLYING = 3 };

    static constexpr float kPulseSeconds = 0.4f;
    static constexpr float kPulseScale = 1.1f;
    static constexpr float kFirstScaleStep = 1.0f / 120.0f;
    static constexpr float kScaleStepGrowth = 0.02f;
    // The scale steps of a pulse are worked out for frames of this length.
    static constexpr float kStepSeconds = 0.031f;
    static constexpr float kFadeSeconds = 15.0f;
    // The flight ends once the object's top is above this line of the game.
    static constexpr int32_t kGoneAboveY = 20;

    kelSpotDiffObject();
    ~kelSpotDiffObject() override;

    // The node as a spot-the-difference object when it is one, else null.
    static kelSpotDiffObject* cast(xuiNode* node);
    bool isKindOf(int32_t kind) const override;
    // The image's own update, then the found animation.
    void update(float dt) override;

    // "side", "ox", "oy".
    void readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache);

    // ---- What the game does with it ----
    // Shown, unfound and still, at its place, and played by game.
    void deal(kelSpotDiffGame& game);
    // Links two objects of a pair to each other.
    static void pair(kelSpotDiffObject& left, kelSpotDiffObject& right);
    // Found: it moves on top of its game and starts to pulse.
    void onFound();
    // Ends the found animation at once: back at its place in its old parent, hidden and still,
    // without telling the game. Nothing for an object that is not away.
    void comeHome();

    // ---- What it is ----
    kelSpotDiffPlacement::Side side() const { return placement_.side; }
    const kelSpotDiffPlacement& placement() const { return placement_; }
    kelSpotDiffObject* partner() const { return partner_; }
    kelSpotDiffGame* game() const { return game_; }
    bool found() const { return found_; }
    Motion motion() const { return motion_; }
    bool still() const { return motion_ == MOTION_STILL; }
    int32_t pulses() const { return pulse_.pulses(); }
    float scale() const { return scale_; }

private:
    void pulse();
    void startFlight();
    void fly();
    void placeScaled();
    void unpair();

    kelSpotDiffPlacement placement_;
    kelSpotDiffGame* game_ = nullptr;
    kelSpotDiffObject* partner_ = nullptr;
    bool found_ = false;
    Motion motion_ = MOTION_STILL;
    kelItemPulse pulse_{kPulseScale, kScaleStepGrowth, kStepSeconds};
    float elapsed_ = 0.0f;
    float scale_ = 1.0f;
    kelSpotDiffFlight flight_;
    // Where it stands in its old parent, and where it stood on top of the game when found.
    kelItemHome home_;
    xuiRect homeRect_;
    xuiRect start_;
};

} // namespace kel
