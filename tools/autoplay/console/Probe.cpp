/*
 * Parses the answer to "probe" into a Probe and looks its targets up. readProbe keeps the first
 * line as the head, files each later "target" line that has both x and y as a ProbeTarget, and
 * keeps lines of other kinds in others. The lookups scan targets in answer order and return
 * pointers into the Probe's own vector.
 */
#include "Probe.h"

namespace kel::autoplay {

std::vector<const ProbeTarget*> Probe::dialogButtons() const
{
    std::vector<const ProbeTarget*> buttons;
    for (const ProbeTarget& target : targets) {
        if (target.isButton())
            buttons.push_back(&target);
    }
    return buttons;
}

std::vector<const ProbeTarget*> Probe::things() const
{
    std::vector<const ProbeTarget*> found;
    for (const ProbeTarget& target : targets) {
        if (!target.isButton())
            found.push_back(&target);
    }
    return found;
}

const ProbeTarget* Probe::target(const std::string& id) const
{
    for (const ProbeTarget& target : targets) {
        if (target.id == id)
            return &target;
    }
    return nullptr;
}

std::optional<Probe> readProbe(const std::vector<std::string>& answer)
{
    // An empty answer, or one whose first line lacks "game=", is no probe.
    if (answer.empty() || !answer.front().starts_with("game="))
        return std::nullopt;
    Probe probe;
    probe.head = AnswerLine(answer.front());
    probe.game = probe.head.text("game");
    for (std::size_t i = 1; i < answer.size(); ++i) {
        AnswerLine line(answer[i]);
        // A "target" line needs an id after the word; a bare "target" line counts as another kind
        // and lands in others.
        const bool isTarget = line.words().size() >= 2 && line.words()[0] == "target";
        // A target without its point is nothing a player could click.
        if (isTarget && line.has("x") && line.has("y")) {
            const int x = line.integer("x"), y = line.integer("y");
            probe.targets.push_back(ProbeTarget{line.wordsFrom(1), x, y, std::move(line)});
        } else if (!isTarget) {
            probe.others.push_back(std::move(line));
        }
    }
    return probe;
}

} // namespace kel::autoplay
