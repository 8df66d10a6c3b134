/*
 * Reports fatal errors on stderr and optionally in an SDL message box, and turns processor faults
 * into a one-line report and an exit. installProcessorFaultHandlers routes five fault signals to
 * onProcessorFault on a separate stack. The handler writes the caption and the name
 * processorFaultName gives for the signal and code using only write, then ends the process with
 * _exit so no exit handlers run.
 */
#include "errorReport.h"

#include <SDL.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace kel {

namespace {

constexpr const char* kCaption = "Exception";
constexpr int kFaultSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGTRAP};

void writeText(const char* text)
{
    // The result is discarded because a failed write on stderr leaves no further way to report.
    const ssize_t ignored = ::write(STDERR_FILENO, text, std::strlen(text));
    (void)ignored;
}

void onProcessorFault(int signalNumber, siginfo_t* info, void*)
{
    // Only async-signal-safe calls here: the process state is not to be trusted.
    writeText(kCaption);
    writeText(": ");
    // si_code selects the name within a signal; a null info gives code 0.
    writeText(processorFaultName(signalNumber, info ? info->si_code : 0));
    writeText("\n");
    ::_exit(128 + signalNumber);
}

} // namespace

void reportFatalError(const std::string& text, bool showMessageBox)
{
    std::fprintf(stderr, "%s\n", text.c_str());
    // Flushed before the message box, which blocks until it is dismissed, so the text is out even
    // if the process dies meanwhile.
    std::fflush(stderr);
    if (showMessageBox)
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kCaption, text.c_str(), nullptr);
}

const char* processorFaultName(int signalNumber, int code)
{
    // Unlisted signals and unlisted SIGFPE codes give "Unknown".
    switch (signalNumber) {
    case SIGSEGV:
        return "EXCEPTION_ACCESS_VIOLATION";
    case SIGBUS:
        return code == BUS_ADRALN ? "EXCEPTION_DATATYPE_MISALIGNMENT" : "EXCEPTION_IN_PAGE_ERROR";
    case SIGILL:
        return code == ILL_PRVOPC || code == ILL_PRVREG ? "EXCEPTION_PRIV_INSTRUCTION" : "EXCEPTION_ILLEGAL_INSTRUCTION";
    case SIGTRAP:
        return code == TRAP_TRACE ? "EXCEPTION_SINGLE_STEP" : "EXCEPTION_BREAKPOINT";
    case SIGFPE:
        switch (code) {
        case FPE_INTDIV:
            return "EXCEPTION_INT_DIVIDE_BY_ZERO";
        case FPE_INTOVF:
            return "EXCEPTION_INT_OVERFLOW";
        case FPE_FLTDIV:
            return "EXCEPTION_FLT_DIVIDE_BY_ZERO";
        case FPE_FLTOVF:
            return "EXCEPTION_FLT_OVERFLOW";
        case FPE_FLTUND:
            return "EXCEPTION_FLT_UNDERFLOW";
        case FPE_FLTRES:
            return "EXCEPTION_FLT_INEXACT_RESULT";
        case FPE_FLTINV:
            return "EXCEPTION_FLT_INVALID_OPERATION";
        case FPE_FLTSUB:
            return "EXCEPTION_ARRAY_BOUNDS_EXCEEDED";
        default:
            return "Unknown";
        }
    default:
        return "Unknown";
    }
}

void installProcessorFaultHandlers()
{
    // The static stack exists before any fault occurs, and the alternate stack lets the handler
    // run even when the fault is a stack overflow.
    static char alternateStack[64 * 1024];
    stack_t stack{};
    stack.ss_sp = alternateStack;
    stack.ss_size = sizeof alternateStack;
    ::sigaltstack(&stack, nullptr);

    struct sigaction action {};
    action.sa_sigaction = onProcessorFault;
    // SA_RESETHAND restores the default action on entry, so a second fault inside the handler ends
    // the process instead of re-entering it; SA_ONSTACK runs the handler on the stack set above.
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (int signalNumber : kFaultSignals)
        ::sigaction(signalNumber, &action, nullptr);
}

} // namespace kel
