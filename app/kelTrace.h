// The trace of a headless run with --trace: what happened, when, in virtual milliseconds.
#pragma once

#include <string>

namespace kel {

void enableTrace(bool enabled);
bool traceEnabled();

// Prints "trace <ticks> <what>" when tracing is on.
void trace(const std::string& what);

} // namespace kel
