// Sections: the table; players; games; options; high scores; instruction and help pages; the game menu.
#include "kelMenuButtons.h"

#include "app/kelApplication.h"
#include "app/kelDialogIds.h"
#include "game/kelHScoreTable.h"
#include "game/kelPlayerProfile.h"
#include "xui/game/kelButtonNames.h"
#include "xui/game/kelListBox.h"
#include "xui/xuiCheckbox.h"
#include "xui/xuiDialog.h"
#include "xui/xuiNodeSearch.h"

#include <charconv>
#include <optional>
#include <string>

namespace kel {

namespace {

// Used as the application's fadeDelay when menuMainMenu shows the leave question.
constexpr float kLeaveQuestionDelay = 0.1f;

// A book of pages is a run of dialogs, the book's name + n; each page names its buttons after its
// number: the next and previous page, and done.
struct kelPageBook {
    // The prefix of the book's page dialogs; page n's dialog is this prefix followed by n.
    std::string_view dialog;
    // Pages run 1..pageCount; turnPage and pageNumber treat any number outside this range as no
    // page.
    int pageCount;
    // The next, previous and done fields are button name prefixes; the page number the button sits
    // on follows the prefix, e.g. the next prefix plus "3" is the next button of page 3.
    std::string_view next;
    std::string_view previous;
    std::string_view done;

    // Builds a dialog id from the prefix and the decimal page, e.g. page 12 gives the prefix
    // followed by "12".
    std::string pageId(int page) const { return std::string(dialog) + std::to_string(page); }
};

// Four instruction pages and nineteen help pages; every page number in kModeHelp, kAdventureHelp
// and kEndlessSearchHelp lies within the help book's 1..19.
constexpr kelPageBook kInstructions = {kMainOverlayDlgPrefix, 4, kNextInstructionsBtnPrefix, kPrevInstructionsBtnPrefix,
                                       kMainOverlayDoneBtnPrefix};
constexpr kelPageBook kHelp = {kHelpDlgPrefix, 19, kNextHelpBtnPrefix, kPrevHelpBtnPrefix, kHelpDoneBtnPrefix};
// turnPage checks the books in this order and stops at the first whose button prefixes match, so
// the instructions are tried before the help.
constexpr const kelPageBook* kBooks[] = {&kInstructions, &kHelp};

// The page number at the end of a button's name; 0 when there is none in 1..pageCount.
int pageNumber(std::string_view digits, int pageCount)
{
    // Stays 0 when parsing fails, so a failed parse falls through to the 0 answer.
    int page = 0;
    // from_chars takes no sign or leading space, so "+3" or " 3" fail; a number too large for int
    // reports result_out_of_range and also answers 0.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), page);
    // All the remaining characters must be digits: "12a" stops early and answers 0, as does an
    // empty string.
    const bool whole = error == std::errc() && end == digits.data() + digits.size();
    return whole && page >= 1 && page <= pageCount ? page : 0;
}

// How far a button of a book turns: +1, -1, or 0 for done; nothing for another button.
std::optional<int> pageStep(const kelPageBook& book, std::string_view name, std::string_view& digits)
{
    // Checked as next, then previous, then done; the first prefix the name starts with decides,
    // and digits is written only on a match.
    const std::pair<std::string_view, int> buttons[] = {{book.next, 1}, {book.previous, -1}, {book.done, 0}};
    for (const auto& [prefix, step] : buttons) {
        if (name.starts_with(prefix)) {
            digits = name.substr(prefix.size());
            return step;
        }
    }
    return std::nullopt;
}

// The help page of each kind of play, by mode; the map and the scene have one for the adventure
// and one for the endless search.
struct kelModeHelp {
    int32_t mode;
    int page;
};
// Modes missing from this list get page 0 from modeHelpPage, and no help page is shown.
constexpr kelModeHelp kModeHelp[] = {
    {kModeSpotDifference, 19}, {kModeTileSwap, 12}, {kModeTileRotation, 7}, {kModePlaceGame, 10},
    {kModeBlockPuzzle, 10},    {kModeJigsaw, 5},     {kModeWordSearch, 8},   {kModeMatchTwo, 6},
    {kModeMatchThree, 9},      {kModeSimonSays, 18}, {kModeFinalJigsaw, 14}, {kModeFinalSilhouette, 16},
};
// The map and the scene use kAdventureHelp in the adventure and kEndlessSearchHelp in the endless
// search; see modeHelpPage.
constexpr int kAdventureHelp = 1;
constexpr int kEndlessSearchHelp = 13;

} // namespace

// The player and game helpers each get the same application as this class.
kelMenuButtons::kelMenuButtons(kelApplication& application)
    : app_(application), players_(application), games_(application)
{
}

// ---- The table ----

const kelMenuButtons::Entry* kelMenuButtons::find(std::string_view name)
{
    using M = kelMenuButtons;
    // A name is looked up by a linear scan, so if a name were listed twice, only its first entry
    // would ever run.
    static constexpr Entry kTable[] = {
        {kNewPlayerOkBtn, &M::newPlayerOk},
        {kNewPlayerCancelBtn, &M::newPlayerCancel},
        {kCreatePlayerBtn, &M::createPlayer},
        {kSelectPlayerBtn, &M::selectPlayer},
        {kSelectPlayerOkBtn, &M::selectPlayerOk},
        {kSelectPlayerCancelBtn, &M::selectPlayerCancel},
        {kSelectPlayerDeleteBtn, &M::selectPlayerDelete},
        {kDeletePlayerYesBtn, &M::deletePlayerYes},
        {kDeletePlayerNoBtn, &M::deletePlayerNo},
        {kListBoxUpArrow, &M::listUp},
        {kListBoxDownArrow, &M::listDown},
        {kAdventureBtn, &M::adventure},
        {kUnlimitedBtn, &M::unlimited},
        {kUnlimitedBonusBtn, &M::unlimitedBonus},
        {kFirstTimeRestartGameOkBtn, &M::firstTimeRestartOk},
        {kRestartGameYesBtn, &M::restartGameYes},
        {kRestartGameNoBtn, &M::restartGameNo},
        {kRestartUnlimitedYesBtn, &M::restartUnlimitedYes},
        {kRestartUnlimitedNoBtn, &M::restartUnlimitedNo},
        {kRestartBonusGameYesBtn, &M::restartBonusGameYes},
        {kRestartBonusGameNoBtn, &M::restartBonusGameNo},
        {kOptionsBtn, &M::options},
        {kOptionsOkBtn, &M::optionsOk},
        {kOptionsCancelBtn, &M::optionsCancel},
        {kMenuOptionsBtn, &M::menuOptions},
        {kInGameOptionsOkBtn, &M::inGameOptionsOk},
        {kInGameOptionsCancelBtn, &M::inGameOptionsCancel},
        {kViewHighScoresBtn, &M::viewHighScores},
        {kHighScoreCloseBtn, &M::highScoreClose},
        {kHighScoreArrowUpBtn, &M::highScoreUp},
        {kHighScoreArrowDownBtn, &M::highScoreDown},
        {kInstructionsBtn1, &M::instructions},
        {kMenuIntructionsBtn, &M::modeHelp},
        {kMenuResumeGameBtn, &M::menuResume},
        {kMenuMainMenuBtn, &M::menuMainMenu},
        {kLeaveGameYesBtn, &M::leaveGameYes},
        {kLeaveGameNoBtn, &M::leaveGameNo},
        {kMenuNormalModeBtn, &M::normalMode},
        {kMenuPlaceModeBtn, &M::placeMode},
        {kMenuSpotDifferenceModeBtn, &M::spotDifferenceMode},
    };
    for (const Entry& entry : kTable) {
        if (entry.name == name)
            return &entry;
    }
    return nullptr;
}

// Table buttons come first; any other name is tried as a page button, and false means neither knew
// it, leaving the press to the caller.
bool kelMenuButtons::press(std::string_view name)
{
    if (const Entry* entry = find(name)) {
        (this->*entry->handler)();
        return true;
    }
    return turnPage(name);
}

// ---- Players ----

void kelMenuButtons::newPlayerOk()
{
    // Only a player created with a return to the menu goes on; any other outcome leaves things as
    // createPlayer left them.
    if (players_.createPlayer() != kelPlayerDialogs::Created::ToMenu)
        return;
    // Set by options() when there was no player: the new player then gets the options instead of
    // starting the adventure.
    if (optionsAsked_) {
        optionsAsked_ = false;
        openMainOptions();
    } else {
        games_.startAdventure();
    }
}

void kelMenuButtons::newPlayerCancel()
{
    // Cleared so that a later new player, made from another button, does not open the options.
    optionsAsked_ = false;
    players_.cancelNewPlayer();
}

void kelMenuButtons::createPlayer()
{
    players_.openNewPlayer(false);
}

void kelMenuButtons::selectPlayer()
{
    players_.openChoice();
}

void kelMenuButtons::selectPlayerOk()
{
    players_.confirmChoice();
}

void kelMenuButtons::selectPlayerCancel()
{
    players_.cancelChoice();
}

void kelMenuButtons::selectPlayerDelete()
{
    players_.askDelete();
}

void kelMenuButtons::deletePlayerYes()
{
    players_.confirmDelete();
}

void kelMenuButtons::deletePlayerNo()
{
    players_.cancelDelete();
}

void kelMenuButtons::listUp()
{
    players_.moveChoice(kelListBox::MOVE_UP);
}

void kelMenuButtons::listDown()
{
    players_.moveChoice(kelListBox::MOVE_DOWN);
}

// ---- Games ----

// Without a player there is nobody to play: the new player is made first, and plays then.
void kelMenuButtons::adventure()
{
    // Without a profile, newPlayerOk later starts the adventure, because optionsAsked_ is false
    // here unless options() set it and its dialog is still pending.
    if (app_.currentProfile())
        games_.startAdventure();
    else
        players_.openNewPlayer(false);
}

void kelMenuButtons::unlimited()
{
    games_.startUnlimited();
}

void kelMenuButtons::unlimitedBonus()
{
    games_.startBonusGame();
}

void kelMenuButtons::firstTimeRestartOk()
{
    // Closed with no delay, unlike restartGameNo, which uses closeDialog's default.
    app_.closeDialog(kFirstTimeRestartGameDlg, 0.0f);
    // The flag is cleared before the main menu is refreshed, so the refresh sees it already off.
    if (kelPlayerProfile* profile = app_.currentProfile())
        *profile->flag("isfirsttimerestartgame") = false;
    app_.refreshMainMenu();
}

void kelMenuButtons::restartGameYes()
{
    app_.closeDialog(kRestartGameDlg, 0.0f);
    games_.startAdventure();
    app_.refreshMainMenu();
}

void kelMenuButtons::restartGameNo()
{
    app_.closeDialog(kRestartGameDlg);
    app_.refreshMainMenu();
}

void kelMenuButtons::restartUnlimitedYes()
{
    games_.restartUnlimited();
}

void kelMenuButtons::restartUnlimitedNo()
{
    app_.closeDialog(kRestartUnlimitedDlg);
}

void kelMenuButtons::restartBonusGameYes()
{
    games_.restartBonusGame();
}

void kelMenuButtons::restartBonusGameNo()
{
    app_.closeDialog(kRestartUnlimitedBonusGameDlg);
}

// ---- Options ----

void kelMenuButtons::options()
{
    if (app_.currentProfile()) {
        openMainOptions();
        return;
    }
    optionsAsked_ = true;
    players_.openNewPlayer(false);
}

void kelMenuButtons::openMainOptions()
{
    // Filled before opening, so the dialog shows the current settings as it appears.
    app_.fillOptionsDialog(app_.dialog(kMainOptionsDlg));
    app_.openDialog(kMainOptionsDlg, kDimOwnAlphaFading);
}

void kelMenuButtons::optionsOk()
{
    if (!app_.dialogOpen(kMainOptionsDlg))
        return;
    // Apply, then release, then close; optionsCancel does the same without applying and calls
    // restoreVolumes afterwards.
    app_.applyOptionsDialog(app_.dialog(kMainOptionsDlg));
    app_.releaseOptionsDialog(app_.dialog(kMainOptionsDlg));
    app_.closeDialog(kMainOptionsDlg);
}

void kelMenuButtons::optionsCancel()
{
    if (!app_.dialogOpen(kMainOptionsDlg))
        return;
    app_.releaseOptionsDialog(app_.dialog(kMainOptionsDlg));
    app_.closeDialog(kMainOptionsDlg);
    app_.restoreVolumes();
}

// The game menu gives way to the options; closing them returns to the game.
void kelMenuButtons::menuOptions()
{
    if (!app_.dialogOpen(kMenuDialog))
        return;
    // The game menu is hidden, not closed, with no delay; the in-game options' OK and cancel both
    // unfreeze the game.
    app_.hideDialog(app_.dialog(kMenuDialog), 0.0f);
    app_.fillOptionsDialog(app_.dialog(kInGameOptionsDlg));
    app_.showDialog(app_.dialog(kInGameOptionsDlg), kDimNone, 0.2f);
}

void kelMenuButtons::inGameOptionsOk()
{
    if (!app_.dialogOpen(kInGameOptionsDlg))
        return;
    // The game is unfrozen before the chosen options are applied.
    app_.freezeGame(false);
    app_.applyOptionsDialog(app_.dialog(kInGameOptionsDlg));
    app_.releaseOptionsDialog(app_.dialog(kInGameOptionsDlg));
    app_.closeDialog(kInGameOptionsDlg);
}

void kelMenuButtons::inGameOptionsCancel()
{
    if (!app_.dialogOpen(kInGameOptionsDlg))
        return;
    app_.freezeGame(false);
    app_.releaseOptionsDialog(app_.dialog(kInGameOptionsDlg));
    app_.closeDialog(kInGameOptionsDlg);
    app_.restoreVolumes();
}

// ---- High scores ----

void kelMenuButtons::viewHighScores()
{
    app_.refreshHighScoreTable();
    app_.openDialog(kHighScoreDlg, kDimOwnAlphaFading);
}

void kelMenuButtons::highScoreClose()
{
    app_.closeDialog(kHighScoreDlg);
}

void kelMenuButtons::highScoreUp()
{
    // The table may be absent; a scroll of -1 moves up and +1 moves down.
    if (kelHScoreTable* table = app_.environment.highScoreTable)
        table->scroll(-1);
}

void kelMenuButtons::highScoreDown()
{
    if (kelHScoreTable* table = app_.environment.highScoreTable)
        table->scroll(1);
}

// ---- Instruction pages ----

void kelMenuButtons::instructions()
{
    // Opens page 1 at once; turnPage's next and previous buttons move through pages 1..4 from
    // there.
    app_.openDialog(kInstructions.pageId(1), kDimOwnAlphaFading, 0.0f);
}

// From the game menu: the help page of what is being played, shown at once over the dimmed game.
// The final puzzle's pages come with the final puzzle, which knows its stage.
void kelMenuButtons::modeHelp()
{
    if (!app_.dialogOpen(kMenuDialog))
        return;
    app_.hideDialog(app_.dialog(kMenuDialog), 0.0f);
    // For 0 the game menu stays hidden and no help page is shown.
    const int page = modeHelpPage();
    if (page != 0)
        app_.showDialog(app_.dialog(kHelp.pageId(page)), kDimHalfFading, 0.0f);
}

int kelMenuButtons::modeHelpPage() const
{
    if (app_.mode == kModeMap || app_.mode == kModeScene) {
        const kelPlayerProfile* profile = app_.currentProfile();
        // With no profile the map and scene fall back to the adventure's page.
        return profile && profile->unlimitedRunning ? kEndlessSearchHelp : kAdventureHelp;
    }
    // E.g. in kModeJigsaw the scan finds page 5 and modeHelp shows kHelp.pageId(5).
    for (const kelModeHelp& help : kModeHelp) {
        if (help.mode == app_.mode)
            return help.page;
    }
    return 0;
}

// A page that is not there keeps the reader on the page they are on.
bool kelMenuButtons::turnPage(std::string_view name)
{
    for (const kelPageBook* book : kBooks) {
        std::string_view digits;
        const std::optional<int> step = pageStep(*book, name, digits);
        if (!step)
            continue;
        const int page = pageNumber(digits, book->pageCount);
        // A malformed page number ends the search at once with false; later books are not tried.
        if (page == 0)
            return false;
        // A known button on a page that is not open is consumed without effect.
        if (!app_.dialogOpen(book->pageId(page)))
            return true;
        // Done closes this page with no delay and opens no other.
        if (*step == 0) {
            app_.closeDialog(book->pageId(page), 0.0f);
            return true;
        }
        // E.g. the help's next button on page 3 gives 4: page 3 is hidden and page 4 is shown;
        // next on page 19 gives 20, which is past the book, so the reader stays on 19.
        const int next = page + *step;
        xuiDialog* nextPage = next >= 1 && next <= book->pageCount ? app_.dialog(book->pageId(next)) : nullptr;
        if (!nextPage)
            return true;
        // The current page is hidden before the next one is shown, both with no delay.
        app_.hideDialog(app_.dialog(book->pageId(page)), 0.0f);
        app_.showDialog(nextPage, kDimOwnAlpha, 0.0f);
        return true;
    }
    return false;
}

// ---- The game menu ----

void kelMenuButtons::menuResume()
{
    if (!app_.dialogOpen(kMenuDialog))
        return;
    app_.freezeGame(false);
    app_.closeDialog(kMenuDialog);
}

// The player may have asked not to be asked again whether to leave; and without the question's
// dialog there is nobody to ask.
void kelMenuButtons::menuMainMenu()
{
    if (!app_.dialogOpen(kMenuDialog))
        return;
    app_.hideDialog(app_.dialog(kMenuDialog), 0.0f);
    const kelPlayerProfile* profile = app_.currentProfile();
    // Leaving at once stops sound effects and skips storeLeaveChoice, so the stored choice stays
    // as it is.
    if ((profile && profile->flagValue("isimmediateexit")) || !app_.dialog(kLeaveGameDlg)) {
        app_.stopSoundEffects();
        app_.setScreenControls(XUI_FLAGS_LIVE, true);
        app_.gotoScreen(kScreenMainMenu);
        return;
    }
    // Set before showDialog so the question's showing uses this delay.
    app_.fadeDelay = kLeaveQuestionDelay;
    app_.showDialog(app_.dialog(kLeaveGameDlg), kDimNone, 0.2f);
}

void kelMenuButtons::leaveGameYes()
{
    if (!app_.dialogOpen(kLeaveGameDlg))
        return;
    // Yes leaves without unfreezing the game; No unfreezes it and stays. Both store the checkbox,
    // so ticking it counts whichever answer is given.
    app_.hideDialog(app_.dialog(kLeaveGameDlg), 0.0f);
    storeLeaveChoice();
    app_.setScreenControls(XUI_FLAGS_LIVE, true);
    app_.gotoScreen(kScreenMainMenu);
}

void kelMenuButtons::leaveGameNo()
{
    if (!app_.dialogOpen(kLeaveGameDlg))
        return;
    app_.freezeGame(false);
    app_.closeDialog(kLeaveGameDlg);
    storeLeaveChoice();
}

void kelMenuButtons::storeLeaveChoice()
{
    xuiDialog* leave = app_.dialog(kLeaveGameDlg);
    const auto* box = dynamic_cast<xuiCheckbox*>(
        findNodeById(leave ? leave->getOverlay() : nullptr, "leavegamecheckbox", XUI_TYPE_CHECKBOX));
    kelPlayerProfile* profile = app_.currentProfile();
    // A missing checkbox or profile leaves isimmediateexit unchanged.
    if (box && profile)
        *profile->flag("isimmediateexit") = box->isChecked();
}

void kelMenuButtons::normalMode()
{
    choosePlayVariant(0);
}

void kelMenuButtons::placeMode()
{
    choosePlayVariant(1);
}

void kelMenuButtons::spotDifferenceMode()
{
    choosePlayVariant(2);
}

// Choosing closes the game menu, and the game goes on.
void kelMenuButtons::choosePlayVariant(int32_t variant)
{
    if (!app_.dialogOpen(kMenuDialog))
        return;
    app_.freezeGame(false);
    app_.closeDialog(kMenuDialog);
    // Stored after the menu closes; goToScene reads missionPlayVariant the next time a location is
    // entered.
    app_.missionPlayVariant = variant;
}

} // namespace kel
