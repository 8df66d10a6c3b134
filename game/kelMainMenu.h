// The main menu: a container that names the pictures, entry faders and buttons the application
// switches for the current player (kelMainMenuRefresh.h decides which), writes the welcome line,
// and runs a light sweep across the title. The sweeping picture first plays its own animation;
// once that has stopped, and from then on every 30 seconds (3 after restartSweep), it slides
// from x 400 to 670, fading in over the first 100 pixels and out over the last 96. The slide
// moves a fixed step per frame, whatever the frame time.
#pragma once

#include "xui/game/kelTypeIds.h"
#include "xui/xuiContainer.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace kel {

class kelAllButton;
class kelImageFader;
class xuiImage;
class xuiLabel;
class xuiXMLAttributes;
class xuiXMLNodeCache;

class kelMainMenu : public xuiContainer {
public:
    // The unlimited modes' buttons, each with a stand-in shown while its mode is locked.
    enum Button : int32_t {
        BUTTON_UNLIMITED_LOCKED,       // "disunlimitedbtn"
        BUTTON_UNLIMITED,              // "unlimitedbtn"
        BUTTON_UNLIMITED_BONUS_LOCKED, // "disunlimitedbonusbtn"
        BUTTON_UNLIMITED_BONUS,        // "unlimitedbonusbtn"
        kButtonCount,
    };
    enum Image : int32_t {
        IMAGE_GENERIC,      // the player's picture, one per gender
        IMAGE_MALE,
        IMAGE_FEMALE,
        IMAGE_CERTIFIED,    // kept, never switched
        IMAGE_LOCK_UNLIMITED,
        IMAGE_LOCK_BONUS,   // "imagelockbonusgame"
        IMAGE_SWEEP,        // "anim"
        IMAGE_LINK,         // "mmlink"
        kImageCount,
    };
    // The entries: the adventure for a player who has or has not started a game, and each
    // unlimited mode locked or open.
    enum Fader : int32_t {
        FADER_LEVELS_START,
        FADER_LEVELS_PLAYED,
        FADER_UNLIMITED_LOCKED,
        FADER_UNLIMITED_START,
        FADER_UNLIMITED_BONUS_LOCKED,
        FADER_UNLIMITED_BONUS_START,
        kFaderCount,
    };
    enum SweepState : int32_t { SWEEP_WAITING = 0, SWEEP_MOVING = 1, SWEEP_PAUSING = 2 };

    static constexpr float kSweepInterval = 30.0f;
    static constexpr float kRestartInterval = 3.0f;
    static constexpr float kSweepStart = 400.0f;
    static constexpr float kSweepStep = 3.5f;
    static constexpr float kSweepEnd = 670.0f;
    static constexpr std::size_t kWelcomeLength = 256; // characters

    kelMainMenu();

    // The node as a main menu when it is one, else null.
    static kelMainMenu* cast(xuiNode* node);

    bool isKindOf(int32_t kind) const override;
    // Runs the sweep, one step per frame.
    void update(float dt) override;

    // Each reference is taken only when it names a node of its kind; "welcomestring" is the
    // format of the welcome line, with one text directive for the player's name.
    void readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache);

    // Fills the welcome line with name (cut to kWelcomeLength characters) and shows it.
    void setWelcome(const std::string& name);
    // Hides the sweeping picture; the application calls it when it leaves the menu.
    void stopSweep();
    // The next sweep starts kRestartInterval seconds from now.
    void restartSweep();

    // The sweeping picture's alpha at x, before clamping to 0..1.
    static float sweepAlpha(float x);

    kelAllButton* button(Button which) const;
    xuiImage* image(Image which) const;
    kelImageFader* fader(Fader which) const;
    // The player's picture for gender; anything but male or female is the generic one.
    xuiImage* genderImage(int32_t gender) const;
    // The application hides it when it leaves the menu.
    xuiImage* linkImage() const { return image(IMAGE_LINK); }
    xuiLabel* playerNameLabel() const { return playerName_; }
    const std::string& welcomeFormat() const { return welcomeFormat_; }

    int32_t sweepState() const { return sweepState_; }
    float sweepTimer() const { return sweepTimer_; }
    float sweepInterval() const { return sweepInterval_; }
    float sweepX() const { return sweepX_; }

private:
    void waitForAnimation(xuiImage& sweep);
    void pause(float dt);
    void slide(xuiImage& sweep);
    void hideSweep();

    std::array<kelAllButton*, kButtonCount> buttons_{};
    std::array<xuiImage*, kImageCount> images_{};
    std::array<kelImageFader*, kFaderCount> faders_{};
    xuiLabel* playerName_ = nullptr;
    std::string welcomeFormat_;
    int32_t sweepState_ = SWEEP_WAITING;
    float sweepTimer_ = 0.0f;
    float sweepInterval_ = 0.0f;
    float sweepX_ = 0.0f;
};

} // namespace kel
