// Showing a fatal error to the player: always on stderr, and in a message box captioned
// "Exception" when the program has a window to show it over.
#pragma once

#include <string>

namespace kel {

void reportFatalError(const std::string& text, bool showMessageBox);

// Handlers for processor faults (access violation, illegal instruction, arithmetic faults,
// breakpoints): they write "Exception: <name>" to stderr and end the process at once with
// status 128 + the signal number. They run on their own stack, so a stack overflow is caught too.
void installProcessorFaultHandlers();

// The name shown for a fault, from the signal and its code.
const char* processorFaultName(int signalNumber, int code);

} // namespace kel
