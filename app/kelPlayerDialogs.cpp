// Sections: the player on the menu; a new player; choosing a player; deleting one.
#include "kelPlayerDialogs.h"

#include "app/kelApplication.h"
#include "app/kelDialogIds.h"
#include "app/kelPlayers.h"
#include "game/kelMainMenu.h"
#include "game/kelPlayerProfile.h"
#include "platform/Exception.h"
#include "xui/game/kelEditBox.h"
#include "xui/game/kelListBox.h"
#include "xui/game/kelRadioButton.h"
#include "xui/game/kelTypeIds.h"
#include "xui/xuiDialog.h"
#include "xui/xuiImage.h"
#include "xui/xuiLabel.h"
#include "xui/xuiNodeSearch.h"

#include <cstdio>
#include <string>

namespace kel {

namespace {

// The text of row 0, from the string table.
constexpr const char* kNewPlayerRowKey = "sp_newplayer";
// The seconds a player dialog takes to fade in when it opens.
constexpr float kOpening = 0.2f;
// The seconds a player dialog takes to fade out when it closes.
constexpr float kClosing = 0.15f;

// Errors from saving, choosing or deleting players go only to the standard error stream; the
// dialogs carry on as if the step had finished.
void report(const Exception& error)
{
    std::fprintf(stderr, "%s\n", error.text().c_str());
}

// A new profile's count of bonus levels, as long as no match-three game names its own.
int32_t bonusGameLevels()
{
    // Worked out once, on the first call, from a freshly made profile's default; every later new
    // player gets the same count.
    static const int32_t levels = kelVNR4PlayerProfile().maxBonusGameLevel;
    return levels;
}

} // namespace

// A dialog's overlay node, under which its labels and controls are searched; null when the dialog
// id is unknown.
xuiNode* kelPlayerDialogs::panel(std::string_view dialogId) const
{
    xuiDialog* found = app_.dialog(dialogId);
    return found ? found->getOverlay() : nullptr;
}

// ---- The player on the menu ----

void kelPlayerDialogs::showPlayers()
{
    // The list goes first so its rows match the players before the portrait and the menu are
    // redrawn.
    fillList();
    showPortrait();
    app_.refreshMainMenu();
    app_.refreshMainMenuPlayer();
}

void kelPlayerDialogs::fillList()
{
    // Nothing is filled without the list control or the player store.
    kelListBox* list = app_.environment.playerList;
    if (!list || !app_.players)
        return;
    // Rows are removed from the front one at a time until none is left, so old players never stay
    // behind.
    while (!list->items().empty())
        list->removeItem(0);
    // The row starts as the string-table key marked with "@", and findText is handed it to fill
    // with the table's text.
    std::string newRow = std::string("@") + kNewPlayerRowKey;
    app_.strings.findText(kNewPlayerRowKey, newRow);
    list->addItem(newRow, 0, kGenderGeneric);
    const auto& entries = app_.players->entries();
    // Each player's row index is their list place plus one, which chosenPlayer undoes.
    for (size_t i = 0; i < entries.size(); ++i)
        list->addItem(entries[i].name, static_cast<int32_t>(i) + 1, entries[i].gender);
    // With no player selected, selected() is -1 and row 0, the new-player row, is chosen.
    list->selectIndex(app_.players->selected() + 1);
}

void kelPlayerDialogs::showPortrait()
{
    kelMainMenu* menu = app_.environment.mainMenu;
    if (!menu)
        return;
    const kelPlayerProfile* profile = app_.currentProfile();
    // With no current profile the portrait is null, so all three pictures are hidden.
    xuiImage* portrait = profile ? menu->genderImage(profile->gender) : nullptr;
    for (auto picture : {kelMainMenu::IMAGE_GENERIC, kelMainMenu::IMAGE_MALE, kelMainMenu::IMAGE_FEMALE})
        setShown(menu->image(picture), menu->image(picture) == portrait);
}

// ---- A new player ----

void kelPlayerDialogs::openNewPlayer(bool fromList)
{
    if (!app_.dialog(kNewPlayerDlg))
        return;
    // Remembered until the dialog is left, so createPlayer and cancelNewPlayer know whether to
    // reopen the choice.
    fromList_ = fromList;
    if (kelEditBox* box = app_.environment.nameBox)
        box->setCaption("");
    showRefusal(false, false);
    if (fromList) {
        // The choice is hidden at once, not faded, so the two panels never show together.
        app_.hideDialog(app_.dialog(kSelectPlayerDlg), 0.0f);
        app_.showDialog(app_.dialog(kNewPlayerDlg), kDimNone, kOpening);
    } else {
        app_.openDialog(kNewPlayerDlg);
    }
}

void kelPlayerDialogs::showRefusal(bool taken, bool empty)
{
    xuiNode* dialogPanel = panel(kNewPlayerDlg);
    setShown(findNodeById(dialogPanel, "playernamemsg1"), taken);
    setShown(findNodeById(dialogPanel, "playernamemsg2"), empty);
}

int32_t kelPlayerDialogs::chosenGender() const
{
    // The first radio-button group in the dialog; its selected index is taken as the gender.
    const auto* group = static_cast<kelRadioButton*>(findNode(panel(kNewPlayerDlg), KEL_TYPE_RADIOBUTTON));
    return group ? group->selectedIndex() : kGenderGeneric;
}

kelPlayerDialogs::Created kelPlayerDialogs::createPlayer()
{
    if (!app_.players || !app_.dialogOpen(kNewPlayerDlg))
        return Created::No;
    const std::string typed = app_.environment.nameBox ? app_.environment.nameBox->text() : std::string();
    // Starts as Accepted so that when createPlayer throws after making the player, the dialog
    // still closes as for a made player.
    kelNameCheck check = kelNameCheck::Accepted;
    try {
        check = app_.players->createPlayer(typed, chosenGender(), bonusGameLevels());
    } catch (const Exception& error) {
        // Only writing the files fails here, after the player is made: the game goes on with
        // them, and their files are written at the next save.
        report(error);
    }
    // An accepted name clears both refusals; a duplicate shows the first message, an empty name
    // the second.
    showRefusal(check == kelNameCheck::Duplicate, check == kelNameCheck::Empty);
    if (check != kelNameCheck::Accepted)
        return Created::No;
    // The new profile is current already; reading back the file just written would only lose
    // the player if that write had failed.
    app_.hideDialog(app_.dialog(kNewPlayerDlg), 0.0f);
    showPlayers();
    // Cleared before the choice reopens so a later open from the menu does not come back to the
    // list.
    if (fromList_) {
        fromList_ = false;
        app_.showDialog(app_.dialog(kSelectPlayerDlg), kDimOwnAlphaFading, kOpening);
        return Created::BackToList;
    }
    app_.setScreenControls(XUI_FLAGS_LIVE, true);
    return Created::ToMenu;
}

void kelPlayerDialogs::cancelNewPlayer()
{
    if (!app_.dialogOpen(kNewPlayerDlg))
        return;
    if (fromList_) {
        fromList_ = false;
        app_.hideDialog(app_.dialog(kNewPlayerDlg), 0.0f);
        app_.showDialog(app_.dialog(kSelectPlayerDlg), kDimOwnAlphaFading, kOpening);
    } else {
        app_.closeDialog(kNewPlayerDlg, kClosing);
    }
    app_.refreshMainMenu();
}

// ---- Choosing a player ----

void kelPlayerDialogs::openChoice()
{
    // With no players there is nothing to choose, so the new player dialog opens as if from the
    // menu.
    if (!app_.players || app_.players->entries().empty()) {
        openNewPlayer(false);
        return;
    }
    fillList();
    app_.openDialog(kSelectPlayerDlg, kDimOwnAlphaFading, kOpening);
}

int kelPlayerDialogs::chosenPlayer() const
{
    const kelListBox* list = app_.environment.playerList;
    if (!list || !app_.players)
        return -1;
    // Row 0 gives -1; a selection past the last player also gives -1, so callers treat both as no
    // player.
    const int player = list->selectedIndex() - 1;
    return player >= 0 && static_cast<size_t>(player) < app_.players->entries().size() ? player : -1;
}

void kelPlayerDialogs::confirmChoice()
{
    if (!app_.dialogOpen(kSelectPlayerDlg))
        return;
    const int player = chosenPlayer();
    // Row 0 or no row asks for a new player, opened over the choice so that the choice comes back
    // afterwards.
    if (player < 0) {
        openNewPlayer(true);
        return;
    }
    try {
        app_.players->selectPlayer(player);
    } catch (const Exception& error) {
        report(error);
    }
    // The choice closes even when loading the chosen player failed and was only reported.
    app_.closeDialog(kSelectPlayerDlg, kClosing);
    showPlayers();
}

void kelPlayerDialogs::cancelChoice()
{
    if (app_.dialogOpen(kSelectPlayerDlg))
        app_.closeDialog(kSelectPlayerDlg, kClosing);
}

void kelPlayerDialogs::moveChoice(int32_t direction)
{
    if (kelListBox* list = app_.environment.playerList)
        list->moveSelection(direction);
}

// ---- Deleting a player ----

// The question is asked over the open player choice, whose controls stay at rest below it.
void kelPlayerDialogs::askDelete()
{
    const int player = chosenPlayer();
    // Asked only over an open choice with a real player's row selected.
    if (player < 0 || !app_.dialogOpen(kSelectPlayerDlg))
        return;
    if (auto* name = xuiLabel::cast(findNodeById(panel(kDeleteDlg), "deletedialogplayername", XUI_TYPE_LABEL)))
        name->setCaption(app_.players->entries()[static_cast<size_t>(player)].name);
    app_.showDialog(app_.dialog(kDeleteDlg), kDimNone, kOpening);
}

void kelPlayerDialogs::confirmDelete()
{
    if (!app_.dialogOpen(kDeleteDlg))
        return;
    const int player = chosenPlayer();
    if (player >= 0) {
        try {
            app_.players->deletePlayer(player);
        } catch (const Exception& error) {
            report(error);
        }
    }
    // The question is hidden and the lists redrawn even when removing the file failed and was
    // reported.
    app_.hideDialog(app_.dialog(kDeleteDlg), kClosing);
    app_.refreshHighScoreTable();
    showPlayers();
}

void kelPlayerDialogs::cancelDelete()
{
    if (app_.dialogOpen(kDeleteDlg))
        app_.hideDialog(app_.dialog(kDeleteDlg), kClosing);
}

} // namespace kel
