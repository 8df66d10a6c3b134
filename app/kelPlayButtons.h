// The buttons of play: the HUD's, the map's page arrows, and the dialogs of the map, the levels
// and the clock. A name the table does not know is not one of them.
#pragma once

#include <string_view>

namespace kel {

class kelApplication;

class kelPlayButtons {
public:
    explicit kelPlayButtons(kelApplication& application) : app_(application) {}

    // Answers whether name is one of these buttons.
    bool press(std::string_view name);

private:
    using Handler = void (kelPlayButtons::*)();
    struct Entry {
        std::string_view name;
        Handler handler;
    };
    static const Entry* find(std::string_view name);

    // The HUD.
    void menu();
    void map();
    void solve();
    // The map.
    void pageLeft();
    void pageRight();
    void beginCase();
    void mapHowToPlayOk();
    void beginLevelOk();
    void beginMissionOk();
    // The scene's dialogs.
    void sceneTipOk();
    void howToPlaySceneOk();
    void allObjectsPickedOk();
    void solvePuzzle();
    void keepSearching();
    void allObjectsFoundUnlimitedOk();
    void finishUnlimitedMainMenu();
    // The clock and the score.
    void timeWarningOk();
    void gameLostOk();
    void randomClickingOk();
    // The puzzles.
    void skip();
    void skipYes();
    void skipNo();
    void howToPlaySpotDifferenceOk();
    void howToPlayPuzzleOk();
    void spotDifferenceDoneOk();
    void jigsawScrollUp();
    void jigsawScrollDown();
    // The road to the next level.
    void clueOk();
    void levelSummaryOk();
    void missionSummaryOk();

    void closeThenAnimateMap(std::string_view dialog);

    kelApplication& app_;
};

} // namespace kel
