// A push button with five looks: normal, under the pointer, pressed, pressed with the pointer
// gone outside, and disabled. Each state has its own texture, caption font and caption offset.
// A press only counts once a motion has put the pointer over the button, and a click reaches
// onClick two steps after the release: the release marks it pending, the next drawing of the
// button marks it ready (so the hover look shows first), and the next update delivers it. A
// button that is not drawn holds its click until it is.
//
// The helpers at the end are shared by the engine's controls: their sounds and their size taken
// from their state textures.
#pragma once

#include "xuiControl.h"
#include "xuiRenderContext.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace kel {

class xuiCursor;
class xuiFont;
class xuiSFX;
class xuiTexture;
class xuiXMLAttributes;
class xuiXMLNodeCache;

// The alpha fade of the game's buttons: the engine's button only stores it (fadeTo).
struct xuiButtonFade {
    float delay = 0.0f;
    float alpha = 1.0f; // the texture alpha last set
    float start = 0.0f;
    float target = 0.0f;
    float duration = 0.0f;
    float elapsed = 0.0f;
};

class xuiButton : public xuiControl {
public:
    enum State : int32_t {
        STATE_NORMAL = 0,
        STATE_HOVER = 1,
        STATE_PRESSED = 2,
        STATE_PRESSED_OUTSIDE = 3,
        STATE_DISABLED = 4,
    };
    static constexpr int kStateCount = 5;

    explicit xuiButton(int32_t typeId = XUI_TYPE_BUTTON);

    // The node as a button when it counts as one, else null.
    static xuiButton* cast(xuiNode* node);

    // Delivers a click that the last drawing made ready.
    void update(float dt) override;
    void render(xuiRenderContext& context) override;
    bool handleEvent(const xuiEvent& event) override;

    // The caption alpha goes to 0.6 in the disabled state and back to 1 in any other.
    virtual void setState(int32_t state);
    // Lets the button choose the pointer's shape while it is over it; false leaves the choice
    // to the caller.
    virtual bool applyCursor(xuiCursor* cursor);
    virtual void onClick();

    // The "button" element, read once every id of the document is known.
    void readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache);

    // Indexes outside 0..4 are ignored.
    void setTexture(xuiTexture* texture, int index);
    void setFont(int index, xuiFont* font);
    void setCaptionOffset(int index, int32_t x, int32_t y);
    // Used by states that have no font of their own.
    void setDefaultFont(xuiFont* font);
    // caption is UTF-8 and may hold the line-break escapes.
    void setCaption(const std::string& caption);
    void setGlobalCaptionOffset(int32_t x, int32_t y);
    void setCaptionAlpha(float alpha);
    // Writes the alpha into the five state textures, which every other user of them shares.
    void setTextureAlpha(float alpha);
    // Stores a fade from the current texture alpha; the game's buttons run it.
    void fadeTo(float target, float duration, float delay);
    void setClickSound(xuiSFX* sound) { clickSound_ = sound; }
    void setHoverSound(xuiSFX* sound) { hoverSound_ = sound; }

    int32_t state() const { return state_; }
    const std::string& caption() const { return caption_; }
    float captionAlpha() const { return captionAlpha_; }
    xuiTexture* texture(int index) const;
    xuiFont* font(int index) const;
    xuiFont* defaultFont() const { return defaultFont_; }
    // The font the caption is drawn with in the current state.
    xuiFont* currentFont() const;
    // The point the caption is centred on in the current state, in the parent container's
    // coordinates: one pixel up and left of the centre, moved by the caption offsets.
    xuiPoint captionAnchor() const;
    xuiPoint captionOffset(int index) const;
    xuiPoint globalCaptionOffset() const { return globalCaptionOffset_; }
    xuiSFX* clickSound() const { return clickSound_; }
    xuiSFX* hoverSound() const { return hoverSound_; }
    const xuiButtonFade& fade() const { return fade_; }
    bool clickPending() const { return clickPending_; }
    bool clickReady() const { return clickReady_; }

protected:
    // For the game's buttons, which run the fade.
    xuiButtonFade& fadeRecord() { return fade_; }
    // For buttons that draw themselves instead of calling render: a pending click becomes ready,
    // as after a drawing here.
    void markDrawn();

private:
    bool handleMotion(const xuiEvent& event, bool inside);
    bool handleLeftDown(bool inside);
    bool handleLeftUp(bool inside);
    bool contains(int32_t x, int32_t y) const;
    void takeMissingSizeFromTextures(bool hasWidth, bool hasHeight);

    std::string caption_;
    std::u32string characters_; // the caption decoded, as drawing takes it
    int32_t state_ = STATE_NORMAL;
    xuiSFX* clickSound_ = nullptr;
    xuiSFX* hoverSound_ = nullptr;
    std::array<xuiTexture*, kStateCount> textures_{};
    xuiPoint globalCaptionOffset_;
    xuiButtonFade fade_;
    float captionAlpha_ = 1.0f;
    bool clickPending_ = false;
    bool clickReady_ = false;
    xuiFont* defaultFont_ = nullptr;
    std::array<xuiFont*, kStateCount> fonts_{};
    std::array<xuiPoint, kStateCount> captionOffsets_{};
};

// Runs fade for dt seconds: once its delay has passed, the alpha moves in a straight line from
// start to target over the duration and lands exactly on target at the end, which also ends the
// fade. Answers whether the fade ran; alpha is then the alpha to show. A fade without a duration
// does nothing.
bool advanceButtonFade(xuiButtonFade& fade, float dt, float& alpha);

// ---- Shared by the controls -----------------------------------------------------------------

// Plays sound when there is one, and tells the listener first.
void playControlSound(xuiSFX* sound);
// Hears every sound a control plays; null stops listening. For tests and traces.
using xuiControlSoundListener = void (*)(xuiSFX* sound);
void setControlSoundListener(xuiControlSoundListener listener);

// The largest width and height among textures (null entries count 0).
xuiSize largestTextureSize(std::span<xuiTexture* const> textures);
// A control read without "w" or "h" takes that dimension from its state textures and keeps the
// other; the parent hears of the change.
void takeMissingSize(xuiControl& control, std::span<xuiTexture* const> textures, bool hasWidth, bool hasHeight);

} // namespace kel
