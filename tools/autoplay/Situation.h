// What the player sees at one look: the game's state and, where the game answers it, the probe.
#pragma once

#include "console/ConsoleAnswers.h"
#include "console/Probe.h"

#include <optional>
#include <string>

namespace kel::autoplay {

struct Situation {
    GameState state;
    std::optional<Probe> probe;

    // Everything whose change is progress, as one text. The clocks are left out: they tick by
    // themselves while nothing else moves.
    std::string fingerprint() const;
    // "screen S (mode M, dialog D)": where the player stands, for messages.
    std::string where() const;
    // The probe's game, or "none" when the game answered no probe.
    std::string game() const;
};

} // namespace kel::autoplay
