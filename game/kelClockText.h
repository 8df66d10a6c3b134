// A time as the game shows it: hours, minutes and seconds of two digits at least ("01:02:03").
#pragma once

#include <string>

namespace kel {

// The whole seconds of seconds; a time that is negative or no number shows as 00:00:00.
std::string clockText(double seconds);

} // namespace kel
