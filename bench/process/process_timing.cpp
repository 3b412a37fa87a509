/*
 * Runs a command as a separate process and measures it. runOnce forks, and the child in startChild
 * sends its standard output to the command's file and its standard error to a temporary file named
 * after the parent's process id. The child then raises its own scheduling priority where allowed,
 * adds the extra environment and replaces itself with the executable. The parent waits with wait4
 * for the exit status and resource usage, then reads and deletes the error file. Wall time runs
 * from just before the fork to just after the wait, so process creation is included.
 */
#include "process_timing.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace tallowby::bench {

namespace {

std::string describe(const Command& command) {
    std::string text;
    for (const std::string& a : command.argv) text += (text.empty() ? "" : " ") + a;
    return text;
}

[[noreturn]] void startChild(const Command& command, const std::string& errFile) {
    const int out = ::open(command.stdoutFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0 || err < 0) _exit(126);
    ::dup2(out, 1);
    ::dup2(err, 2);
    // The highest priority this process may give, each step refused without
    // the right (the timing is then as it comes): a session of its own is a
    // scheduling group of its own, which then weighs most against the others.
    ::setsid();
    if (FILE* group = std::fopen("/proc/self/autogroup", "w")) {
        std::fputs("-20", group);
        std::fclose(group);
    }
    ::setpriority(PRIO_PROCESS, 0, -20);
    for (const std::string& e : command.env) ::putenv(const_cast<char*>(e.c_str()));
    std::vector<char*> argv;
    for (const std::string& a : command.argv) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    // Reached only when execv fails; like 126 above, 127 reaches runOnce as a nonzero exit status
    // and makes it throw.
    _exit(127);
}

}  // namespace

ProcessRun runOnce(const Command& command) {
    const std::string errFile = "/tmp/tallowby-process-bench-" + std::to_string(::getpid()) + ".err";
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) startChild(command, errFile);
    int status = 0;
    struct rusage usage {};
    // Retried while a signal interrupts the wait; on success usage holds the child's processor
    // times and peak resident size.
    while (::wait4(child, &status, 0, &usage) < 0) {
        if (errno != EINTR) throw std::runtime_error("wait4 failed");
    }
    const auto end = std::chrono::steady_clock::now();
    std::ifstream errIn(errFile);
    const std::string err((std::istreambuf_iterator<char>(errIn)), {});
    std::remove(errFile.c_str());
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(describe(command) + " failed (status " + std::to_string(status) + "): " + err);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return {std::chrono::duration<double, std::milli>(end - start).count(), ms(usage.ru_utime) + ms(usage.ru_stime),
            usage.ru_maxrss};
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    // Odd counts give the middle value, even counts the mean of the two middle ones, e.g.
    // {1,2,3,4} gives 2.5.
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace tallowby::bench
