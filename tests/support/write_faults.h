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
