// The splash document "splashscreens.xui": the publisher's, distributor's and maker's splash
// pictures and one title, chosen at random among the title containers of "titles": its
// background picture "titleback<n>", the container "title<n>", and inside it the overlay picture
// "titleoverlay" and the two moving pictures "titlemove1" and "titlemove2".
//
// The document itself is never drawn. A picture the application shows is staged: moved into the
// root document, keeping its place on the screen. Releasing deletes the document together with
// everything staged from it, exactly once; every reference is null afterwards.
#pragma once

#include "app/kelScreenTable.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace kel {

class kelImage;
class xuiContainer;
class xuiControl;
class xuiDocument;
class xuiGroup;
class xuiImage;

class kelSplashScreens {
public:
    static constexpr const char* kFileName = "splashscreens.xui";

    kelSplashScreens();
    ~kelSplashScreens();
    kelSplashScreens(const kelSplashScreens&) = delete;
    kelSplashScreens& operator=(const kelSplashScreens&) = delete;

    // Reads the document through the file system; throws ArgumentNullException when it is missing
    // or unreadable. reseed: seed the generator with the millisecond time before the title is
    // chosen (not when the launch gave a seed, so a run can be repeated).
    void load(bool reseed);
    // Takes the screens from a document: the publisher and distributor pictures are centred on
    // the screen and the title is chosen with the generator. A "titles" without containers gives
    // no title screens.
    void adopt(std::unique_ptr<xuiDocument> document);
    // Deletes the document and what was staged from it; later calls do nothing. Safe during a
    // walk: the nodes are retired, not deleted at once.
    void release();

    bool loaded() const { return document_ != nullptr; }
    // Screens 1 to 5; null for any other id, a screen the document lacks, or after release.
    xuiControl* screen(int32_t id) const;
    xuiImage* titleOverlay() const { return titleOverlay_; }
    // n is 1 or 2.
    kelImage* titleMove(int n) const;
    // How many title containers "titles" holds, and which one was chosen (0 without any).
    int titleCount() const { return titleCount_; }
    int titleNumber() const { return titleNumber_; }

    // Moves node (of this document) into root, where it is drawn, at the same place on the screen.
    void stage(xuiControl* node, xuiGroup& root);
    // Takes a staged node out of the drawing again.
    void unstage(xuiControl* node);

private:
    void chooseTitle();
    int stagingIndex(const xuiControl* node, const xuiGroup& root) const;
    bool isScreen(const xuiControl* node) const;
    void clearReferences();

    std::unique_ptr<xuiDocument> document_;
    std::array<xuiControl*, kScreenTitle + 1> screens_{};
    xuiImage* titleOverlay_ = nullptr;
    std::array<kelImage*, 2> titleMoves_{};
    std::vector<xuiControl*> staged_;
    int titleCount_ = 0;
    int titleNumber_ = 0;
};

} // namespace kel
