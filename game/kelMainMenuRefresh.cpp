#include "kelMainMenuRefresh.h"

#include "kelMainMenu.h"
#include "kelPlayerProfile.h"

#include "xui/game/kelAllButton.h"
#include "xui/game/kelImageFader.h"
#include "xui/xuiImage.h"
#include "xui/xuiLabel.h"
#include "xui/xuiNodeSearch.h"

namespace kel {

namespace {

using M = kelMainMenu;

// One unlimited mode: its entry locked and open, its lock picture and its two buttons.
struct kelMenuMode {
    M::Fader lockedEntry;
    M::Fader openEntry;
    M::Image lock;
    M::Button button;
    M::Button lockedButton;
    const char* unlockedFlag;
};

constexpr kelMenuMode kSeekAndFind = {M::FADER_UNLIMITED_LOCKED, M::FADER_UNLIMITED_START, M::IMAGE_LOCK_UNLIMITED,
                                      M::BUTTON_UNLIMITED, M::BUTTON_UNLIMITED_LOCKED, "isunlimitedsafunlocked"};
constexpr kelMenuMode kBonusGame = {M::FADER_UNLIMITED_BONUS_LOCKED, M::FADER_UNLIMITED_BONUS_START,
                                    M::IMAGE_LOCK_BONUS, M::BUTTON_UNLIMITED_BONUS, M::BUTTON_UNLIMITED_BONUS_LOCKED,
                                    "isunlimitedbonusunlocked"};
constexpr const kelMenuMode* kModes[] = {&kSeekAndFind, &kBonusGame};

// A game that has been started clears all three.
constexpr const char* kNotStartedFlags[] = {"isfirsttimemap", "isgamerestarted", "isfirsttimerestartgame"};

// A fader is switched with its picture. Its label is shown only by the fader itself, when the
// pointer comes near, so showing leaves the label alone.
void setEntryShown(kelImageFader* fader, bool shown)
{
    if (!fader)
        return;
    setShown(fader, shown);
    setShown(fader->image(), shown);
    if (!shown)
        setShown(fader->label(), false);
}

// A lock picture lies over its locked entry: drawn, it must leave the pointer to the entry.
void setLockShown(xuiImage* lock, bool shown)
{
    if (!lock)
        return;
    if (shown)
        lock->setFlags((lock->flags() | XUI_FLAGS_SHOWN) & ~XUI_FLAG_EVENTS);
    else
        lock->hide();
}

void showAdventure(M& menu, bool started)
{
    setEntryShown(menu.fader(M::FADER_LEVELS_START), !started);
    setEntryShown(menu.fader(M::FADER_LEVELS_PLAYED), started);
}

void showModeEntries(M& menu, const kelMenuMode& mode, bool unlocked)
{
    setEntryShown(menu.fader(mode.lockedEntry), !unlocked);
    setEntryShown(menu.fader(mode.openEntry), unlocked);
}

void showModeButtons(M& menu, const kelMenuMode& mode, bool unlocked)
{
    setShown(menu.button(mode.button), unlocked);
    setShown(menu.button(mode.lockedButton), !unlocked);
}

void showMode(M& menu, const kelMenuMode& mode, bool unlocked)
{
    showModeEntries(menu, mode, unlocked);
    setLockShown(menu.image(mode.lock), !unlocked);
    showModeButtons(menu, mode, unlocked);
}

void showPlayerButtons(M& menu, bool hasPlayers)
{
    setShown(findNodeById(&menu, "mmcreateplayer", KEL_TYPE_ALLBUTTON), !hasPlayers);
    setShown(findNodeById(&menu, "mmselectplayer", KEL_TYPE_ALLBUTTON), hasPlayers);
}

bool hasStarted(const kelPlayerProfile& profile)
{
    for (const char* flag : kNotStartedFlags) {
        if (profile.flagValue(flag))
            return false;
    }
    return true;
}

void showProgress(M& menu, const kelPlayerProfile& profile)
{
    showAdventure(menu, hasStarted(profile));
    bool allUnlocked = true;
    for (const kelMenuMode* mode : kModes) {
        const bool unlocked = profile.flagValue(mode->unlockedFlag);
        showMode(menu, *mode, unlocked);
        allUnlocked = allUnlocked && unlocked;
    }
    // The two modes unlock together; a button of one alone stays greyed.
    for (const kelMenuMode* mode : kModes) {
        if (kelAllButton* button = menu.button(mode->button))
            button->setState(allUnlocked ? xuiButton::STATE_NORMAL : xuiButton::STATE_DISABLED);
    }
}

} // namespace

void refreshMainMenu(kelMainMenu& menu, bool hasPlayers, const kelPlayerProfile* profile)
{
    showPlayerButtons(menu, hasPlayers);
    if (profile) {
        showProgress(menu, *profile);
    } else {
        for (const kelMenuMode* mode : kModes) {
            setLockShown(menu.image(mode->lock), true);
            showModeButtons(menu, *mode, false);
        }
    }
    menu.restartSweep();
}

void refreshMainMenuPlayer(kelMainMenu& menu, const kelPlayerProfile* profile)
{
    if (profile) {
        menu.setWelcome(profile->userName);
        return;
    }
    menu.setWelcome("");
    showAdventure(menu, false);
    for (const kelMenuMode* mode : kModes) {
        showModeEntries(menu, *mode, false);
        setLockShown(menu.image(mode->lock), true);
    }
    showModeButtons(menu, kSeekAndFind, false);
}

} // namespace kel
