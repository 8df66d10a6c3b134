// The clue-found dialog. prepare sets it up for a clue, with every part hidden; the application
// shows the dialog and starts it, either waiting until a node it watches (the dim frame) is
// mostly opaque or at once. Then, one step per frame: the dialog picture fades in over a second
// and the clue's picture over a quarter of a second, with the dialog's sound; then both labels
// and the OK button fade in. Its parts are found by id below it: the container "cluefoundclues"
// with one picture "clue" + name per clue, the picture "cluedlg", the labels "cluefoundlabel1"
// and "cluefoundlabel2", and the game button "cluefoundokbutton".
#pragma once

#include "xui/game/kelTypeIds.h"
#include "xui/xuiContainer.h"

#include <cstdint>
#include <string>

namespace kel {

class kelAllButton;
class xuiImage;
class xuiLabel;
class xuiSFX;
class xuiXMLAttributes;
class xuiXMLNodeCache;

class kelCluesFoundContainer : public xuiContainer {
public:
    enum State : int32_t {
        STATE_PREPARED = 0,
        STATE_WAITING = 1,    // for the watched node's alpha
        STATE_APPEARING = 2,  // the dialog and clue pictures fade in next
        STATE_REVEALING = 3,  // the labels and the button fade in next
        STATE_SHOWN = 4,
    };
    // The watched node's alpha, out of 255, above which the dialog appears.
    static constexpr float kWatchedAlphaThreshold = 149.0f;
    static constexpr float kDialogFadeSeconds = 1.0f;
    static constexpr float kPartFadeSeconds = 0.25f;

    kelCluesFoundContainer();

    // The node as the clue-found dialog when it is one, else null.
    static kelCluesFoundContainer* cast(xuiNode* node);

    bool isKindOf(int32_t kind) const override;
    // One step of the appearance.
    void update(float dt) override;

    // "sfx": played when the clue's picture comes up.
    void readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache);

    // Hides the dialog and all its parts, picks the clue's picture and makes the dialog picture
    // transparent.
    void prepare(const std::string& clueName);
    // from STATE_WAITING waits for watched, which a missing node (or one without an alpha) never
    // holds up; from STATE_APPEARING starts at once. Any other state is refused.
    void start(State from, xuiNode* watched = nullptr);

    State state() const { return state_; }
    xuiImage* cluePicture() const { return cluePicture_; }
    xuiNode* watched() const { return watched_; }
    xuiSFX* sound() const { return sound_; }

private:
    bool watchedIsOpaqueEnough() const;
    void showPictures();
    void showTexts();

    xuiSFX* sound_ = nullptr;
    xuiImage* cluePicture_ = nullptr;
    xuiNode* watched_ = nullptr;
    State state_ = STATE_PREPARED;
};

} // namespace kel
