/*
 * Runs the game from a command stream instead of a player: the constructor picks the input (script
 * text first, then a script file, else standard input), builds an AutomationConsole that answers
 * on standard output, registers the commands state, find, play, text, probe and nodes, then turns
 * on tracing and the headless back end and installs the console. Each command reads its arguments
 * from the parsed line and rejects bad ones by throwing AutomationError. script_ is declared
 * before console_, so the stream outlives the console that reads from it.
 */
#include "kelHeadlessSession.h"

#include "app/kelApplication.h"
#include "app/kelProbe.h"
#include "app/kelTrace.h"
#include "platform/Exception.h"
#include "platform/gfLibrary.h"
#include "xui/game/kelAllButton.h"
#include "xui/game/kelTypeIds.h"
#include "xui/xuiControl.h"
#include "xui/xuiMusicPlayer.h"
#include "xui/xuiNodeSearch.h"
#include "xui/xuiSFX.h"

#include <fstream>
#include <iostream>
#include <sstream>

namespace kel {

namespace {

int32_t kindArgument(const AutomationCommandLine& line)
{
    // Only the first argument counts; "nodes 0" or "nodes -3" is refused before anything is
    // written.
    const int32_t kind = line.integer(0);
    if (kind <= 0)
        throw AutomationError("nodes takes a kind id above 0");
    return kind;
}

// The node of that id, else the first game button that reports that value and is shown: of two
// buttons with one value (a locked stand-in and the real one) the one on screen is meant.
const xuiNode* findNamed(xuiNode& root, const std::string& name)
{
    // A match by id wins even when that node is hidden; button values are searched only when no id
    // matches.
    if (const xuiNode* node = findNodeById(&root, name))
        return node;
    // The first hidden match is kept as a fallback: with two buttons of value "play", the first
    // hidden and the second shown, the second is returned; with both hidden, the first.
    const xuiNode* hidden = nullptr;
    for (xuiNode* node : findAllNodes(&root, KEL_TYPE_ALLBUTTON)) {
        if (static_cast<kelAllButton*>(node)->value() != name)
            continue;
        if (node->hasFlags(XUI_FLAG_RENDER))
            return node;
        if (!hidden)
            hidden = node;
    }
    return hidden;
}

// A text in double quotes: a quote or backslash inside is escaped with a backslash, and a line
// break is written as \n so the answer stays on one line.
std::string escapedText(const std::string& text)
{
    std::string escaped;
    for (char c : text) {
        // Example: say "a\b" becomes say \"a\\b\", so the quoted answer cannot end early.
        if (c == '"' || c == '\\')
            escaped += '\\';
        // The line break becomes the two characters backslash and n, and the loop skips the raw
        // break.
        if (c == '\n') {
            escaped += "\\n";
            continue;
        }
        escaped += c;
    }
    return escaped;
}

} // namespace

kelHeadlessSession::kelHeadlessSession(kelApplication& application, const kelLaunchOptions& launch,
                                       const std::string& startFolder)
    : application_(application)
{
    // Script text takes precedence over a script path; with both empty the commands come from
    // standard input.
    std::istream* input = &std::cin;
    if (!launch.scriptText.empty()) {
        script_ = std::make_unique<std::istringstream>(launch.scriptText);
        input = script_.get();
    } else if (!launch.scriptPath.empty()) {
        script_ = std::make_unique<std::ifstream>(launch.scriptPath);
        // A file that fails to open throws here, before the console exists.
        if (!*script_)
            KEL_THROW(IOException, "cannot read the script " + launch.scriptPath);
        input = script_.get();
    }
    console_ = std::make_unique<AutomationConsole>(*input, std::cout, startFolder);
    // The commands capture this and read application_ only when they run, so they see its state at
    // that moment.
    console_->addCommand("state", [this](const AutomationCommandLine&, std::ostream& out) {
        out << stateLine(application_) << '\n';
    });
    console_->addCommand("find", [this](const AutomationCommandLine& line, std::ostream& out) {
        if (line.arguments.empty())
            throw AutomationError("find needs a name");
        // Extra arguments after the name are ignored.
        const xuiNode* node = findNamed(application_.rootDocument, line.arguments[0]);
        out << (node ? nodeLine(*node) : std::string("none")) << '\n';
    });
    console_->addCommand("play", [this](const AutomationCommandLine& line, std::ostream&) {
        if (line.arguments.empty())
            throw AutomationError("play needs a sound id or a music track name");
        playSound(line.arguments[0]);
    });
    console_->addCommand("text", [this](const AutomationCommandLine& line, std::ostream& out) {
        if (line.arguments.empty())
            throw AutomationError("text needs an id");
        std::string text;
        // A text that is not shown answers "none" rather than raising an error.
        if (!shownText(application_, line.arguments[0], text)) {
            out << "none\n";
            return;
        }
        out << "text id=" << line.arguments[0] << " \"" << escapedText(text) << "\"\n";
    });
    console_->addCommand("probe", [this](const AutomationCommandLine&, std::ostream& out) {
        for (const std::string& probeLine : probeLines(application_))
            out << probeLine << '\n';
    });
    console_->addCommand("nodes", [this](const AutomationCommandLine& line, std::ostream& out) {
        for (const xuiNode* node : findAllNodes(&application_.rootDocument, kindArgument(line)))
            out << nodeLine(*node) << '\n';
    });
    // The trace and the headless back end are enabled before the console is installed.
    enableTrace(launch.trace);
    gfHeadlessEnable();
    console_->install();
}

// A sound effect by id, else a music track by name through the first music player.
void kelHeadlessSession::playSound(const std::string& name)
{
    // Only sound effect nodes match the id; a node of another type with that id is passed over.
    xuiNode* node = findNodeById(&application_.rootDocument, name, XUI_TYPE_SFX);
    if (node) {
        static_cast<xuiSFX*>(node)->play();
        return;
    }
    // Only the first music player found is used; without one the name is reported as unknown.
    auto* player = static_cast<xuiMusicPlayer*>(findNode(&application_.rootDocument, XUI_TYPE_MUSICPLAYER));
    if (!player)
        throw AutomationError("no sound effect " + name + " and no music player");
    player->playTrack(name);
}

std::string kelHeadlessSession::nodeLine(const xuiNode& node)
{
    // Nodes that are not controls report this rectangle at its default value.
    xuiRect rect;
    // The cast takes a non-const node, hence the const_cast; the node is only read.
    if (xuiControl* control = xuiControl::cast(const_cast<xuiNode*>(&node)))
        rect = control->getRect(true);
    return "node id=" + node.id() + " kind=" + std::to_string(node.typeId()) + " x=" + std::to_string(rect.x) +
           " y=" + std::to_string(rect.y) + " w=" + std::to_string(rect.w) + " h=" + std::to_string(rect.h) +
           " flags=" + std::to_string(node.flags());
}

std::string kelHeadlessSession::stateLine(const kelApplication& application)
{
    return "mode=" + std::to_string(application.mode) + " screen=" + std::to_string(application.currentScreen) +
           " dialog=" + application.shownDialogId + " paused=" + (application.paused ? "1" : "0") +
           " fading=" + (application.fadeInProgress ? "1" : "0") + " player=" + application.currentPlayerName();
}

} // namespace kel
