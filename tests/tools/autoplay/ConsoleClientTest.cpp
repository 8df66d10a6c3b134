// The console client against small shell programs standing in for the game: answers that end
// in ok or in an error, traces among them, a game that dies, one that stays silent, one that
// cannot be started.
#include "console/ChildProcess.h"
#include "console/ConsoleClient.h"

#include "platform/Exception.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace kel::autoplay {
namespace {

using namespace std::chrono_literals;

// A game that reads one command and answers with the script's output.
ChildProcess shellGame(const std::string& script)
{
    // `read command` consumes the one command the client writes before the script prints anything,
    // so the script's output becomes the answer to that command.
    return ChildProcess("/bin/sh", {"-c", "read command; " + script});
}

// One scripted answer and what the ConsoleAnswer should hold: the lines it keeps, the trace lines
// split off, and the text after "error:" when the answer ends in an error.
struct AnswerCase {
    const char* name;
    const char* script;
    std::vector<std::string> lines;
    std::vector<std::string> traces;
    std::optional<std::string> error;
};

// "lines then an error" expects the two spaces after "error:" to be dropped. "an answer in pieces"
// sends "line" and "ok" across three writes with pauses between them, so the client has to join
// partial reads. "okay" and "ok then" are ordinary lines, because only a whole "ok" line ends an
// answer.
const AnswerCase kAnswers[] = {
    {"ok alone", "echo ok", {}, {}, std::nullopt},
    {"lines then ok", "echo 'mode=1 screen=6'; echo 'node id=x'; echo ok", {"mode=1 screen=6", "node id=x"}, {},
     std::nullopt},
    {"an error", "echo 'error: unknown command'", {}, {}, std::string("unknown command")},
    {"lines then an error", "echo half; echo 'error:  no such node'", {"half"}, {}, std::string("no such node")},
    {"traces kept apart", "echo 'trace 33 screen 1'; echo line; echo 'trace 66 mode 1'; echo ok", {"line"},
     {"trace 33 screen 1", "trace 66 mode 1"}, std::nullopt},
    {"carriage returns", "printf 'line\\r\\nok\\r\\n'", {"line"}, {}, std::nullopt},
    {"an answer in pieces", "printf 'li'; sleep 0.1; printf 'ne\\no'; sleep 0.1; printf 'k\\n'", {"line"}, {},
     std::nullopt},
    {"'ok' only as a whole line", "echo 'okay'; echo 'ok then'; echo ok", {"okay", "ok then"}, {}, std::nullopt},
};

TEST(ConsoleClientTest, ReadsEachAnswerUpToItsOkOrErrorLine)
{
    for (const AnswerCase& expected : kAnswers) {
        ChildProcess game = shellGame(expected.script);
        // The 10 s limit is far above the 0.2 s that the slowest script spends sleeping.
        ConsoleClient console(game, 10s);
        const ConsoleAnswer answer = console.ask("state");
        EXPECT_EQ(answer.lines, expected.lines) << expected.name;
        EXPECT_EQ(answer.traces, expected.traces) << expected.name;
        EXPECT_EQ(answer.error, expected.error) << expected.name;
        // ok() is expected to be true exactly when no error came back.
        EXPECT_EQ(answer.ok(), !expected.error) << expected.name;
    }
}

TEST(ConsoleClientTest, AnswersFollowOneAnotherAndTheTranscriptKeepsThemAll)
{
    // The loop echoes every command back until it reads "quit", so several asks go through one
    // process in turn.
    ChildProcess game("/bin/sh", {"-c", "while read command; do [ \"$command\" = quit ] && exit 0; "
                                        "echo \"got $command\"; echo ok; done"});
    ConsoleClient console(game, 10s);
    EXPECT_EQ(console.ask("wait 100").lines, std::vector<std::string>{"got wait 100"});
    EXPECT_EQ(console.ask("state").lines, std::vector<std::string>{"got state"});
    // The transcript prefixes each command with "> " and keeps every answer line, including the
    // closing ok.
    EXPECT_EQ(console.transcript(), "> wait 100\ngot wait 100\nok\n> state\ngot state\nok\n");
    // finish sends "quit", the loop exits with status 0, and that status is what comes back.
    EXPECT_EQ(console.finish("quit", 10s), 0);
}

struct LostCase {
    const char* name;
    const char* script;
    const char* message; // a part of the error's message
};

// "killed by a signal" expects status 137, which is 128 plus SIGKILL's 9. The silent cases exec
// sleep 30, so nothing arrives within the 300 ms limit set below, even when half a line was
// already sent.
const LostCase kLost[] = {
    {"dies before answering", "exit 3", "ended with status 3 while answering 'state'"},
    {"dies in the middle of an answer", "echo half; exit 4", "ended with status 4"},
    {"killed by a signal", "kill -9 $$", "ended with status 137"},
    {"silent", "exec sleep 30", "gave no answer within 300 ms while answering 'state'"},
    {"half a line, then silent", "printf 'mode=1'; exec sleep 30", "gave no answer within 300 ms"},
};

TEST(ConsoleClientTest, AGameThatDiesOrFallsSilentFailsTheCommandNamingIt)
{
    for (const LostCase& expected : kLost) {
        ChildProcess game = shellGame(expected.script);
        ConsoleClient console(game, 300ms);
        try {
            console.ask("state");
            ADD_FAILURE() << expected.name << ": no error";
        } catch (const IOException& error) {
            EXPECT_NE(error.message().find(expected.message), std::string::npos) << expected.name << ": " << error.message();
            // Every failure message is also expected to name the program, /bin/sh.
            EXPECT_NE(error.message().find("/bin/sh"), std::string::npos) << error.message();
        }
    }
}

TEST(ConsoleClientTest, WritingToAGameThatHasGoneFailsTheCommandAndNotTheCaller)
{
    // The child closes its standard input and exits, so the later write has no reader.
    ChildProcess game("/bin/sh", {"-c", "exec 0<&-; exit 0"});
    ConsoleClient console(game, 10s);
    // Waiting for the exit first ensures the child is gone before the write is attempted.
    EXPECT_TRUE(game.waitForExit(10s).has_value());
    // The failed write is expected to come back as an IOException from ask, and the test process
    // goes on running.
    EXPECT_THROW(console.ask(std::string(100000, 'x')), IOException);
}

TEST(ConsoleClientTest, FinishingAnswersTheExitStatusOrKillsAGameThatStays)
{
    ChildProcess quits = shellGame("echo bye; exit 5");
    ConsoleClient quitting(quits, 10s);
    // The game's exit status of 5 comes back, and its last output, "bye", still reaches the
    // transcript.
    EXPECT_EQ(quitting.finish("quit", 10s), 5);
    EXPECT_NE(quitting.transcript().find("bye"), std::string::npos);

    ChildProcess stays = shellGame("exec sleep 30");
    ConsoleClient staying(stays, 10s);
    // A game still running when the 300 ms grace ends makes finish answer -1. The next check
    // expects that the child was killed with signal 9 and already reaped, since waitForExit(0ms)
    // answers 137 at once.
    EXPECT_EQ(staying.finish("quit", 300ms), -1);
    EXPECT_EQ(stays.waitForExit(0ms), 128 + 9) << "killed, and reaped";
}

TEST(ConsoleClientTest, AProgramThatCannotBeStartedIsNamed)
{
    try {
        // A path that does not exist makes the constructor itself throw, with the message naming
        // the path.
        ChildProcess game("/no/such/quillmoor", {"--headless"});
        ADD_FAILURE() << "started";
    } catch (const IOException& error) {
        EXPECT_NE(error.message().find("cannot start /no/such/quillmoor"), std::string::npos) << error.message();
    }
}

TEST(ConsoleClientTest, TheGamesStandardErrorGoesToTheFileAsked)
{
    const std::string file = testing::TempDir() + "console-client-err.txt";
    {
        // The third argument names the file that receives the child's standard error, and the
        // inner block ends the ChildProcess before the file is opened.
        ChildProcess game("/bin/sh", {"-c", "echo complaint >&2"}, file);
        EXPECT_EQ(game.waitForExit(10s), 0);
    }
    std::FILE* text = std::fopen(file.c_str(), "r");
    ASSERT_NE(text, nullptr);
    // The 64 zeroed bytes hold the one short line that fgets reads, including its newline.
    char line[64] = {};
    EXPECT_NE(std::fgets(line, sizeof line, text), nullptr);
    std::fclose(text);
    EXPECT_STREQ(line, "complaint\n");
}

} // namespace
} // namespace kel::autoplay
