#pragma once
// The batch tool run over a program folder a window test has written: what a
// second program reads from the files the window stored.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <string>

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

}  // namespace tallowby::test
