// An object set of a hidden-object scene (element "eyespyset"): one or more items under one
// caption, listed in a row of the list. Caption k of "itemnamelist" shows once k of the set's
// items have finished their found animation, the last one while one item remains. The set draws
// its caption in its row and runs the row's fades: in at the start, out once its last item has
// gone (the caption struck through as it fades), then hands its row over or leaves the list.
//
// Fade states: 0 waiting or steady (the staggered fade-in while the list fills), 1 fading in
// after taking over a row, 2 fading out after the last item, 3 waiting for the list's tick
// animation, 4 completed, 5 and 6 handing the row to the successor; the multi-step set adds 7.
#pragma once

#include "xui/game/kelTypeIds.h"
#include "xui/xuiControl.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kel {

class kelEyeSpyArea;
class kelEyeSpyImage;
class kelEyeSpyPlaylist;
class xuiFont;
class xuiLabel;
class xuiXMLAttributes;
class xuiXMLNodeCache;

class kelEyeSpySet : public xuiControl {
public:
    enum FadeState : int32_t {
        FADE_STEADY = 0,
        FADE_IN = 1,
        FADE_OUT = 2,
        FADE_WAIT_TICK = 3,
        FADE_COMPLETED = 4,
        FADE_HANDING_OVER = 5,
        FADE_HANDED_OVER = 6,
        FADE_PULSING = 7,
    };

    static constexpr float kFadeOutSeconds = 0.12f;
    // A caption this wide or wider in the first font is drawn in the second.
    static constexpr int32_t kWidestFirstFontCaption = 130;
    static constexpr int32_t kStrikeThickness = 2;

    kelEyeSpySet();
    ~kelEyeSpySet() override;

    // The node as a set (the multi-step set included) when it is one, else null.
    static kelEyeSpySet* cast(xuiNode* node);

    bool isKindOf(int32_t kind) const override;
    // The fade states, only while the set has its area and play list.
    void update(float dt) override;
    // The caption, only while the set has its area.
    void render(xuiRenderContext& context) override;

    // "itemnamelist" and "objects", read at the start tag: only items written before the set
    // are found.
    void readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache);

    // ---- Items ----
    // True when every item is found; the answer is kept (allFound).
    bool isAllFound();
    // The same, without keeping the answer: for readers that only look.
    bool allItemsFound() const;
    // True when every item has finished its found animation.
    bool isAllDone() const;
    bool hasClue() const;
    // Null for an index outside the items.
    kelEyeSpyImage* itemAt(int index) const;
    int itemCount() const { return static_cast<int>(items_.size()); }
    const std::vector<kelEyeSpyImage*>& items() const { return items_; }
    // The index of item among the items; -1 when the set does not list it.
    int indexOfItem(const kelEyeSpyImage* item) const;
    // Update and render on for the items; with onlyOpen the finished ones are left alone.
    virtual void showItems(bool onlyOpen);
    // Update and input off for the items; they stay drawn.
    void freezeItems();
    // The set no longer lists its items (it is being destroyed): none keeps it as its owner.
    void releaseItems();
    // An item finished its found animation; the set fades out when all have.
    void onItemFinished();

    // ---- Row and fades ----
    void fadeIn(float seconds);
    // A staggered fade-in that starts after delay seconds.
    void fadeInAfter(float seconds, float delay);
    void setArea(kelEyeSpyArea* area) { area_ = area; }
    void setPlayList(kelEyeSpyPlaylist* playList) { playList_ = playList; }
    void setRowIndex(int32_t row) { rowIndex_ = row; }
    void setAlpha(float alpha);
    void setDone(bool done) { done_ = done; }
    void setAllFound(bool allFound) { allFound_ = allFound; }
    void setSuccessor(kelEyeSpySet* successor) { successor_ = successor; }
    void setReservedAsSuccessor(bool reserved) { reservedAsSuccessor_ = reserved; }
    void setFadeState(int32_t state) { state_ = state; }

    kelEyeSpyArea* area() const { return area_; }
    kelEyeSpyPlaylist* playList() const { return playList_; }
    kelEyeSpySet* successor() const { return successor_; }
    int32_t rowIndex() const { return rowIndex_; }
    int32_t fadeState() const { return state_; }
    float alpha() const { return alpha_; }
    float fadeDuration() const { return fadeDuration_; }
    float fadeDelay() const { return fadeDelay_; }
    float fadeElapsed() const { return fadeElapsed_; }
    bool done() const { return done_; }
    bool allFound() const { return allFound_; }
    bool reservedAsSuccessor() const { return reservedAsSuccessor_; }

    // ---- Caption ----
    const std::vector<std::string>& captions() const { return captions_; }
    // The caption index of the items left: N - max(unfinished, 1); kept for the picked list.
    int32_t refreshCaptionIndex();
    int32_t captionIndex() const { return captionIndex_; }
    // The caption shown now; empty when the set has no items or no captions (it draws none).
    std::string caption() const;
    // The font the caption is drawn in: the area's first font when the caption measures less
    // than 131 pixels in it, else the second; null without the area or the font that is due.
    xuiFont* captionFont(xuiRenderContext& context) const;

protected:
    explicit kelEyeSpySet(int32_t typeId);

    // The kind of node that the set's reader accepts as an item.
    virtual int32_t itemKind() const;
    void setFadeTiming(float duration, float delay, float elapsed);
    float& fadeElapsedRef() { return fadeElapsed_; }
    std::vector<std::string>& captionList() { return captions_; }
    // Whether update and render may act: the set is laid out in a row of a live list.
    bool linked() const { return area_ != nullptr && playList_ != nullptr; }

private:
    int32_t currentCaptionIndex() const;
    void updateFade();
    void drawStrike(xuiRenderContext& context, xuiFont& font, const xuiRect& row);

    std::vector<kelEyeSpyImage*> items_;
    std::vector<std::string> captions_;
    kelEyeSpyArea* area_ = nullptr;
    kelEyeSpyPlaylist* playList_ = nullptr;
    kelEyeSpySet* successor_ = nullptr;
    std::unique_ptr<xuiLabel> label_;
    int32_t rowIndex_ = -1;
    int32_t captionIndex_ = 0;
    int32_t state_ = FADE_STEADY;
    float alpha_ = 1.0f;
    float fadeDuration_ = 0.0f;
    float fadeDelay_ = 0.0f;
    float fadeElapsed_ = 0.0f;
    bool done_ = false;
    bool allFound_ = false;
    bool reservedAsSuccessor_ = false;
};

// The text split at every comma, the parts kept as they stand; an empty text has no parts.
std::vector<std::string> splitAtCommas(const std::string& text);

} // namespace kel
