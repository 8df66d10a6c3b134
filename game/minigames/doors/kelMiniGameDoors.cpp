/*
 * Slides door images apart to open a scene. open() puts each image found through the attributes
 * back at its closed place, resets the timing and starts the opening; each update() then plays the
 * opening sound once after kSoundDelay and slides the images by a share of kTravel that grows with
 * the elapsed time. finishOpening() sets the full travel and hides the container. moveDoors keeps
 * in applied_ the offset already given, so each call moves the images only by the difference, each
 * in its own direction. open must reset applied_ together with the positions, or the next move
 * would be short by the old offset.
 */
#include "kelMiniGameDoors.h"

#include "xui/game/kelKinds.h"
#include "xui/xuiButton.h"
#include "xui/xuiImage.h"
#include "xui/xuiSFX.h"
#include "xui/xuiXMLAttributes.h"
#include "xui/xuiXMLNodeCache.h"

#include <algorithm>
#include <cmath>

namespace kel {

namespace {

struct ClosedPlace {
    const char* attribute;
    int32_t x;
    int32_t direction; // -1 slides left, +1 right
};

constexpr int32_t kClosedY = 132;
// Each entry's direction is the sign moveDoors multiplies the offset by, and its x is where open()
// puts the image back before sliding.
constexpr ClosedPlace kClosedPlaces[kelMiniGameDoors::kDoorCount] = {
    {"doorleft", 187, -1},
    {"doorleftshadow", 565, -1},
    {"doorright", 551, +1},
    {"doorrightshadow", 551, +1},
};

} // namespace

kelMiniGameDoors::kelMiniGameDoors() : xuiContainer(KEL_TYPE_MINIGAMEDOORS)
{
}

kelMiniGameDoors::~kelMiniGameDoors() = default;

kelMiniGameDoors* kelMiniGameDoors::cast(xuiNode* node)
{
    return node != nullptr && node->isKindOf(KEL_TYPE_MINIGAMEDOORS) ? static_cast<kelMiniGameDoors*>(node) : nullptr;
}

bool kelMiniGameDoors::isKindOf(int32_t kind) const
{
    return countsAs(*this, kind, {XUI_TYPE_CONTROL, XUI_TYPE_CONTAINER});
}

void kelMiniGameDoors::readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache)
{
    sound_ = cache.lookupAs<xuiSFX>(attributes.getAttribute("doorsopensfx"), XUI_TYPE_SFX);
    for (int door = 0; door < kDoorCount; ++door)
        doors_[door] = cache.lookupAs<xuiImage>(attributes.getAttribute(kClosedPlaces[door].attribute), XUI_TYPE_IMAGE);
}

void kelMiniGameDoors::open(float seconds)
{
    for (int door = 0; door < kDoorCount; ++door) {
        if (doors_[door])
            doors_[door]->setPosition(kClosedPlaces[door].x, kClosedY);
    }
    // The render flag is set here because finishOpening and close clear the shown flags, and a
    // second open() must make the doors visible again.
    setFlags(flags() | XUI_FLAG_RENDER);
    duration_ = seconds;
    elapsed_ = 0.0f;
    applied_ = 0;
    soundPlayed_ = false;
    state_ = STATE_OPENING;
    invalidate();
    // No time to open in: open now rather than wait for an update that may never come.
    if (duration_ <= 0.0f)
        finishOpening();
}

void kelMiniGameDoors::close()
{
    // Hides the doors at once without moving them; setting STATE_OPEN makes update() ignore any
    // opening still in progress.
    setFlags(flags() & ~XUI_FLAGS_SHOWN);
    state_ = STATE_OPEN;
    invalidate();
}

void kelMiniGameDoors::update(float dt)
{
    // Time accumulates in every state, but only the opening reads it, and open() resets it to 0
    // before each opening.
    elapsed_ += dt;
    if (state_ != STATE_OPENING)
        return;
    if (!soundPlayed_ && elapsed_ >= kSoundDelay) {
        playControlSound(sound_);
        soundPlayed_ = true;
    }
    if (elapsed_ >= duration_) {
        finishOpening();
        return;
    }
    // The share of the travel follows the share of the time: with duration_ 2 s and elapsed_ 0.5 s
    // the doors stand at a quarter of kTravel, floored to whole pixels.
    const float travelled = std::clamp(elapsed_ / duration_ * kTravel, 0.0f, static_cast<float>(kTravel));
    moveDoors(static_cast<int32_t>(std::floor(travelled)));
}

void kelMiniGameDoors::finishOpening()
{
    moveDoors(kTravel);
    setFlags(flags() & ~XUI_FLAGS_SHOWN);
    state_ = STATE_OPEN;
}

void kelMiniGameDoors::moveDoors(int32_t offset)
{
    // Only the difference from the last applied offset is moved: applied 40 and offset 55 move
    // each image 15 pixels, and an unchanged floor value moves nothing.
    const int32_t step = offset - applied_;
    if (step == 0)
        return;
    for (int door = 0; door < kDoorCount; ++door) {
        xuiImage* image = doors_[door];
        if (!image)
            continue;
        // The move starts from the image's current rectangle, so the doors stay where open()
        // placed them plus the offsets applied since.
        const xuiRect at = image->getRect(false);
        image->setPosition(at.x + kClosedPlaces[door].direction * step, at.y);
    }
    applied_ = offset;
}

} // namespace kel
