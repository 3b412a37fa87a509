#pragma once
// The batch tool run over a program folder a window test has written: what a
// second program reads from the files the window stored.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <string>
#include <utility>

#ifdef TALLOWBY_SANITIZED
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <sstream>

#include "cli/cli.h"
#endif

namespace tallowby::test {

struct CliOutcome {
    int exitCode = -1;
    QString said;  // standard output, then standard error
};

inline CliOutcome runCliOn(const std::string& programFolder, const QStringList& args) {
    QProcess cli;
    cli.start(QStringLiteral(TALLOWBY_APP_DIR "/tallowby-cli"),
              QStringList{"--program-dir", QString::fromStdString(programFolder)} + args);
    cli.waitForFinished(60000);
    return {cli.exitCode(), QString::fromLatin1(cli.readAllStandardOutput() + cli.readAllStandardError())};
}

// The batch tool's check of the main set; "" when it found no problem, else its output.
inline QString cliCheckProblems(const std::string& programFolder) {
    const CliOutcome check = runCliOn(programFolder, {"check"});
    return check.exitCode == 0 && check.said.contains(QStringLiteral("No problems found.")) ? QString() : check.said;
}

#ifdef TALLOWBY_SANITIZED
// The exit code of the batch tool's check command run in this process over
// programFolder, as the tool's main runs it; what it prints is thrown away.
inline int checkExitCodeHere(const std::string& programFolder) {
    auto state = std::make_unique<AppState>();
    cli::CliContext ctx;
    ctx.programDir = programFolder;
    ctx.state = state.get();
    std::cout.flush();
    std::fflush(stdout);  // the test's own log goes to standard output too
    const int output = ::dup(STDOUT_FILENO), nowhere = ::open("/dev/null", O_WRONLY);
    ::dup2(nowhere, STDOUT_FILENO);
    std::ostringstream faults;
    std::streambuf* const errors = std::cerr.rdbuf(faults.rdbuf());
    int code = cli::kExitDataProblem;  // what the tool's main makes of anything thrown
    try {
        code = cli::cmdCheck(ctx, {});
    } catch (...) {
    }
    std::cerr.rdbuf(errors);
    ::dup2(output, STDOUT_FILENO);
    ::close(output);
    ::close(nowhere);
    return code;
}
#endif

// The batch tool's check of the main set once a test's windows are closed;
// "" when it found no problem, else its output. Under the sanitizers, where a
// start of the tool costs more than the check itself, the first such check of
// a test program runs the tool and the later ones run its check command here,
// over the same files (the tool is run again to say what it found).
inline QString setProblemsAfterTheWindows(const std::string& programFolder) {
#ifdef TALLOWBY_SANITIZED
    static bool toolRun = false;
    if (std::exchange(toolRun, true))
        return checkExitCodeHere(programFolder) == cli::kExitOk ? QString() : cliCheckProblems(programFolder);
#endif
    return cliCheckProblems(programFolder);
}

}  // namespace tallowby::test
