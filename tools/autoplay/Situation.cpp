/*
 * Renders a look as text for comparing and for messages. fingerprint writes the state's fields on
 * one line. It then writes one line for each probe line, with every word and field followed by a
 * space. The clock and time fields are skipped, so a screen where nothing else moves keeps the
 * same text.
 */
#include "Situation.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace kel::autoplay {

namespace {

constexpr std::array<std::string_view, 2> kTickingFields = {"clock", "time"};

void append(std::string& text, const AnswerLine& line)
{
    for (const std::string& word : line.words())
        text += word + " ";
    for (const auto& [key, value] : line.fields()) {
        if (std::find(kTickingFields.begin(), kTickingFields.end(), key) == kTickingFields.end())
            text += key + "=" + value + " ";
    }
    text += "\n";
}

} // namespace

std::string Situation::fingerprint() const
{
    // paused and fading are written together with no space between, so paused 0 and fading 1 give
    // "01".
    std::string text = std::to_string(state.mode) + " " + std::to_string(state.screen) + " " + state.dialog + " " +
                       std::to_string(state.paused) + std::to_string(state.fading) + " " + state.player + "\n";
    if (!probe)
        return text;
    append(text, probe->head);
    for (const ProbeTarget& target : probe->targets)
        append(text, target.line);
    for (const AnswerLine& line : probe->others)
        append(text, line);
    return text;
}

std::string Situation::where() const
{
    return "screen " + std::to_string(state.screen) + " (mode " + std::to_string(state.mode) +
           (state.dialog.empty() ? std::string() : ", dialog " + state.dialog) + ")";
}

std::string Situation::game() const
{
    return probe ? probe->game : std::string("none");
}

} // namespace kel::autoplay
