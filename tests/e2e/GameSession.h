// One headless run of the game over the demo data, driven a command at a time through its
// console, and the per-user files the whole-program tests write for it.
#pragma once

#include "ProgramRun.h"

#include "tools/autoplay/console/ChildProcess.h"
#include "tools/autoplay/console/ConsoleAnswers.h"
#include "tools/autoplay/console/ConsoleClient.h"
#include "tools/autoplay/console/Probe.h"

#include "platform/Exception.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kel::test {

using autoplay::NodeBox;

constexpr const char* kHead = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<!-- V1.0.0.0, V1.0.0.0 -->\r\n<xui>\r\n";
constexpr std::chrono::milliseconds kAnswerLimit{30000};
constexpr std::chrono::milliseconds kEndLimit{10000};

// One headless run of the game, driven a command at a time over its standard input and output.
class GameSession {
public:
    GameSession(const std::filesystem::path& userFolder, const std::filesystem::path& errorFile)
        : game_(std::string(QUILLMOOR_BINARY_DIR) + "/quillmoor",
                {"--headless", "--trace", "--data", std::string(QUILLMOOR_BINARY_DIR) + "/data", "--user-dir",
                 userFolder.string()},
                errorFile.string()),
          console_(game_, kAnswerLimit)
    {
    }

    // The lines answered before "ok"; a failed command fails the test.
    std::vector<std::string> send(const std::string& command)
    {
        try {
            const autoplay::ConsoleAnswer answer = console_.ask(command);
            if (answer.error)
                ADD_FAILURE() << command << ": error: " << *answer.error;
            return answer.lines;
        } catch (const IOException& lost) {
            ADD_FAILURE() << lost.message() << "\n" << transcript();
            return {};
        }
    }

    // Runs until the main menu has arrived and taken its mode.
    void reachMenu()
    {
        for (int i = 0; i < 60 && !state().starts_with("mode=1 screen=6 dialog= paused=0 fading=0"); ++i)
            send("wait 1000");
        ASSERT_TRUE(state().starts_with("mode=1 screen=6")) << transcript();
    }

    std::string state()
    {
        for (const std::string& line : send("state")) {
            if (line.starts_with("mode="))
                return line;
        }
        return {};
    }
    std::string dialog()
    {
        const std::optional<autoplay::GameState> shown = autoplay::readState(send("state"));
        return shown ? shown->dialog : std::string("?");
    }
    std::string player()
    {
        const std::optional<autoplay::GameState> shown = autoplay::readState(send("state"));
        return shown ? shown->player : std::string("?");
    }

    // The node's rectangle on the screen; a node that is not there is not drawn.
    NodeBox find(const std::string& name) { return autoplay::readNode(send("find " + name)).value_or(NodeBox{}); }
    // The pointer arrives with a motion of its own: a button it leaves takes the first motion
    // as its own, as the many motions of a real pointer would let it.
    void clickAt(int x, int y)
    {
        const std::string at = std::to_string(x) + " " + std::to_string(y);
        send("move " + at);
        send("click " + at);
        send("wait 500");
    }
    // Clicks the centre of a node found by id or button value; the fades it starts run out.
    void click(const std::string& name)
    {
        const NodeBox node = find(name);
        ASSERT_TRUE(node.drawn()) << name << " is not on the screen\n" << transcript();
        clickAt(node.centreX(), node.centreY());
    }
    // Clicks a row of the player list: row 0 offers a new player, the players follow.
    void clickRow(int row)
    {
        const NodeBox list = find("playerlist");
        clickAt(list.centreX(), list.y + 16 + 28 * row);
    }
    // Drags a volume slider's knob from one value to another: the knob, 28 pixels wide, travels
    // the slider's width less its own over the values 0 to 100.
    void dragKnob(const std::string& slider, int from, int to)
    {
        const NodeBox found = find(slider);
        const auto knobAt = [&](int value) { return std::to_string(found.x + (found.w - 28) * value / 100 + 14); };
        const std::string y = std::to_string(found.centreY());
        send("drag " + knobAt(from) + " " + y + " " + knobAt(to) + " " + y);
    }
    void typeName(const std::string& name)
    {
        click("playernamebox");
        send("type " + name);
        send("key 13");
        send("wait 500");
    }
    std::vector<NodeBox> nodes(int kind) { return autoplay::readNodes(send("nodes " + std::to_string(kind))); }

    // Asks the game to quit and answers its exit status.
    int quit() { return console_.finish("quit", kEndLimit); }
    // Clicks a button that ends the game by itself (its input stays open) and answers its exit
    // status; -1 when the game did not end.
    int clickToQuit(const std::string& name)
    {
        const NodeBox node = find(name);
        const std::string at = std::to_string(node.centreX()) + " " + std::to_string(node.centreY());
        send("move " + at);
        return console_.finish("click " + at, kEndLimit);
    }

    // Runs the game until nothing fades any more.
    void settle()
    {
        for (int i = 0; i < 20 && state().find("fading=1") != std::string::npos; ++i)
            send("wait 500");
    }
    // The text a label or button shows.
    std::string text(const std::string& id)
    {
        const std::vector<std::string> lines = send("text " + id);
        const std::string line = lines.empty() ? std::string() : lines.front();
        const size_t quote = line.find('"');
        return quote == std::string::npos ? line : line.substr(quote + 1, line.size() - quote - 2);
    }
    std::optional<autoplay::Probe> probe() { return autoplay::readProbe(send("probe")); }
    // The target once the screen offers it (the map's icons take a moment to appear).
    std::optional<autoplay::ProbeTarget> target(const std::string& id)
    {
        for (int i = 0; i < 10; ++i) {
            const std::optional<autoplay::Probe> shown = probe();
            if (const autoplay::ProbeTarget* found = shown ? shown->target(id) : nullptr)
                return *found;
            send("wait 500");
        }
        return std::nullopt;
    }
    // Clicks a target the probe offers; the fades it starts run out.
    void clickTarget(const std::string& id)
    {
        const std::optional<autoplay::ProbeTarget> found = target(id);
        ASSERT_TRUE(found) << id << " is not offered\n" << transcript();
        clickAt(found->x, found->y);
        settle();
    }
    // The seconds the HUD's clock shows; -1 for a text that is no time.
    int clockSeconds()
    {
        int hours = 0, minutes = 0, seconds = 0;
        const std::string shown = text("clock");
        if (std::sscanf(shown.c_str(), "%d:%d:%d", &hours, &minutes, &seconds) != 3)
            return -1;
        return hours * 3600 + minutes * 60 + seconds;
    }

    const std::string& transcript() const { return console_.transcript(); }

private:
    autoplay::ChildProcess game_;
    autoplay::ConsoleClient console_;
};

// A whole-program test with its own per-user folder: each game it starts reads and writes there,
// its error output kept in a file beside it.
class GameFolderTest : public ::testing::Test {
protected:
    explicit GameFolderTest(const std::string& name) : folder_(name)
    {
        std::filesystem::create_directories(user_);
    }

    // A game started and run to its main menu.
    std::unique_ptr<GameSession> start()
    {
        auto session = std::make_unique<GameSession>(user_, folder_.path() / "err.txt");
        session->reachMenu();
        return session;
    }
    // Ann's saved game with these attributes, and Ann as the current player.
    void writeAnn(const std::string& attributes)
    {
        std::ofstream(user_ / "players.mse", std::ios::binary)
            << std::string(kHead) + "<vnr:playeronlist file=\"save0.mse\" name=\"Ann\" gender=\"generic\" "
                                    "default=\"true\"/>\r\n</xui>\r\n";
        std::ofstream(user_ / "save0.mse", std::ios::binary)
            << std::string(kHead) + "<vnr:playerprofile username=\"Ann\" filename=\"save0.mse\" missions=\"1\" "
                                    "levels=\"1\" " + attributes + "/>\r\n</xui>\r\n";
    }
    std::string errors() const { return readText(folder_.path() / "err.txt"); }

    TemporaryFolder folder_;
    std::filesystem::path user_ = folder_.path() / "user";
};

inline std::string playerLine(const std::string& name, const std::string& file, bool isDefault)
{
    return "<vnr:playeronlist file=\"" + file + "\" name=\"" + name + "\" gender=\"generic\" default=\"" +
           (isDefault ? "true" : "false") + "\"/>\r\n";
}

inline std::string profileText(const std::string& name, const std::string& file, const std::string& attributes = "")
{
    return std::string(kHead) + "<vnr:playerprofile username=\"" + name + "\" filename=\"" + file +
           "\" missions=\"1\" mission=\"1\" levels=\"1\" level=\"1\" isfirsttimemap=\"true\" " + attributes +
           "/>\r\n</xui>\r\n";
}

inline std::string highScoreLine(const std::string& name, int score)
{
    return "\t<vnr:hscorerow w=\"640\" h=\"28\" name=\"" + name + "\" score=\"" + std::to_string(score) +
           "\" rank=\"1\" time=\"60.000000\" gamesplayed=\"0\" gender=\"generic\" />\r\n";
}

} // namespace kel::test
