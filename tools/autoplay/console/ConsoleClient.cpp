/*
 * Talks to a game's console over its pipes, one command at a time. ask writes a command and reads
 * lines until "ok" or "error:", keeping "trace " lines apart from the answer's own lines. finish
 * sends a command the game should end on, drains its output and waits for its exit status, all
 * within one deadline. Both append every command and line to the transcript. When a read times out
 * or the output ends mid-answer, lost turns that into an IOException naming the program, the
 * command and, when it can be learnt, the exit status.
 */
#include "ConsoleClient.h"

#include "platform/Exception.h"

#include <algorithm>

namespace kel::autoplay {

namespace {

constexpr std::string_view kOk = "ok";
constexpr std::string_view kError = "error:";
constexpr std::string_view kTrace = "trace ";
// How long a game that stopped answering may take to show how it ended.
constexpr std::chrono::milliseconds kExitLimit{2000};

// Time left before the deadline, clamped at zero so that a passed deadline gives a 0 ms wait,
// never a negative one.
std::chrono::milliseconds timeUntil(std::chrono::steady_clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return std::max(left, std::chrono::milliseconds(0));
}

// Drops leading spaces only: "  no such node" gives "no such node", and an all-space text gives an
// empty one.
std::string trimmed(std::string text)
{
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

} // namespace

ConsoleClient::ConsoleClient(ChildProcess& game, std::chrono::milliseconds answerLimit)
    : game_(game), answerLimit_(answerLimit)
{
}

ConsoleAnswer ConsoleClient::ask(const std::string& command)
{
    transcript_ += "> " + command + "\n";
    // A game that stopped reading has ended or is about to: its output tells which.
    game_.writeLine(command);
    ConsoleAnswer answer;
    std::string line;
    for (;;) {
        // A timeout or an ended output throws from lost, so the loop is left only through "ok" or
        // "error:".
        if (const ChildProcess::Read read = game_.readLine(line, answerLimit_); read != ChildProcess::Read::Line)
            lost(command, read);
        // Strips the carriage return of a CRLF line end, so that "ok\r" still matches kOk.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        transcript_ += line + "\n";
        if (line == kOk)
            return answer;
        if (line.starts_with(kError)) {
            answer.error = trimmed(line.substr(kError.size()));
            return answer;
        }
        (line.starts_with(kTrace) ? answer.traces : answer.lines).push_back(line);
    }
}

int ConsoleClient::finish(const std::string& command, std::chrono::milliseconds limit)
{
    transcript_ += "> " + command + "\n";
    game_.writeLine(command);
    const auto deadline = std::chrono::steady_clock::now() + limit;
    std::string line;
    // Drains what the game still prints until its output ends or the deadline passes; whatever
    // time is left then bounds the wait for its exit.
    while (game_.readLine(line, timeUntil(deadline)) == ChildProcess::Read::Line)
        transcript_ += line + "\n";
    if (const std::optional<int> status = game_.waitForExit(timeUntil(deadline)))
        return *status;
    game_.kill();
    return -1;
}

void ConsoleClient::lost(const std::string& command, ChildProcess::Read read)
{
    std::string what = "gave no answer within " + std::to_string(answerLimit_.count()) + " ms";
    if (read == ChildProcess::Read::Ended) {
        const std::optional<int> status = game_.waitForExit(kExitLimit);
        what = status ? "ended with status " + std::to_string(*status) : "closed its output";
    }
    KEL_THROW(IOException, game_.program() + " " + what + " while answering '" + command + "'");
}

} // namespace kel::autoplay
