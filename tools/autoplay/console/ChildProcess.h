// A program run as a child process with its standard input and output on pipes, read a line at a
// time with a time limit. The child is killed when the object goes before the child has ended,
// so that no run leaves a game behind.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace kel::autoplay {

class ChildProcess {
public:
    enum class Read { Line, Ended, TimedOut };

    // Starts program with arguments (without the program's own name). Its standard error goes
    // to errorFile, or stays the caller's when that is empty. Throws IOException naming the
    // program when it cannot be started.
    ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                 const std::string& errorFile = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // False when the child no longer reads its input.
    bool writeLine(const std::string& line);
    // The next line of the child's output, without its line end: Ended when the output closed,
    // TimedOut when no whole line came within the limit (what came so far is kept for later).
    Read readLine(std::string& line, std::chrono::milliseconds limit);

    void closeInput();
    // The exit status (128 plus the signal number after a signal) once the child has ended
    // within the limit; nullopt while it still runs.
    std::optional<int> waitForExit(std::chrono::milliseconds limit);
    // Kills the child when it still runs and answers its status.
    int kill();

    const std::string& program() const { return program_; }

private:
    std::optional<int> reap(bool block);

    std::string program_;
    pid_t pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    std::optional<int> status_;
    std::string pending_;
};

} // namespace kel::autoplay
