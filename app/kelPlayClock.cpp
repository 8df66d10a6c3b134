// The HUD while a level is played: its layout for each mode, its buttons around dialogs and
// pauses, and the answers to its clock (the warning, the sounds, time up) and to its score
// keeper (random clicking).
#include "kelApplication.h"

#include "app/kelDialogIds.h"
#include "app/kelHudLayout.h"
#include "game/kelClock.h"
#include "game/kelLeaveDialog.h"
#include "game/kelPda.h"
#include "game/kelPlayerProfile.h"
#include "game/kelScore.h"
#include "platform/gfLibrary.h"
#include "xui/xuiLabel.h"
#include "xui/xuiNodeSearch.h"
#include "xui/xuiSFX.h"
#include "xui/xuiUse.h"

#include <algorithm>

namespace kel {

namespace {

constexpr float kDialogSeconds = 0.2f;

template <typename Value>
bool listed(std::initializer_list<Value> list, Value value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

bool listed(std::initializer_list<const char*> list, const char* id)
{
    return std::any_of(list.begin(), list.end(), [id](const char* item) { return std::string_view(item) == id; });
}

} // namespace

// ---- The layout ----

const kelHudLayout* kelApplication::hudLayout() const
{
    return findHudLayout(mode, unlimitedRunning());
}

// A story level's map and scenes offer its puzzle once nothing is left to find.
bool kelApplication::offersSolve(const kelHudLayout& layout) const
{
    return solveReady && !layout.unlimited && (mode == kModeScene || mode == kModeMap);
}

// The layout's buttons, and the solve button while the level offers its puzzle.
bool kelApplication::hudButtonBelongs(int button) const
{
    const kelHudLayout* layout = hudLayout();
    if (!layout)
        return false;
    if (button == kelPda::BUTTON_SOLVE)
        return offersSolve(*layout);
    return listed(layout->buttons, button);
}

void kelApplication::applyHudLayout()
{
    kelPda* pda = environment.pda;
    if (!pda)
        return;
    const kelHudLayout* layout = hudLayout();
    if (!layout) {
        pda->hide();
        pda->setClockPaused(true);
        return;
    }
    for (int i = 0; i < kelPda::kButtonCount; ++i) {
        pda->showButton(i, hudButtonBelongs(i));
        pda->enableButton(i, hudButtonBelongs(i));
    }
    for (int i = 0; i < kelPda::kCounterCount; ++i)
        pda->showCounter(i, listed(layout->counters, i));
    pda->refreshCounters();
    const int32_t note = layout->note == kNoteMap && offersSolve(*layout) ? kNoteMapSolve : layout->note;
    if (note != kNoNote)
        pda->showPanel(note);
    setShown(pda->textSlot(), layout->note != kNoNote);
    showHudPieces(*layout);
    runHudClock(layout->clock);
    pda->setPenaltyAnchors();
    pda->setAvatar();
}

// The pieces some layouts show are hidden by every other.
void kelApplication::showHudPieces(const kelHudLayout& shown)
{
    for (const kelHudLayout& layout : hud::kLayouts) {
        for (const char* id : layout.pieces)
            setShown(findNodeById(environment.pda, id), listed(shown.pieces, id));
    }
}

// A clock that does not run here is neither shown nor counted; in relaxed mode it counts the
// level's time without ever running out.
void kelApplication::runHudClock(bool runs)
{
    kelPda* pda = environment.pda;
    kelClock* clock = pda ? pda->clock() : nullptr;
    if (!clock)
        return;
    pda->setClockPaused(!runs);
    if (runs) {
        pda->setRelaxed(options.relaxedMode);
        clock->setStopped(options.relaxedMode);
        return;
    }
    clock->hide();
    pda->showCounter(kelPda::COUNTER_TIME, false);
    pda->showCounter(kelPda::COUNTER_RELAXED, false);
}

// The HUD shows once its screen has arrived: a fade draws the screen alone.
void kelApplication::revealHud()
{
    if (environment.pda && hudLayout())
        environment.pda->show();
}

void kelApplication::refreshHud()
{
    if (environment.pda)
        environment.pda->refreshCounters();
}

std::string kelApplication::hudLevelTitle() const
{
    const kelPda* pda = environment.pda;
    const xuiLabel* label = pda ? pda->counterLabel(kelPda::COUNTER_LEVEL) : nullptr;
    return label ? label->caption() : std::string();
}

// While a dialog is up or the game is paused the HUD's buttons take no clicks and the clock
// stands; both come back as the layout of the mode has them, whatever happened meanwhile.
void kelApplication::setHudLive(bool live)
{
    kelPda* pda = environment.pda;
    if (!pda || !hudLayout())
        return;
    for (int i = 0; i < kelPda::kButtonCount; ++i)
        pda->enableButton(i, live && hudButtonBelongs(i));
    if (live)
        runHudClock(hudLayout()->clock);
    else
        pda->setClockPaused(true);
}

// ---- The clock ----

void kelApplication::onTimeUp()
{
    if (unlimitedRunning())
        return;
    if (kelLeaveDialog* warning = kelLeaveDialog::cast(dialog(kTimeWarningDlg)))
        if (xuiSFX* tenSeconds = warning->specialSound(4))
            tenSeconds->stop();
    hideBonusDialogs();
    fadeDelay = 0.0f;
    const bool finale = mode >= kModeFinalJigsaw && mode <= kModeFinalPuzzle;
    showDialog(dialog(finale ? kFinalPuzzleLostDlg : kGameLostDlg), kDimHalfFading, kDialogSeconds);
    setScreenControls(XUI_FLAGS_LIVE, false);
}

void kelApplication::onTimeWarning(int32_t kind)
{
    if (unlimitedRunning())
        return;
    if (kind == 3) {
        hideBonusDialogs();
        setScreenControls(XUI_FLAGS_LIVE, false);
        fadeDelay = 0.0f;
        showDialog(dialog(kTimeWarningDlg), kDimNone, 0.0f);
        return;
    }
    kelLeaveDialog* warning = kelLeaveDialog::cast(dialog(kTimeWarningDlg));
    xuiSFX* sound = warning ? warning->specialSound(kind == 2 || kind == 4 ? kind : 1) : nullptr;
    if (sound)
        sound->play();
}

// The player may start the level's clock again from the beginning.
void kelApplication::restartAfterTimeUp()
{
    if (kelClock* clock = environment.pda ? environment.pda->clock() : nullptr)
        clock->setElapsed(0.0f);
    setScreenControls(XUI_FLAGS_LIVE, true);
}

// ---- The score keeper ----

bool kelApplication::onRandomClicking()
{
    kelPlayerProfile* profile = currentProfile();
    if (!profile || profile->flagValue("isshownmissedpenalty"))
        return true;
    *profile->flag("isshownmissedpenalty") = true;
    setScreenControls(XUI_FLAGS_LIVE, false);
    showDialog(dialog(kRandomClickingDlg), kDimNone, kDialogSeconds);
    return false;
}

kelScore* kelApplication::scoreKeeper() const
{
    return environment.pda ? environment.pda->score() : nullptr;
}

uint32_t kelApplication::ticks() const
{
    return gfSDLGetTicks();
}

} // namespace kel
