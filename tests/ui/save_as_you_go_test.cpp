// Save as you go, with a real process killed: a window makes one change to
// the pupil on screen (a choice, a score, a note, the report's details) and
// is killed one second later; after a restart the change is there, and the
// batch tool's check passes on the set. The five windows run side by side,
// each over its own folder and each killed one second after its own change,
// so that the waits overlap.
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <chrono>
#include <map>
#include <memory>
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

const char* const kChanges[] = {"choice", "score", "note", "details", "undone"};

// One window of the changing_window program, from its start to its kill.
struct KilledWindow {
    ProgramFolder folder;
    QProcess process;
    QElapsedTimer sinceChange;  // started when the window says it made its change
    bool killed = false;
};

}  // namespace

class SaveAsYouGoTest : public QObject {
    Q_OBJECT

    std::map<QString, std::unique_ptr<KilledWindow>> windows;

private slots:
    void initTestCase();
    void eachKindOfChangeSurvivesAKillOneSecondLater_data();
    void eachKindOfChangeSurvivesAKillOneSecondLater();
};

void SaveAsYouGoTest::initTestCase() {
    for (const char* change : kChanges) {
        auto w = std::make_unique<KilledWindow>();
        w->folder.writeSharedFilesAndSet();
        w->folder.writeCommentFile(0, 3);
        w->process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        w->process.start(QStringLiteral(CHANGING_WINDOW), {QString::fromStdString(w->folder.path()), change});
        QVERIFY2(w->process.waitForStarted(30000), qPrintable(w->process.errorString()));
        windows[QString::fromLatin1(change)] = std::move(w);
    }
    QElapsedTimer waited;
    waited.start();
    for (bool running = true; running;) {
        running = false;
        for (auto& [change, w] : windows) {
            if (w->killed) continue;
            running = true;
            if (!w->sinceChange.isValid()) {
                if (!w->process.canReadLine()) w->process.waitForReadyRead(5);
                if (w->process.canReadLine()) {
                    QCOMPARE(w->process.readLine(), QByteArray("changed\n"));
                    w->sinceChange.start();
                } else {
                    QVERIFY2(w->process.state() == QProcess::Running && waited.elapsed() < 120000,
                             qPrintable("the window never made its change: " + change));
                }
            } else if (w->sinceChange.elapsed() >= 1000) {
                w->process.kill();  // SIGKILL: nothing the program does at exit runs
                QVERIFY(w->process.waitForFinished(30000));
                QCOMPARE(w->process.exitStatus(), QProcess::CrashExit);
                w->killed = true;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void SaveAsYouGoTest::eachKindOfChangeSurvivesAKillOneSecondLater_data() {
    QTest::addColumn<QString>("change");
    for (const char* change : kChanges) QTest::newRow(change) << QString::fromLatin1(change);
}

void SaveAsYouGoTest::eachKindOfChangeSurvivesAKillOneSecondLater() {
    QFETCH(QString, change);
    QVERIFY(windows.count(change) && windows.at(change)->killed);
    const ProgramFolder& folder = windows.at(change)->folder;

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
