// The dialog that ends a search of a room, for the ways a level and its list can stand when a set
// is completed.
#include "app/kelSceneEndDialog.h"

#include <gtest/gtest.h>

#include <string>

namespace kel {
namespace {

TEST(kelSceneEndDialogTest, TheDialogFollowsWhatIsLeftInTheLevelAndOnTheList)
{
    // A one-room level: ten sets. "found" are the sets found in the level so far, "fading" the
    // listed ones found whose rows still fade.
    const struct {
        const char* name;
        kelSceneEndFacts facts;
        const char* dialog;
        bool perfect;
    } cases[] = {
        {"the endless search", {true, 5, 10, 3, 1, true, true, false}, "allObjectsPickedUnlimitedDlg", false},
        {"sets left, one of the list found and fading", {false, 2, 10, 8, 1, true, true, false}, "", false},
        {"sets left, the list's open ones not yet found", {false, 2, 10, 8, 0, false, true, false},
         "itemsPickedSolvePuzzleDlg", false},
        {"sets left, nothing open on the list", {false, 2, 10, 8, 0, false, false, false}, "allObjectsPickedDlg", false},
        {"the last set, every set found in this visit", {false, 0, 10, 0, 10, true, false, false},
         "perfectInvestigationDlg", true},
        {"the last set, the rest booked on an earlier visit", {false, 0, 10, 2, 8, true, false, false},
         "perfectInvestigationDlg", true},
        {"the last set, the level's count not made up", {false, 0, 10, 3, 1, true, false, false},
         "allObjectsPickedDlg", false},
        {"the last set with sets still open", {false, 0, 10, 2, 7, true, true, false}, "itemsPickedSolvePuzzleDlg",
         false},
        {"sets still open once the puzzle is offered", {false, 0, 10, 2, 7, true, true, true}, "", false},
        {"a two-room level is perfect over both rooms", {false, 0, 20, 10, 10, true, false, false},
         "perfectInvestigationDlg", true},
    };
    for (const auto& c : cases) {
        const kelSceneEnd end = chooseSceneEnd(c.facts);
        EXPECT_EQ(std::string(end.dialog), c.dialog) << c.name;
        if (!c.facts.unlimited) {
            EXPECT_EQ(end.perfectLevel, c.perfect) << c.name;
        }
    }
}

} // namespace
} // namespace kel
