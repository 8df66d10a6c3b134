// The host of a game node that has none: it hears nothing and answers every question with the
// defaults of kelGameHost (no profile, mode 0, no unlimited game, tick 0).
#pragma once

#include "kelGameHost.h"

namespace kel {

// host itself, or the default host when it is null.
kelGameHost& hostOrDefault(kelGameHost* host);

} // namespace kel
