// The short-lived texts that show points won or lost ("+ 100", "- 50") near the place where it
// happened. One template sits in the HUD and is never drawn; the score keeper writes the texts
// and places of its lines, then spawns a copy, which joins the template's parent.
//
// A copy covers the screen and lives a given time: every frame its lines drift 2 pixels up (or
// down) and fade, so that they are transparent when the time runs out; then the copy takes itself
// out of the tree. Before it draws for the first time it moves its lines, all by the same amount,
// so that their texts lie inside the screen. A paused copy stands still: it neither moves nor
// fades nor ages.
#pragma once

#include "xui/game/kelTypeIds.h"
#include "xui/xuiControl.h"
#include "xui/xuiRenderContext.h"

#include <array>
#include <cstdint>
#include <memory>

namespace kel {

class xuiLabel;
class xuiXMLAttributes;
class xuiXMLNodeCache;

class kelFloatingPoints : public xuiControl {
public:
    static constexpr int kLineCount = 3;
    static constexpr int32_t kDriftPixels = 2; // per frame
    static constexpr xuiRect kScreen{0, 0, 1024, 768};

    enum Motion : int32_t { MOTION_UP = 1, MOTION_DOWN = 2 };

    kelFloatingPoints();
    ~kelFloatingPoints() override;

    // The node as floating points when it is one, else null.
    static kelFloatingPoints* cast(xuiNode* node);
    // The pop-ups on the screen now, all templates together.
    static int activeCount();

    bool isKindOf(int32_t kind) const override;
    // Drifts, fades and ages an active copy; at the end of its time it retires itself.
    void update(float dt) override;
    // Lays an active copy out inside the screen on its first drawing, then draws its lines.
    void render(xuiRenderContext& context) override;

    // "font": the font of every line.
    void readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache);

    // A copy of this template with its lines' fonts, texts, places and alignments, added to the
    // template's parent and started: it lives seconds, shows the first lines (at most three) fully
    // opaque and drifts up. Null when the template has no parent to hold it.
    kelFloatingPoints* spawn(float seconds, int lines);
    // Pauses or resumes every copy listed beside this template.
    void setCopiesPaused(bool paused);

    void setPaused(bool paused) { paused_ = paused; }
    void setMotion(int32_t motion) { motion_ = motion; }

    // index 0..2; the caller writes the template's lines before spawning.
    xuiLabel& line(int index) const;
    bool active() const { return active_; }
    bool paused() const { return paused_; }
    bool laidOut() const { return laidOut_; }
    float remaining() const { return remaining_; }
    int32_t motion() const { return motion_; }
    int lineCount() const { return lineCount_; }
    // The shift the first drawing gave the lines.
    xuiPoint layoutOffset() const { return offset_; }

private:
    void start(float seconds, int lines);
    void copyLinesFrom(const kelFloatingPoints& source);
    void drift();
    void fade(float dt);
    void finish();
    void layOut(xuiRenderContext& context);
    void measure(xuiRenderContext& context);
    // Where line index draws its text, from its last measurement.
    xuiRect textArea(int index) const;
    void invalidateLine(int index);
    void shiftLines(int32_t dx, int32_t dy);

    std::array<std::unique_ptr<xuiLabel>, kLineCount> lines_;
    std::array<xuiSize, kLineCount> textSizes_{};
    // How far left of each line's text its first glyph is drawn (0 or negative).
    std::array<int32_t, kLineCount> textOverhangs_{};
    float remaining_ = 0.0f;
    int32_t motion_ = MOTION_UP;
    int lineCount_ = 0;
    xuiPoint offset_;
    bool active_ = false;
    bool laidOut_ = false;
    bool repaintLaidOut_ = false;
    bool paused_ = false;
};

} // namespace kel
