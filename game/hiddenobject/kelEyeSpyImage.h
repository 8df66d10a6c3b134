// A findable item of a hidden-object scene (element "eyespyimage"). The area's click rule finds
// it; it then pulses twice (1.0 -> 1.4 -> 1.0, twice) above the scene and flies up out of the
// picture for 0.85 s, shrinking to three quarters of its size, and tells its set once it has
// gone. The multi-step items derive from it.
//
// A finished item is hidden and out of the tree, but its set still lists it and the scene's
// objects container keeps it, so it can be put back (resetFound) and is destroyed with the scene.
#pragma once

#include "kelItemHome.h"
#include "kelItemMotion.h"

#include "xui/game/kelTypeIds.h"
#include "xui/xuiImage.h"

#include <cstdint>

namespace kel {

class kelEyeSpyArea;
class kelEyeSpySet;
class xuiXMLAttributes;
class xuiXMLNodeCache;

class kelEyeSpyImage : public xuiImage {
public:
    enum FoundState : int32_t { FOUND_IDLE = 0, FOUND_GROWING = 1, FOUND_SHRINKING = 2, FOUND_FLYING = 3 };

    static constexpr float kPulseSeconds = 0.2f;
    static constexpr float kFlightSeconds = 0.85f;
    static constexpr float kPulseScale = 1.4f;
    static constexpr float kFirstScaleStep = 0.08f;
    static constexpr float kScaleStepGrowth = 0.001f;
    // The scale steps of a pulse are worked out for frames of this length.
    static constexpr float kStepSeconds = 0.04f;
    static constexpr float kSmallestFlightScale = 0.75f;

    kelEyeSpyImage();

    // The node as a findable item (the multi-step items included) when it is one, else null.
    static kelEyeSpyImage* cast(xuiNode* node);

    bool isKindOf(int32_t kind) const override;
    // Never consumes: clicks are the area's business.
    bool handleEvent(const xuiEvent& event) override;
    // The image's own update, then the found animation.
    void update(float dt) override;
    // The picture's alpha is shared by every image showing it: each draw states its own.
    void render(xuiRenderContext& context) override;

    // "isclue", read at the start tag.
    void readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache);

    // The click rule found the item: it moves above the scene into area and starts its found
    // animation.
    virtual void onFound(kelEyeSpyArea& area);
    virtual void setFinished(bool finished) { finished_ = finished; }
    // A find remembered from before: found and finished at once, hidden, no animation.
    void restoreFound();
    // Puts a found item back unfound and shown, at its place in the scene.
    virtual void resetFound();

    void setOwner(kelEyeSpySet* owner) { owner_ = owner; }
    kelEyeSpySet* owner() const { return owner_; }
    bool isClue() const { return isClue_; }
    void setClue(bool clue) { isClue_ = clue; }
    bool found() const { return found_; }
    bool finished() const { return finished_; }
    int32_t foundState() const { return state_; }
    int32_t pulses() const { return pulse_.pulses(); }
    float scale() const { return scale_; }
    const kelItemHome& home() const { return home_; }

protected:
    explicit kelEyeSpyImage(int32_t typeId);

    void setFound(bool found) { found_ = found; }
    kelItemHome& itemHome() { return home_; }
    // The time and length of the item's running animation (found, or a multi-step item's own).
    float elapsed_ = 0.0f;
    float duration_ = 0.0f;

private:
    void pulse();
    void fly();
    void endFlight();
    void placeScaled(int32_t x, int32_t y);

    kelEyeSpySet* owner_ = nullptr;
    kelItemHome home_;
    bool isClue_ = false;
    bool found_ = false;
    bool finished_ = false;
    int32_t state_ = FOUND_IDLE;
    kelItemPulse pulse_{kPulseScale, kScaleStepGrowth, kStepSeconds};
    float scale_ = 1.0f;
    // The flight shrinks the item from the scale it had when the pulses ended.
    float scaleStart_ = 1.0f;
    // The rectangle the item had when it was found (relative to its parent), and the flight's end.
    xuiRect start_;
    xuiPoint flyTarget_;
};

} // namespace kel
