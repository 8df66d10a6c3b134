/*
 * Keeps one process-wide flag, and while it is on prints each trace line with the library's
 * current tick count.
 */
#include "kelTrace.h"

#include "platform/gfLibrary.h"

#include <iostream>

namespace kel {

namespace {
bool tracing = false;
}

void enableTrace(bool enabled)
{
    tracing = enabled;
}

bool traceEnabled()
{
    return tracing;
}

void trace(const std::string& what)
{
    // std::endl flushes each line, so trace output keeps pace with the run.
    if (tracing)
        std::cout << "trace " << gfSDLGetTicks() << ' ' << what << std::endl;
}

} // namespace kel
