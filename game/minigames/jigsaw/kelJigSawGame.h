// The jigsaw (element "jswgame"): the level's picture cut into shaped pieces, dealt shuffled and
// partly turned into a tray at the side, to be dragged home onto the picture's faint outline. A
// piece dropped upright near enough to its place snaps home and scores; any other drop sends it
// back into the tray where it was. The mouse wheel turns the held piece a quarter at a time.
// When every piece is home the pieces fade over the whole picture and the host is told.
//
// The level's content (element "jswgamepuzzle", kelJigSawGamePuzzle) holds the image
// "minigame_" + the level's name (the picture), the container "imageinfos" with the pieces'
// shapes, and the containers "completed" and "pieces". The screen holds the tray
// ("jswgamescrollbox") and the hint animation "eyespyanimhint".
//
// Input: a press on a piece picks it up; it is dropped by releasing it after a drag, or by a
// second press after a click. A drag that ends over the tray puts the piece back.
//
// States: idle; waiting for the doors; playing; solved -> (0.5 s) the pieces fade -> (0.53 s)
// the host is told (onGameFinished), idle. A final jigsaw changes the rules through the virtual
// operations.
#pragma once

#include "game/hiddenobject/kelAnimationCopies.h"
#include "game/kelHintTarget.h"
#include "game/minigames/kelPuzzleGame.h"
#include "xui/game/kelTypeIds.h"
#include "xui/xuiRect.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace kel {

class kelClock;
class kelEyeSpyAnimation;
class kelJigSawGamePiece;
class kelJigSawGamePuzzle;
class kelJigSawGameScrollBox;
class kelJigSawImageInfo;
class kelScore;
class xuiImage;
class xuiSFX;
class xuiXMLAttributes;
class xuiXMLNodeCache;

class kelJigSawGame : public kelPuzzleGame, public kelHintTarget {
public:
    enum State : int32_t {
        STATE_IDLE = 0,
        STATE_WAITING_FOR_SCREEN = 1,
        STATE_PLAYING = 2,
        STATE_SOLVED = 3,
        STATE_WAITING = 4,
        STATE_CLOSING = 5,
    };

    static constexpr const char* kPictureIdPrefix = "minigame_";
    static constexpr const char* kImageInfosId = "imageinfos";
    static constexpr const char* kPiecesId = "pieces";
    static constexpr const char* kCompletedId = "completed";
    static constexpr const char* kTrayId = "jswgamescrollbox";
    static constexpr const char* kHintTemplateId = "eyespyanimhint";
    static constexpr int32_t kTrayCapacity = 3;
    static constexpr float kSolvedWaitSeconds = 0.5f;
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kClosingSeconds = 0.53f;
    static constexpr float kSolvedPictureAlpha = 0.95f;
    // A release this far from its press ends a drag; a shorter one was a click that carries on.
    static constexpr int32_t kDragDistance = 8;

    kelJigSawGame();
    explicit kelJigSawGame(int32_t typeId);
    ~kelJigSawGame() override;

    static kelJigSawGame* cast(xuiNode* node);
    bool isKindOf(int32_t kind) const override;

    void update(float dt) override;
    bool handleEvent(const xuiEvent& event) override;

    // "placedsfx", "clickedsfx", "clock", "scorekeeper"; read after the whole document.
    void readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache);

    // ---- What the application drives ----
    // Deals the level content taken before; the picture is "minigame_" + the level file's name
    // without its extension.
    void start(const kelPuzzleSettings& settings) override;
    // Cuts and deals content (a kelJigSawGamePuzzle) with the picture "minigame_" + levelName.
    // False, with a message, when the picture, the shapes or the board are missing.
    bool start(xuiNode* contentRoot, const std::string& levelName);
    // Play stops; the held piece goes back to the tray; nothing more is scored or reported.
    void giveUp() override;
    void releaseLevel() override;
    // Points at the held piece's place, else at the first piece in view in the tray and its place.
    bool showHint() override;
    void scrollUp();
    void scrollDown();

    // ---- What a player or a probe may look at ----
    State state() const { return state_; }
    bool playing() const { return state_ == STATE_PLAYING; }
    // The pieces in play (each has a picture), in the board's order.
    const std::vector<kelJigSawGamePiece*>& pieces() const { return pieces_; }
    int32_t piecesLeft() const;
    kelJigSawGamePiece* heldPiece() const { return held_; }
    kelJigSawGameScrollBox* tray() const { return tray_; }
    kelJigSawGamePuzzle* puzzle() const { return puzzle_; }
    xuiImage* picture() const { return picture_; }
    xuiSFX* placedSound() const { return placedSound_; }
    xuiSFX* clickedSound() const { return clickedSound_; }
    kelClock* clock() const { return clock_; }
    kelScore* scoreKeeper() const;
    // A screen point on the piece's picture (in the tray or on the board) that grabs it, or
    // (-1, -1) when none does.
    xuiPoint grabPoint(const kelJigSawGamePiece& piece) const;
    // Where on the screen the centre of the held piece lands it home.
    xuiPoint homePoint(const kelJigSawGamePiece& piece) const;

protected:
    // ---- What a final jigsaw may change ----
    virtual void releasePieces();
    virtual void restorePieces();
    virtual bool animatesReturn() const { return true; }
    virtual bool embossesLoosePieces() const { return true; }
    virtual int32_t looseEmbossAlpha() const { return 255; }
    virtual void onSolved();
    virtual void reportSolved();
    virtual void checkSolved();
    virtual void dealPieces(const xuiRect& area);
    virtual bool isInPlayArea(int32_t x, int32_t y) const;

    void setState(State state) { state_ = state; }

private:
    // ---- Start ----
    bool findParts(xuiNode* contentRoot, const std::string& levelName);
    void readImageInfos(xuiNode* contentRoot);
    void cutPieces();

    // ---- Input ----
    bool press(int32_t x, int32_t y);
    bool release(int32_t x, int32_t y);
    void follow(int32_t x, int32_t y);
    void turnHeld();
    kelJigSawGamePiece* trayPieceAt(int32_t x, int32_t y) const;
    kelJigSawGamePiece* loosePieceAt(int32_t x, int32_t y) const;
    void takeFromTray(kelJigSawGamePiece& piece, int32_t x, int32_t y);
    void lift(kelJigSawGamePiece& piece, int32_t x, int32_t y);
    void drop();
    void place(kelJigSawGamePiece& piece);
    void sendBack(kelJigSawGamePiece& piece);

    // ---- Update ----
    void settleSnapped();
    void advance(float dt);
    xuiPoint screenToPieces(int32_t x, int32_t y) const;

    std::vector<kelJigSawGamePiece*> pieces_;
    std::map<std::string, kelJigSawImageInfo*> infos_;
    kelAnimationCopies hints_;
    kelJigSawGamePuzzle* puzzle_ = nullptr;
    kelJigSawGameScrollBox* tray_ = nullptr;
    xuiContainer* loose_ = nullptr;
    xuiContainer* completed_ = nullptr;
    xuiImage* picture_ = nullptr;
    kelEyeSpyAnimation* hintTemplate_ = nullptr;
    kelJigSawGamePiece* held_ = nullptr;
    xuiSFX* placedSound_ = nullptr;
    xuiSFX* clickedSound_ = nullptr;
    kelClock* clock_ = nullptr;
    kelScore* scoreKeeper_ = nullptr;
    State state_ = STATE_IDLE;
    float timer_ = 0.0f;
    float pictureAlpha_ = 1.0f;
    // Where the held piece was in the tray, to go back there.
    int32_t heldTrayIndex_ = 0;
    xuiPoint pressPoint_;
    xuiPoint liftedFrom_;
    bool dragging_ = false;
};

} // namespace kel
