// A location's button on the map. Besides its own state picture, drawn at its place moved by the
// map's icon offset (2 pixels further right and down while pressed), it drives the parts of the
// layout slot the map puts it in: four pictures (normal, hover, pressed, done) and two rows of
// three labels (the objects left and the location's name, one label per look). Which of them show
// follows the button's state:
//
//   state            picture   labels
//   0 normal         1         1st
//   1 hover          2         2nd
//   2 pressed        3         3rd
//   3 pressed out    3         3rd
//   4 disabled       3         1st
//
// Picture 4 shows on top while the location is done. A done location with no objects left
// ("dimmed": disabled and a count of 0 or less) shows picture 4 and the first labels at 0.7 of the
// button's alpha and hides the other labels. A click asks the host to go to the location's scene.
#pragma once

#include "xui/game/kelTypeIds.h"
#include "xui/xuiButton.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>

namespace kel {

class kelGameHost;
class xuiContainer;
class xuiImage;
class xuiLabel;
class xuiXMLAttributes;
class xuiXMLNodeCache;

// The parts of one slot of an icon layout, taken from the slot's children in order: four
// pictures, three count labels, three name labels. A child of the wrong kind leaves its part
// empty.
struct kelSceneSlot {
    static constexpr int kPictureCount = 4;
    static constexpr int kLabelCount = 3;

    std::array<xuiImage*, kPictureCount> pictures{};
    std::array<xuiLabel*, kLabelCount> countLabels{};
    std::array<xuiLabel*, kLabelCount> nameLabels{};

    static kelSceneSlot of(const xuiContainer& slot);
    // Every picture and label of the slot.
    void hideAll() const;
};

class kelSceneButton : public xuiButton {
public:
    static constexpr int32_t kDefaultCount = 10;
    static constexpr float kDimmedAlpha = 0.7f;
    static constexpr int32_t kPressedShift = 2;
    // The state shown before any look was applied.
    static constexpr int32_t kNoStateShown = 5;

    kelSceneButton();

    static kelSceneButton* cast(xuiNode* node);
    bool isKindOf(int32_t kind) const override;

    // Runs the fade, drops a hover or press the pointer has left, shows the look of a new state,
    // then delivers a ready click.
    void update(float dt) override;
    void render(xuiRenderContext& context) override;
    void onClick() override;

    // "name": the location the button stands for.
    void readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache);

    void setHost(kelGameHost* host) { host_ = host; }
    // The objects left; the count labels show it while the button is shown.
    void setCount(int32_t count);
    // A done location is disabled and shows picture 4; undone, a disabled button is enabled again.
    void setDone(bool done);
    // The alpha of the state picture and of the slot's parts (see above).
    void setAlpha(float alpha);
    // From alpha 0 to 1 over duration seconds, after delay seconds.
    void fadeIn(float delay, float duration);
    // Enabled and not done, fully opaque, no fade, its slot's parts hidden and let go.
    void reset();
    // Shows the slot's parts in the look of the state, or hides them all.
    void showParts(bool show);
    // The slot's parts; the name labels take the button's caption.
    void setSlot(const kelSceneSlot& slot);
    void setIconOffset(xuiPoint offset) { iconOffset_ = offset; }

    const std::string& sceneName() const { return name_; }
    void setSceneName(std::string name) { name_ = std::move(name); }
    int32_t count() const { return count_; }
    bool done() const { return done_; }
    bool enabled() const { return state() != STATE_DISABLED; }
    bool dimmed() const { return state() == STATE_DISABLED && count_ <= 0; }
    float alpha() const { return fade().alpha; }
    bool fading() const { return fade().duration > 0.0f; }
    bool opaque() const { return alpha() >= 1.0f; }
    bool partsShown() const { return partsShown_; }
    int32_t shownState() const { return shownState_; }
    xuiPoint iconOffset() const { return iconOffset_; }
    // Where the state picture is drawn, in the parent container's coordinates.
    xuiPoint pictureOrigin() const;
    const kelSceneSlot& slot() const { return slot_; }
    kelGameHost* host() const { return host_; }

private:
    void dropLeftPointer();
    // Shows the parts of the current state and gives them their alpha.
    void applyLook();
    void applyAlpha();

    kelGameHost* host_ = nullptr;
    std::string name_;
    int32_t count_ = kDefaultCount;
    bool done_ = false;
    bool partsShown_ = false;
    int32_t shownState_ = kNoStateShown;
    xuiPoint iconOffset_;
    kelSceneSlot slot_;
};

// The button the game's documents make ("scenebutton").
class kelVantorSceneButton : public kelSceneButton {
public:
    ~kelVantorSceneButton() override = default;
};

} // namespace kel
