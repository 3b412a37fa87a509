// Save as you go, with a real process killed: a window makes one change to
// the pupil on screen (a choice, a score, a note, the report's details) and
// is killed one second later; after a restart the change is there, and the
// batch tool's check passes on the set.
#include <QProcess>
#include <QTest>
#include <chrono>
#include <thread>

#include "cli_check.h"
#include "program_folder.h"
#include "store/dates.h"
#include "window_harness.h"

using namespace tallowby;
using namespace tallowby::test;

namespace {

constexpr int kAmy = 1;  // the pupil on screen at start: Amy Adams, first of class Oak

int gridIndexOf(int subject, int section, int item) { return item + kItems * section + kItems * kSections * subject; }

}  // namespace

class SaveAsYouGoTest : public QObject {
    Q_OBJECT
private slots:
    void eachKindOfChangeSurvivesAKillOneSecondLater_data();
    void eachKindOfChangeSurvivesAKillOneSecondLater();
};

void SaveAsYouGoTest::eachKindOfChangeSurvivesAKillOneSecondLater_data() {
    QTest::addColumn<QString>("change");
    QTest::newRow("choice") << "choice";
    QTest::newRow("score") << "score";
    QTest::newRow("note") << "note";
    QTest::newRow("details") << "details";
    QTest::newRow("undone") << "undone";
}

void SaveAsYouGoTest::eachKindOfChangeSurvivesAKillOneSecondLater() {
    QFETCH(QString, change);
    ProgramFolder folder;
    folder.writeSharedFilesAndSet();
    folder.writeCommentFile(0, 3);

    QProcess window;
    window.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    window.start(QStringLiteral(CHANGING_WINDOW), {QString::fromStdString(folder.path()), change});
    QVERIFY2(window.waitForStarted(30000), qPrintable(window.errorString()));
    while (!window.canReadLine()) QVERIFY2(window.waitForReadyRead(60000), "the window never made its change");
    QCOMPARE(window.readLine(), QByteArray("changed\n"));
    std::this_thread::sleep_for(std::chrono::seconds(1));
    window.kill();  // SIGKILL: nothing the program does at exit runs
    QVERIFY(window.waitForFinished(30000));
    QCOMPARE(window.exitStatus(), QProcess::CrashExit);

    QVERIFY2(cliCheckProblems(folder.path()).isEmpty(), qPrintable(cliCheckProblems(folder.path())));
    WindowHarness again(folder.path());  // the lock of the killed window is taken over without a question
    QVERIFY(again.started);
    QVERIFY(again.script.questions.empty());
    const AppState& s = *again.state;
    QCOMPARE(s.session.currentPupil, kAmy);
    if (change == QLatin1String("choice")) {
        QCOMPARE(s.session.selectionGrid[gridIndexOf(0, 1, 3)], 3);  // the fourth comment
        QCOMPARE(folder.storedRecord(kAmy).selectionCount(0), 1);
    } else if (change == QLatin1String("undone")) {
        QCOMPARE(s.session.selectionGrid[gridIndexOf(0, 1, 3)], 3);  // the first choice stays
        QCOMPARE(s.session.selectionGrid[gridIndexOf(0, 2, 3)], 0);  // the second was taken back
        QCOMPARE(folder.storedRecord(kAmy).selectionCount(0), 1);
    } else if (change == QLatin1String("score")) {
        QCOMPARE(s.session.reportBuffer.testScore(0, 0, 0, 0), 18);  // a score is kept one above, 0 being none
    } else if (change == QLatin1String("note")) {
        QVERIFY(QString::fromStdString(s.session.reportBuffer.notes(0)).startsWith("Reads with a ruler."));
    } else {
        QCOMPARE(s.set.pupilTable[kAmy].reportDates[0], dateValue(2025, 4, 3));
        QCOMPARE(int(s.set.pupilTable[kAmy].reportStages[0]), 3);
    }
    again.window->exitClicked();
}

QTEST_MAIN(SaveAsYouGoTest)
#include "save_as_you_go_test.moc"
