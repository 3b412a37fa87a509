#pragma once
// Timing a built executable as a whole process: from just before it is
// started until it has ended, with the peak memory the kernel saw it use.
#include <string>
#include <vector>

namespace tallowby::bench {

struct Command {
    std::vector<std::string> argv;      // argv[0] is the executable's path
    std::vector<std::string> env = {};  // NAME=VALUE added to this process's environment
    std::string stdoutFile = "/dev/null";
};

struct ProcessRun {
    double ms = 0;     // wall time, launch to end
    double cpuMs = 0;  // processor time, user and system
    long peakKb = 0;   // maximum resident set size
};

// Runs command once and waits for it. Throws std::runtime_error naming the
// command and quoting its standard error when it does not end with status 0.
// The process runs at the highest priority this one may give (for root: a
// scheduling group of its own at nice -20), so that on a shared machine other
// work disturbs the timing less.
ProcessRun runOnce(const Command& command);

double median(std::vector<double> values);

}  // namespace tallowby::bench
