#pragma once
// `tallowby-cli check` over a program folder a window test has written.
#include <QProcess>
#include <QString>
#include <string>

namespace tallowby::test {

// The batch tool's check of the main set; "" when it found no problem, else its output.
inline QString cliCheckProblems(const std::string& programFolder) {
    QProcess cli;
    cli.start(QStringLiteral(TALLOWBY_APP_DIR "/tallowby-cli"),
              {"--program-dir", QString::fromStdString(programFolder), "check"});
    cli.waitForFinished(30000);
    const QString said = QString::fromLatin1(cli.readAllStandardOutput() + cli.readAllStandardError());
    return cli.exitCode() == 0 && said.contains(QStringLiteral("No problems found.")) ? QString() : said;
}

}  // namespace tallowby::test
