// The eye-spy area (element "eyespyarea"): the node that plays a hidden-object scene. It stays
// in the game screen for the whole game and is handed a new scene each time one starts: the
// application loads the scene's objects container and play list into the screen (kelSceneLoader)
// and then calls attachScene, clearScene, setState(STATE_WAITING) and startScene.
//
// A click on an opaque pixel of an item of a listed set finds it (or picks up a multi-step item);
// a click on nothing is offered to the collectibles and is otherwise a miss. Found items leave a
// found record, which survives saving: a scene started again restores what was found in this
// visit, and a scene visited again in a later level offers new sets when enough are left. The
// area also plays the feedback animations (copies of five templates), gives hints, asks for the
// idle tip, and tells the host when the scene's progress is to be judged.
//
// States: 1 waiting, 3 filling the list, 4 playing; clicks only count while playing.
//
// The found records and the picked lists live in the host's player profile; without a player the
// area keeps lists of its own.
#pragma once

#include "kelAnimationCopies.h"
#include "kelEyeSpyAnimation.h"

#include "game/kelHintTarget.h"
#include "game/kelPlayerProfile.h"
#include "xui/game/kelTypeIds.h"
#include "xui/xuiContainer.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace kel {

class kelClock;
class kelEyeSpyImage;
class kelEyeSpyObjects;
class kelEyeSpyPlaylist;
class kelEyeSpySet;
class kelGameHost;
class kelHint;
class kelInteractiveStartItem;
class kelPda;
class kelScore;
class xuiFont;
class xuiSFX;
class xuiXMLAttributes;
class xuiXMLNodeCache;

class kelEyeSpyArea : public xuiContainer, public kelHintTarget {
public:
    enum State : int32_t { STATE_WAITING = 1, STATE_FILLING = 3, STATE_PLAYING = 4 };
    enum Sound : int32_t { SOUND_FOUND, SOUND_NOT_FOUND, SOUND_PICKUP, SOUND_CLUE_REVEAL, SOUND_ITEM_FILL, kSoundCount };
    enum Animation : int32_t {
        ANIMATION_HINT,
        ANIMATION_WRONG,
        ANIMATION_SUCCESS,
        ANIMATION_PDA,
        ANIMATION_MINI_SUCCESS,
        kAnimationCount,
    };

    static constexpr float kIdleSeconds = 30.0f;
    static constexpr float kHintFrameSeconds = kelEyeSpyAnimation::kHintFrameSeconds;
    static constexpr float kFeedbackFrameSeconds = kelEyeSpyAnimation::kFeedbackFrameSeconds;
    static constexpr int kRowBackgroundCount = 10;
    static constexpr const char* kUnlimitedPrefix = "unlimited_";
    // The ids of the templates, in the order of Animation.
    static constexpr std::array<const char*, kAnimationCount> kTemplateIds = {
        "eyespyanimhint", "eyespyanimwrong", "eyespyanimsucess", "eyespyanimpda", "eyespyanimminisucess"};

    kelEyeSpyArea();
    ~kelEyeSpyArea() override;

    // The node as an eye-spy area when it is one, else null.
    static kelEyeSpyArea* cast(xuiNode* node);
    // node itself or its nearest ancestor that is an area; null when there is none.
    static kelEyeSpyArea* above(xuiNode* node);

    bool isKindOf(int32_t kind) const override;
    // Filling, the idle tip, finished animations and the scene's progress.
    void update(float dt) override;
    // The click rule: a press of button 1 inside the play rectangle while playing.
    bool handleEvent(const xuiEvent& event) override;
    // A random listed set with something left to find: the hint animation on one of its items
    // (and on a multi-step item's target). False when nothing is left to find. The hint button
    // charges the hint's penalty.
    bool showHint() override;

    // The sounds, "clockeyespy", "scorekeeper", "font1", "font2" and the play rectangle ("px",
    // "py", "pw", "ph"); read after the whole document.
    void readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache);
    void setHost(kelGameHost* host) { host_ = host; }
    // The hint button, whose recharge every second find resets.
    void setHint(kelHint* hint) { hint_ = hint; }
    // A scene is playable only with a PDA: without one the area never leaves waiting.
    void setPda(kelPda* pda) { pda_ = pda; }
    kelGameHost& host() const;

    // ---- The scene ----
    // Finishes loading a scene once its objects and play list stand in the screen: links the
    // area and the play list (a set without items leaves the list), looks the animation
    // templates up (once), maps every item id to its set and takes the scene's name ("unlimited_"
    // in front in the unlimited mode). Items a previous scene left above the scene go with it.
    // Throws ArgumentException "non unique object id found" (detail: the id) when two sets list
    // one id.
    void attachScene(kelEyeSpyPlaylist* playList, const std::string& sceneName, bool unlimited);
    // Starts or resumes the attached scene: the found records are restored, then the rows come
    // from the profile's picked list of the scene, or a fresh list is chosen (and its picked list
    // stored). levelScene: the scene is the current level's own; its clue is listed from the
    // start.
    void startScene(bool levelScene, bool unlimited);
    // Ends every feedback animation, drops the pending progress and the hint, hides the row
    // backgrounds ("scroll_line0" to "scroll_line9").
    void clearScene();
    // While paused the rows are hidden and the collectibles take no input and stand still.
    void setPaused(bool paused);
    // Every found plain item back unfound (multi-step items stay as they are); the idle tip may
    // come again.
    void resetItems();
    int32_t state() const { return state_; }
    void setState(int32_t state) { state_ = state; }
    // The play list ends (its scene was released): nothing of its scene is used any more.
    void forgetPlayList(kelEyeSpyPlaylist* playList);

    // ---- Queries for the end of a scene ----
    // Every listed set has all its items found (true for an empty list).
    bool allListedSetsFound() const;
    bool anyListedSetFound() const;
    // Sets whose items are all found but whose row has not finished fading out.
    int countListedSetsFoundNotDone() const;
    // Listed sets with an item that has not finished its found animation.
    int countListedSetsOpen() const;
    kelEyeSpySet* findSetByItemId(const std::string& id) const;
    // The item of that id among the sets' items; null when no set lists it.
    kelEyeSpyImage* findItemById(const std::string& id) const;

    // ---- Multi-step items ----
    // item was dropped on its target: the find is booked as for a plain item, at the target.
    void useItem(kelInteractiveStartItem* item);
    // The multi-step item the player carries now; null when none.
    kelInteractiveStartItem* carriedItem() const;

    // ---- Found records and picked lists ----
    // The standard or the unlimited list of found records (the profile's, or the area's own).
    std::vector<std::string>& foundRecords(bool unlimited);
    void setFoundRecords(bool unlimited, std::vector<std::string> records);
    void clearFoundRecords(bool unlimited);
    // The picked list kept for this scene in the mode; null when there is none.
    const std::vector<std::string>* savedPickedList(bool unlimited) const;
    // Keeps the scene's picked list up to date with its rows: a set all found leaves it, so a
    // saved scene resumes without it and the map counts what is left.
    void storePickedList();

    // ---- Feedback, for the scene's items and sets ----
    // The success animation centred on a rectangle of the screen, with the found sound.
    void playSuccess(const xuiRect& onScreen);
    void playNotFoundSound();
    // A copy of that template is still running.
    bool animationRunning(Animation animation) const;
    // A set left the list with nothing left to find: the host is to judge the scene once
    // nothing animates any more.
    void raiseProgress() { progressPending_ = true; }

    // ---- What the area holds ----
    kelEyeSpyPlaylist* playList() const { return playList_; }
    // The listed rows in order, empty entries included; empty without a scene.
    const std::vector<kelEyeSpySet*>& listedRows() const;
    const std::string& sceneName() const { return sceneName_; }
    xuiSFX* sound(Sound sound) const { return sounds_[sound]; }
    kelClock* clock() const { return clock_; }
    // The "scorekeeper" named by the document, else the host's.
    kelScore* scoreKeeper() const;
    xuiFont* font1() const { return font1_; }
    xuiFont* font2() const { return font2_; }
    const xuiRect& playRect() const { return playRect_; }
    kelEyeSpyAnimation* animationTemplate(Animation animation) const { return templates_[animation]; }
    const std::vector<kelEyeSpyAnimation*>& runningAnimations() const { return feedback_.copies(); }
    kelHint* hint() const { return hint_; }
    kelPda* pda() const { return pda_; }
    bool clicked() const { return clicked_; }
    bool hintShowing() const { return hintShowing_; }
    bool progressPending() const { return progressPending_; }
    int32_t findCount() const { return findCount_; }
    float idleTimer() const { return idleTimer_; }
    // The scene's objects container: the first child of the first child of the area's first
    // child, where the game screen places it.
    kelEyeSpyObjects* sceneObjects() const;

private:
    enum Click : int32_t { CLICK_NOTHING, CLICK_FOUND, CLICK_IGNORED, CLICK_HOLDING };

    // ---- Click ----
    Click clickRows(int32_t x, int32_t y);
    bool mayPickUp(kelEyeSpySet& set, int index) const;
    void find(kelEyeSpySet& set, kelEyeSpyImage& item, int32_t x, int32_t y);
    void countFind();
    bool offerToCollectibles(const xuiEvent& event);
    void miss(int32_t x, int32_t y);

    // ---- Feedback ----
    void playCentred(Animation animation, const xuiRect& onScreen);
    void playPdaAnimation(kelEyeSpySet& set);
    // Plays a copy of the template with its top-left corner at (left, top) of its parent.
    void playAt(Animation animation, int32_t left, int32_t top);
    void findTemplates();

    // ---- Update ----
    void countIdle(float dt);
    void reportProgress();

    // ---- The scene ----
    void rebuildItemMap();
    void retireLeftoverItems();
    void restoreFoundRecords(bool unlimited);
    void restoreItem(kelEyeSpySet& set, const std::string& itemId, int32_t row, bool unlimited);
    void discardSet(kelEyeSpySet* set);
    void appendRecord(const kelEyeSpySet& set, const kelEyeSpyImage& item);
    kelFoundLists& foundLists(bool unlimited);
    const kelFoundLists* foundListsIfAny(bool unlimited) const;
    kelEyeSpyImage* hintedItem(kelEyeSpySet& set) const;

    kelGameHost* host_ = nullptr;
    kelHint* hint_ = nullptr;
    kelPda* pda_ = nullptr;
    kelEyeSpyPlaylist* playList_ = nullptr;
    std::array<xuiSFX*, kSoundCount> sounds_{};
    kelClock* clock_ = nullptr;
    kelScore* scoreKeeper_ = nullptr;
    xuiFont* font1_ = nullptr;
    xuiFont* font2_ = nullptr;
    xuiRect playRect_;
    std::array<kelEyeSpyAnimation*, kAnimationCount> templates_{};
    kelAnimationCopies feedback_;
    // Item id -> the item, whose owner is its set.
    std::map<std::string, kelEyeSpyImage*> items_;
    std::string sceneName_;
    // The mode the scene was attached in.
    bool unlimited_ = false;
    // The lists used without a player: [0] standard, [1] unlimited.
    std::array<kelFoundLists, 2> ownLists_;
    int32_t state_ = STATE_WAITING;
    float idleTimer_ = kIdleSeconds;
    bool clicked_ = false;
    bool hintShowing_ = false;
    bool progressPending_ = false;
    int32_t findCount_ = 0;
};

} // namespace kel
