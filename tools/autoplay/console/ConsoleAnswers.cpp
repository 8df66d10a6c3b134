/*
 * Reads the console's answer lines into typed values. Each reader scans the lines in order and
 * takes the first that fits, or every one that fits for readNodes. Lines of any other shape are
 * passed over, and nullopt or an empty list means none fitted.
 */
#include "ConsoleAnswers.h"

#include "AnswerLine.h"

#include "xui/xuiTypes.h"

#include <string_view>

namespace kel::autoplay {

namespace {

constexpr std::string_view kPlayerField = " player=";

std::optional<NodeBox> nodeOf(const std::string& text)
{
    const AnswerLine line(text);
    // A node line must begin with the word node and carry x and y; when other fields are absent
    // they read as zero, and the id as empty.
    if (line.words().empty() || line.words()[0] != "node" || !line.has("x") || !line.has("y"))
        return std::nullopt;
    return NodeBox{line.text("id"),   line.integer("kind"), line.integer("x"),    line.integer("y"),
                   line.integer("w"), line.integer("h"),    line.integer("flags")};
}

} // namespace

bool NodeBox::drawn() const
{
    return (flags & XUI_FLAG_RENDER) != 0;
}

std::optional<GameState> readState(const std::vector<std::string>& answer)
{
    for (const std::string& text : answer) {
        if (!text.starts_with("mode="))
            continue;
        // The player's name comes last and may hold spaces: it is the rest of the line.
        const std::size_t playerAt = text.find(kPlayerField);
        // Only the part before " player=" is split into words and fields, so a name such as "a b"
        // is not broken apart.
        const AnswerLine line(std::string_view(text).substr(0, playerAt));
        GameState state;
        state.mode = line.integer("mode", -1);
        state.screen = line.integer("screen");
        state.dialog = line.text("dialog");
        state.paused = line.integer("paused") != 0;
        state.fading = line.integer("fading") != 0;
        if (playerAt != std::string::npos)
            state.player = text.substr(playerAt + kPlayerField.size());
        return state;
    }
    return std::nullopt;
}

std::optional<NodeBox> readNode(const std::vector<std::string>& answer)
{
    for (const std::string& text : answer) {
        if (std::optional<NodeBox> node = nodeOf(text))
            return node;
    }
    return std::nullopt;
}

std::vector<NodeBox> readNodes(const std::vector<std::string>& answer)
{
    std::vector<NodeBox> nodes;
    for (const std::string& text : answer) {
        if (std::optional<NodeBox> node = nodeOf(text))
            nodes.push_back(*node);
    }
    return nodes;
}

std::optional<std::string> readText(const std::vector<std::string>& answer)
{
    for (const std::string& text : answer) {
        const AnswerLine line(text);
        // The answer is the second word, so the line text "Go on" id=b answers Go on.
        if (line.words().size() >= 2 && line.words()[0] == "text" && line.has("id"))
            return line.words()[1];
    }
    return std::nullopt;
}

} // namespace kel::autoplay
