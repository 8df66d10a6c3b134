#include "Autoplayer.h"

#include "DialogAnswers.h"
#include "Places.h"

#include "platform/Exception.h"
#include "xui/game/kelTypeIds.h"

namespace kel::autoplay {

namespace {

// Virtual time between two looks: long enough for a click's answer to show, short enough
// that the player seems attentive.
constexpr int kLookMilliseconds = 250;
constexpr int64_t kStallMilliseconds = 60000;
constexpr int kBackspace = 8;

std::string_view playButton(PlayVariant variant)
{
    switch (variant) {
    case PlayVariant::Endless:
        return kUnlimitedBtn;
    case PlayVariant::Bonus:
        return kUnlimitedBonusBtn;
    case PlayVariant::Adventure:
        break;
    }
    return kAdventureBtn;
}

} // namespace

Autoplayer::Autoplayer(GameConsole& console, PlayOptions options, std::ostream& report, SolverMaker solvers)
    : person_(console), options_(std::move(options)), report_(report),
      levels_(options_.variant == PlayVariant::Endless), stall_(kStallMilliseconds), solvers_(std::move(solvers))
{
}

void Autoplayer::play()
{
    while (!done_) {
        const Situation now = look();
        if (stall_.stalled(now.fingerprint(), person_.waitedMilliseconds()))
            stuck(now, stallReason());
        // A fade takes no input: the player waits for the screen to settle.
        if (!now.state.fading) {
            follow(now);
            if (!done_)
                act(now);
        }
        if (!done_)
            person_.wait(kLookMilliseconds);
    }
}

Situation Autoplayer::look()
{
    Situation now;
    now.state = person_.state();
    now.probe = person_.probe();
    return now;
}

// Keeps the books: a new solver for each game that comes on the screen, and the levels that
// begin and end.
void Autoplayer::follow(const Situation& now)
{
    if (now.game() != solverGame_) {
        if (solver_)
            levels_.addTally(solver_->tally());
        solverGame_ = now.game();
        solver_ = solvers_(solverGame_);
    }
    if (const std::optional<LevelReport> ended = levels_.observe(now, person_.tracedMilliseconds()))
        finishLevel(*ended);
}

void Autoplayer::act(const Situation& now)
{
    waitingFor_.clear();
    if (!now.state.dialog.empty()) {
        answerDialog(now);
        return;
    }
    switch (placeOf(now.state.mode)) {
    case Place::Menu:
        playMenu(now);
        break;
    case Place::Map:
        playMap(now);
        break;
    case Place::Summary:
        if (!person_.clickButton(kMissionSummaryBtnOk))
            waitingFor_ = kMissionSummaryBtnOk;
        break;
    case Place::Scene:
    case Place::Puzzle:
    case Place::Finale:
        playGame(now);
        break;
    case Place::Elsewhere:
        break;
    }
}

void Autoplayer::answerDialog(const Situation& now)
{
    const std::string& dialog = now.state.dialog;
    if (dialog == kNewPlayerDlg) {
        enterPlayerName();
        return;
    }
    if (isEndingDialog(dialog)) {
        finishGame();
        return;
    }
    if (const std::optional<std::string_view> known = knownAnswer(dialog); known && person_.clickButton(*known))
        return;
    if (now.probe && !now.probe->dialogButtons().empty()) {
        person_.click(*now.probe->dialogButtons().front());
        return;
    }
    waitingFor_ = "a button of " + dialog;
}

// Clicks into the name box, takes back what an earlier try typed (a name already taken), types
// a name and confirms it.
void Autoplayer::enterPlayerName()
{
    for (const NodeBox& box : person_.nodes(KEL_TYPE_EDITBOX)) {
        if (box.drawn()) {
            person_.click(box.centreX(), box.centreY());
            break;
        }
    }
    for (std::size_t i = 0; i < typed_; ++i)
        person_.key(kBackspace);
    ++nameAttempts_;
    const std::string name =
        nameAttempts_ == 1 ? options_.playerName : options_.playerName + " " + std::to_string(nameAttempts_);
    person_.type(name);
    typed_ = name.size();
    if (!person_.clickButton(kNewPlayerOkBtn))
        waitingFor_ = kNewPlayerOkBtn;
}

void Autoplayer::playMenu(const Situation& now)
{
    const std::string_view button = now.state.player.empty() ? kCreatePlayerBtn : playButton(options_.variant);
    if (!person_.clickButton(button))
        waitingFor_ = button;
}

void Autoplayer::playMap(const Situation& now)
{
    if (!now.probe)
        stuck(now, "the game answers no probe on the map");
    // The locations take no clicks while they appear.
    if (now.probe->head.has("ready") && now.probe->head.integer("ready") == 0) {
        waitingFor_ = "the map's locations to appear";
        return;
    }
    for (const ProbeTarget* location : now.probe->things()) {
        if (location->line.integer("left") > 0) {
            person_.click(*location);
            levels_.noteLocation(location->id);
            pagesTurned_ = 0;
            return;
        }
    }
    // Nothing left on this page: the others may hold more, the next first.
    const int pages = now.probe->head.integer("pages");
    if (pages > 1) {
        if (++pagesTurned_ > pages)
            stuck(now, "no location on any page has something left to find");
        const bool last = now.probe->head.integer("page") >= pages;
        if (person_.clickButton(last ? kUnlimitedMapArrowLeft : kUnlimitedMapArrowRight))
            return;
    }
    // Every location of the level searched: its puzzle comes next.
    if (!person_.clickButton(kPdaSolveBtn))
        waitingFor_ = "a location with something left to find";
}

void Autoplayer::playGame(const Situation& now)
{
    const Place place = placeOf(now.state.mode);
    const bool skipping = options_.skipPuzzles && place == Place::Puzzle;
    if (solver_ && !skipping) {
        if (!solver_->play(*now.probe, person_))
            waitingFor_ = solverGame_ + " to offer a move";
        return;
    }
    if (place != Place::Scene) {
        skipPuzzle(now);
        return;
    }
    // Without a solver for the scene, reaching the scene is as far as the player can go.
    if (!options_.lastLevel || levels_.number() < *options_.lastLevel)
        stuck(now, "no solver plays the scene (probe: " + now.game() + ")");
    finishLevel(levels_.endHere(person_.tracedMilliseconds()));
}

// The skip button takes a press once the puzzle has begun (the doors open, the HUD alive).
void Autoplayer::skipPuzzle(const Situation& now)
{
    const ProbeTarget* skip = now.probe ? now.probe->target(std::string(kPdaSkipBtn)) : nullptr;
    if (skip) {
        person_.click(*skip);
        levels_.noteSkipped();
        return;
    }
    // A first visit's help holds the HUD back until a press dismisses it.
    for (const ProbeTarget* help : now.probe ? now.probe->things() : std::vector<const ProbeTarget*>{}) {
        if (help->line.text("kind") == "help") {
            person_.click(*help);
            return;
        }
    }
    waitingFor_ = "the skip button of " + now.game() + (solver_ ? "" : ", which no solver plays");
}

void Autoplayer::finishLevel(const LevelReport& level)
{
    report_ << level.line() << std::endl;
    if (options_.lastLevel && level.number >= *options_.lastLevel)
        done_ = true;
}

void Autoplayer::finishGame()
{
    report_ << "completed" << std::endl;
    done_ = true;
}

std::string Autoplayer::stallReason() const
{
    return "nothing changed for " + std::to_string(kStallMilliseconds / 1000) + " virtual seconds" +
           (waitingFor_.empty() ? "" : " of waiting for " + waitingFor_) + "; the last move: " + person_.lastAction();
}

void Autoplayer::stuck(const Situation& now, const std::string& why)
{
    KEL_THROW(Exception, "stuck at level " + std::to_string(levels_.number()) + " on " + now.where() + ": " + why);
}

} // namespace kel::autoplay
