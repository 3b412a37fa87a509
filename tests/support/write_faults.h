#pragma once
// Runs of an operation with one of its writes failing, for the tests that
// fail every write an operation makes in turn: the count of the writes comes
// from a run of the operation itself, and each run says whether the write
// meant to fail really came, so that a loop can never pass on runs in which
// nothing failed.
#include <functional>

#include "store/file_io.h"

namespace tallowby::test {

// How many writes run asks of the file layer.
inline int writesMadeBy(const std::function<void()>& run) {
    struct Reset {
        ~Reset() { FaultInjection::reset(); }
    } reset;
    FaultInjection::reset();
    run();
    return FaultInjection::writesSeen();
}

// Runs run with its n-th write failing (1 = the first). False when run made
// fewer than n writes, so that no failure was injected.
inline bool failingWrite(int n, const std::function<void()>& run) {
    struct Reset {
        ~Reset() { FaultInjection::reset(); }
    } reset;
    FaultInjection::failNthWrite(n);
    run();
    return FaultInjection::writeFailureInjected();
}

}  // namespace tallowby::test

namespace tallowby::test {

// The same for every step that makes a file live: each write, flush, close,
// rename and removal of a file.
inline int stepsMadeBy(const std::function<void()>& run) {
    struct Reset {
        ~Reset() { FaultInjection::reset(); }
    } reset;
    FaultInjection::reset();
    run();
    return FaultInjection::stepsSeen();
}

// Runs run with its n-th step failing (1 = the first); with CutShort a
// failing write first puts half of its bytes in the file, as a disc that
// fills up would. False when run made fewer than n steps.
inline bool failingStep(int n, const std::function<void()>& run,
                        FaultInjection::StepFault fault = FaultInjection::StepFault::Fails) {
    struct Reset {
        ~Reset() { FaultInjection::reset(); }
    } reset;
    FaultInjection::failNthStep(n, fault);
    run();
    return FaultInjection::stepFailureInjected();
}

}  // namespace tallowby::test

namespace tallowby::test {

// Under the sanitizers every run of an operation costs several times what it
// costs in the normal build, so the loops over an operation's steps try every
// fourth step there (always the first and the last); the normal build tries
// every step.
#ifdef TALLOWBY_SANITIZED
inline constexpr int kStepStride = 4;
#else
inline constexpr int kStepStride = 1;
#endif

// Whether step n of steps (1 = the first) is tried in this build.
inline bool triedInThisBuild(int n, int steps) { return n == 1 || n == steps || (n - 1) % kStepStride == 0; }

}  // namespace tallowby::test
