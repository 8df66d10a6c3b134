// The curtain over a puzzle screen (element "minigamedoors"): two doors, each with its shadow,
// cover the puzzle when it starts and slide apart, the left pair to the left and the right pair to
// the right, 512 pixels each over the opening's duration, in whole-pixel steps. The puzzle games
// wait for the doors to be open before they tell the application that the puzzle began.
//
// open() draws the doors closed; they move only once the application also lets them update
// (when the puzzle screen has faded in). A duration of zero or less opens them at once.
#pragma once

#include "xui/game/kelTypeIds.h"
#include "xui/xuiContainer.h"

#include <array>
#include <cstdint>

namespace kel {

class xuiImage;
class xuiSFX;
class xuiXMLAttributes;
class xuiXMLNodeCache;

class kelMiniGameDoors : public xuiContainer {
public:
    enum State : int32_t {
        STATE_IDLE = 0,
        STATE_OPENING = 1,
        STATE_OPEN = 3,
    };
    enum Door { DOOR_LEFT, DOOR_LEFT_SHADOW, DOOR_RIGHT, DOOR_RIGHT_SHADOW, kDoorCount };

    static constexpr int32_t kTravel = 512;
    static constexpr float kSoundDelay = 0.1f;
    static constexpr float kSeconds = 5.0f; // what the application always opens them with

    kelMiniGameDoors();
    ~kelMiniGameDoors() override;

    static kelMiniGameDoors* cast(xuiNode* node);
    bool isKindOf(int32_t kind) const override;
    void update(float dt) override;

    // "doorsopensfx", "doorleft", "doorleftshadow", "doorright", "doorrightshadow".
    void readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache);

    // Puts the doors in their closed places and draws them; they wait for the update flag.
    void open(float seconds);
    // Takes the doors away at once, as a screen without doors wants.
    void close();

    State state() const { return state_; }
    bool isOpen() const { return state_ == STATE_OPEN; }
    // How far each door has moved from its closed place.
    int32_t offset() const { return applied_; }
    void setDoor(Door door, xuiImage* image) { doors_[door] = image; }
    void setSound(xuiSFX* sound) { sound_ = sound; }

private:
    void moveDoors(int32_t offset);
    // The doors at their open places, hidden.
    void finishOpening();

    std::array<xuiImage*, kDoorCount> doors_{};
    xuiSFX* sound_ = nullptr;
    float elapsed_ = 0.0f;
    float duration_ = 0.0f;
    int32_t applied_ = 0;
    bool soundPlayed_ = false;
    State state_ = STATE_IDLE;
};

} // namespace kel
