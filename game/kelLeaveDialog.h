// Every dialog of the game. Opening shows the dim frame and the dialog's panel (the overlay) over
// a part of the screen that stays drawn but frozen (the underlay), gives the panel's buttons the
// look the pointer calls for at once, and plays the open sound; closing undoes it and plays the
// close sound. A self-timed pop-up (popUp) closes itself once its time has passed. Any of the
// frame, overlay, underlay and sounds may be missing; the steps that need one are then skipped.
//
// The dialog node itself is never drawn: it is hidden once read, and updated only while a pop-up
// runs its timer.
#pragma once

#include "xui/game/kelTypeIds.h"
#include "xui/xuiDialog.h"

#include <array>
#include <cstdint>

namespace kel {

class xuiSFX;
class xuiXMLAttributes;
class xuiXMLNodeCache;

class kelLeaveDialog : public xuiDialog {
public:
    enum OpenState : int32_t { NEVER_OPENED = 0, OPEN = 1, CLOSED = 2 };
    static constexpr int kSpecialSoundCount = 4;
    static constexpr int32_t kDefaultWidth = 880;
    static constexpr int32_t kDefaultHeight = 768;

    kelLeaveDialog();

    // The node as a game dialog when it is one, else null.
    static kelLeaveDialog* cast(xuiNode* node);

    bool isKindOf(int32_t kind) const override;
    // Runs a pop-up's timer.
    void update(float dt) override;

    void onOpen() override;
    void onReady() override;
    xuiNode* getOverlay() override { return overlay_; }
    xuiNode* getUnderlay() override { return underlay_; }
    xuiControl* getDimControl() override { return frame_; }

    // Opens the dialog and closes it again after timeSeconds.
    void popUp();

    // "underlay", "overlay", "frame", "opendialogsfx", "closedialogsfx", "specialsfx1" to
    // "specialsfx4", "time", "width", "height" and "centered"; then hides the dialog.
    void readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache);

    void setUnderlay(xuiNode* node) { underlay_ = node; }
    void setOverlay(xuiNode* node) { overlay_ = node; }
    void setFrame(xuiControl* frame) { frame_ = frame; }
    void setSounds(xuiSFX* open, xuiSFX* close);
    void setTimeSeconds(float seconds) { time_ = seconds; }

    int32_t openState() const { return openState_; }
    bool centered() const { return centered_; }
    int32_t centringWidth() const { return width_; }
    int32_t centringHeight() const { return height_; }
    // The sounds the application plays for the dialog's occasions, n from 1 to 4; null for any
    // other n or a sound not given.
    xuiSFX* specialSound(int n) const;
    xuiSFX* openSound() const { return openSound_; }
    xuiSFX* closeSound() const { return closeSound_; }
    float timeSeconds() const { return time_; }
    bool timing() const { return timing_; }
    float elapsed() const { return elapsed_; }

private:
    void freezeUnderlay();
    void releaseUnderlay();

    xuiNode* underlay_ = nullptr;
    xuiNode* overlay_ = nullptr;
    xuiControl* frame_ = nullptr;
    xuiSFX* openSound_ = nullptr;
    xuiSFX* closeSound_ = nullptr;
    std::array<xuiSFX*, kSpecialSoundCount> specialSounds_{};
    float time_ = 0.0f;
    int32_t width_ = kDefaultWidth;
    int32_t height_ = kDefaultHeight;
    bool centered_ = true;
    bool timing_ = false;
    float elapsed_ = 0.0f;
    int32_t openState_ = NEVER_OPENED;
};

} // namespace kel
