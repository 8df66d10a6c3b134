// The automation console of a game run as a child process: sends one command at a time and reads
// its answer up to the closing "ok" or "error: REASON" line, each answer within a time limit.
#pragma once

#include "ChildProcess.h"
#include "GameConsole.h"

#include <chrono>
#include <string>

namespace kel::autoplay {

class ConsoleClient : public GameConsole {
public:
    ConsoleClient(ChildProcess& game, std::chrono::milliseconds answerLimit);

    ConsoleAnswer ask(const std::string& command) override;

    // Sends a command after which the game ends by itself ("quit", or a click on a button that
    // quits), reads what it still prints and answers its exit status. A game that has not ended
    // within the limit is killed, and the answer is -1.
    int finish(const std::string& command, std::chrono::milliseconds limit);

    // Every command and every line the game printed, in order.
    const std::string& transcript() const { return transcript_; }

private:
    [[noreturn]] void lost(const std::string& command, ChildProcess::Read read);

    ChildProcess& game_;
    std::chrono::milliseconds answerLimit_;
    std::string transcript_;
};

} // namespace kel::autoplay
