/*
 * Runs the game as a child process over two pipes, using POSIX calls. The constructor spawns it
 * with the pipes as its standard input and output. writeLine and readLine then exchange lines, and
 * readLine keeps partial output in pending_ across calls. reap collects the exit status once and
 * keeps it in status_, so waitForExit, kill and the destructor never wait on the process twice.
 */
#include "ChildProcess.h"

#include "platform/Exception.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace kel::autoplay {

namespace {

using Clock = std::chrono::steady_clock;

// Owns the spawn file actions, so they are destroyed on every path out of the constructor, the
// throwing ones included.
class SpawnActions {
public:
    SpawnActions() { posix_spawn_file_actions_init(&actions_); }
    ~SpawnActions() { posix_spawn_file_actions_destroy(&actions_); }
    SpawnActions(const SpawnActions&) = delete;
    SpawnActions& operator=(const SpawnActions&) = delete;
    posix_spawn_file_actions_t* get() { return &actions_; }

private:
    posix_spawn_file_actions_t actions_;
};

// Writes all of text to fd. A child that has gone must not take this process with it, so the
// broken-pipe signal is held back for the write and a signal it raised is taken away unseen.
bool writeWithoutBrokenPipeSignal(int fd, const std::string& text)
{
    sigset_t brokenPipe, previous, pending;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    sigpending(&pending);
    // A broken-pipe signal that was already pending before this write is left in place.
    const bool wasPending = sigismember(&pending, SIGPIPE) == 1;
    pthread_sigmask(SIG_BLOCK, &brokenPipe, &previous);

    bool written = true;
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t count = ::write(fd, text.data() + done, text.size() - done);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            written = false;
            break;
        }
        done += static_cast<std::size_t>(count);
    }
    // The zero timeout takes only a signal that is already pending and never waits; it is retried
    // only when interrupted.
    if (!written && errno == EPIPE && !wasPending) {
        const timespec now{0, 0};
        while (sigtimedwait(&brokenPipe, nullptr, &now) < 0 && errno == EINTR) {
        }
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return written;
}

// Maps a wait status to one number: the exit code, or 128 plus the signal number after a signal,
// so SIGKILL gives 137, else -1.
int statusOf(int waitStatus)
{
    if (WIFEXITED(waitStatus))
        return WEXITSTATUS(waitStatus);
    if (WIFSIGNALED(waitStatus))
        return 128 + WTERMSIG(waitStatus);
    return -1;
}

} // namespace

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                           const std::string& errorFile)
    : program_(program)
{
    int toChild[2], fromChild[2];
    // Both pipes close on exec, so the spawned game keeps only the standard input and output
    // copies, which dup2 leaves open.
    if (pipe2(toChild, O_CLOEXEC) != 0)
        KEL_THROW(IOException, "cannot make a pipe to " + program + ": " + std::strerror(errno));
    if (pipe2(fromChild, O_CLOEXEC) != 0) {
        const std::string reason = std::strerror(errno);
        close(toChild[0]);
        close(toChild[1]);
        KEL_THROW(IOException, "cannot make a pipe from " + program + ": " + reason);
    }
    SpawnActions actions;
    posix_spawn_file_actions_adddup2(actions.get(), toChild[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(actions.get(), fromChild[1], STDOUT_FILENO);
    if (!errorFile.empty())
        posix_spawn_file_actions_addopen(actions.get(), STDERR_FILENO, errorFile.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);

    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const int failed = posix_spawnp(&pid_, program.c_str(), actions.get(), nullptr, argv.data(), environ);

    // The parent closes the child's ends so that the child's exit closes the output pipe and
    // readLine sees the end.
    close(toChild[0]);
    close(fromChild[1]);
    input_ = toChild[1];
    output_ = fromChild[0];
    // posix_spawnp answers an error number instead of setting errno, so that number goes into the
    // message.
    if (failed != 0) {
        pid_ = -1;
        closeInput();
        close(output_);
        output_ = -1;
        KEL_THROW(IOException, "cannot start " + program + ": " + std::strerror(failed));
    }
}

ChildProcess::~ChildProcess()
{
    // The pipes are closed first; kill sends SIGKILL only when no status was collected, then waits
    // for the child.
    closeInput();
    if (output_ >= 0)
        close(output_);
    kill();
}

bool ChildProcess::writeLine(const std::string& line)
{
    return input_ >= 0 && writeWithoutBrokenPipeSignal(input_, line + "\n");
}

ChildProcess::Read ChildProcess::readLine(std::string& line, std::chrono::milliseconds limit)
{
    const Clock::time_point deadline = Clock::now() + limit;
    for (;;) {
        const std::size_t end = pending_.find('\n');
        if (end != std::string::npos) {
            line = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            return Read::Line;
        }
        if (output_ < 0)
            return Read::Ended;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return Read::TimedOut;
        pollfd waiting{output_, POLLIN, 0};
        const int ready = poll(&waiting, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready == 0)
            return Read::TimedOut;
        char chunk[4096];
        // A poll error is handled like a read error: both fall through to the closing below, the
        // same as the end of the output.
        const ssize_t count = ready < 0 ? -1 : ::read(output_, chunk, sizeof chunk);
        if (count < 0 && errno == EINTR)
            continue;
        if (count > 0) {
            pending_.append(chunk, static_cast<std::size_t>(count));
            continue;
        }
        // The output has closed: a last line without its line end still counts.
        close(output_);
        output_ = -1;
        // The added line end lets the next pass hand out the final partial line before Ended.
        if (!pending_.empty())
            pending_ += '\n';
    }
}

void ChildProcess::closeInput()
{
    if (input_ >= 0)
        close(input_);
    input_ = -1;
}

std::optional<int> ChildProcess::waitForExit(std::chrono::milliseconds limit)
{
    const Clock::time_point deadline = Clock::now() + limit;
    for (;;) {
        if (const std::optional<int> status = reap(false))
            return status;
        if (Clock::now() >= deadline)
            return std::nullopt;
        // Checks every 5 ms without blocking until the deadline, because waitpid itself takes no
        // time limit.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

int ChildProcess::kill()
{
    if (!status_ && pid_ > 0)
        ::kill(pid_, SIGKILL);
    return reap(true).value_or(-1);
}

std::optional<int> ChildProcess::reap(bool block)
{
    if (status_ || pid_ <= 0)
        return status_;
    int waitStatus = 0;
    pid_t ended = 0;
    do {
        ended = waitpid(pid_, &waitStatus, block ? 0 : WNOHANG);
    } while (ended < 0 && errno == EINTR);
    // Under WNOHANG a zero answer means the child still runs and leaves status_ empty; a failed
    // wait is recorded as -1, so it is not tried again.
    if (ended == pid_)
        status_ = statusOf(waitStatus);
    else if (ended < 0)
        status_ = -1;
    return status_;
}

} // namespace kel::autoplay
