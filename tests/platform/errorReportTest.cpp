/*
 * Checks how processor faults are named from a signal number and its code, and how an installed
 * handler reports a fault and exits.
 */
#include "platform/errorReport.h"

#include <gtest/gtest.h>

#include <csignal>

namespace kel {
namespace {

TEST(errorReportTest, FaultNamesFollowTheSignalAndItsCode)
{
    struct Case {
        int signalNumber;
        int code;
        const char* name;
    };
    // Each signal and code pair maps to one fixed name; a signal that is not in the table gives
    // "Unknown".
    const Case cases[] = {
        {SIGSEGV, SEGV_MAPERR, "EXCEPTION_ACCESS_VIOLATION"},
        {SIGFPE, FPE_INTDIV, "EXCEPTION_INT_DIVIDE_BY_ZERO"},
        {SIGFPE, FPE_FLTDIV, "EXCEPTION_FLT_DIVIDE_BY_ZERO"},
        {SIGFPE, FPE_FLTOVF, "EXCEPTION_FLT_OVERFLOW"},
        {SIGFPE, FPE_FLTINV, "EXCEPTION_FLT_INVALID_OPERATION"},
        {SIGILL, ILL_ILLOPC, "EXCEPTION_ILLEGAL_INSTRUCTION"},
        {SIGILL, ILL_PRVOPC, "EXCEPTION_PRIV_INSTRUCTION"},
        {SIGBUS, BUS_ADRALN, "EXCEPTION_DATATYPE_MISALIGNMENT"},
        {SIGTRAP, TRAP_BRKPT, "EXCEPTION_BREAKPOINT"},
        {SIGTRAP, TRAP_TRACE, "EXCEPTION_SINGLE_STEP"},
        {SIGUSR1, 0, "Unknown"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(processorFaultName(c.signalNumber, c.code), c.name) << c.signalNumber << " " << c.code;
}

TEST(errorReportDeathTest, AFaultIsNamedAndEndsTheProcessWithItsSignalNumber)
{
    // The threadsafe death-test style runs the statement in a freshly started copy of the test
    // binary, so the handlers are installed only in that child.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child must exit with 128 plus the signal number, and its stderr must match the expected
    // line.
    EXPECT_EXIT(
        {
            installProcessorFaultHandlers();
            std::raise(SIGSEGV);
        },
        ::testing::ExitedWithCode(128 + SIGSEGV), "Exception: EXCEPTION_ACCESS_VIOLATION");
}

} // namespace
} // namespace kel
