// The safety net in the window: a second window on an open set reads only and
// the batch tool waits for the first to exit; Setup then Restore Backup from
// the menus gives back every byte; a full disc during a backup is said and
// refused; a report never replaces one of the program's own files.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHelpEvent>
#include <QListWidget>
#include <QMenuBar>
#include <QToolTip>

#include "app/clipboard/clipboard.h"
#include "cli_check.h"
#include "menus_fixture.h"
#include "printing_suite.h"
#include "store/file_io.h"
#include "app/safety/restore_backup.h"
#include "store/safety/set_backups.h"
#include "ui/dialogs/restore_dialog.h"
#include "ui/dialogs/setup_dialog.h"
#include "ui/grid/comment_grid.h"

using namespace tallowby;
using namespace tallowby::test;

namespace {

std::string setFiles(const MenuWindow& w) {
    std::string bytes;
    for (const char* name : {"senchild", "senpname", "sentname"}) bytes += readFile(w.file(std::string("SENDATA/") + name));
    return bytes;
}

struct CliResult {
    int status;
    std::string err;
};

CliResult cliImport(const MenuWindow& w) {
    const std::string file = w.file("new.csv");
    std::ofstream(file, std::ios::binary) << "\"Amy\",\"Lee\"\r\n";
    const std::string command = "'" TALLOWBY_APP_DIR "/tallowby-cli' --program-dir '" + w.folder.path() +
                                "' import --class 1 '" + file + "' >/dev/null 2>'" + w.file("err.txt") + "'";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(w.file("err.txt"))};
}

void answerSetup(WindowHarness& h) {
    h.then<ui::SetupDialog>([](ui::SetupDialog& d) {
        d.classList()->setCurrentRow(0);
        d.pupilList()->setCurrentRow(1);
        d.button(0)->click();
    });
}

}  // namespace

class MenusSafetyTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { FaultInjection::reset(); }
    void aSecondWindowReadsOnlyAndTheBatchToolWaitsForTheFirst();
    void theSetIsBackedUpOnceTheWindowShowsItOrReadOnlyWhenItCannotBe();
    void setupThenRestoreTheNewestBackupGivesBackEveryByte();
    void aFullDiscDuringTheBackupBeforeSetupIsSaidAndChangesNothing();
    void aReportNeverReplacesOneOfTheProgramsOwnFiles();
    void cutExitRestoreTheBackupFromBeforeTheCutThenPasteLeavesOneCopy();
    void aSetThatCannotOpenIsRestoredFromTheWindow();
};

void MenusSafetyTest::aSecondWindowReadsOnlyAndTheBatchToolWaitsForTheFirst() {
    MenuWindow first;
    const std::string before = setFiles(first);
    WindowHarness second(first.folder.path(), {true});  // "... open them to read only?" Yes
    QVERIFY(second.started);
    QCOMPARE(second.script.questions.size(), std::size_t(1));
    QVERIFY2(second.script.questions[0].find("are open in Tallowby on the computer") != std::string::npos,
             second.script.questions[0].c_str());
    QCOMPARE(second.window->windowTitle(), QStringLiteral("Tallowby - read only"));
    // Before any click, every changing command is off and says why.
    const QString why = second.window->action(QStringLiteral("headings"))->statusTip();
    QVERIFY2(why.startsWith(QStringLiteral("Not available: these pupil files are open to read only. The pupil "
                                           "files in ")) &&
                 why.contains(QStringLiteral("are open in Tallowby on the computer")),
             qPrintable(why));
    for (const char* changing : {"sup0", "sup1", "restore", "headings", "rsetup", "impmenu", "copypup1", "pastepup"}) {
        const QAction* command = second.window->action(QString::fromLatin1(changing));
        QVERIFY2(!command->isEnabled(), changing);
        QCOMPARE(command->toolTip(), why);
        QCOMPARE(command->statusTip(), why);
    }
    QVERIFY(second.window->action(QStringLiteral("copypup0"))->isEnabled());  // copying only reads
    for (int button : {1, 3, 4, 5, 6, 7, 8}) {
        QVERIFY(!second.window->chooserButton(button)->isEnabled());
        QCOMPARE(second.window->chooserButton(button)->toolTip(), why);
        QCOMPARE(second.window->chooserButton(button)->accessibleDescription(), why);
    }
    QVERIFY(second.window->chooserButton(0)->isEnabled());  // View All
    QCOMPARE(first.h->window->chooserButton(3)->toolTip(), QStringLiteral("Add a new pupil to class list"));
    QCOMPARE(first.h->window->chooserButton(5)->accessibleDescription(), QStringLiteral("Delete pupil details"));
    QVERIFY(first.h->window->action(QStringLiteral("headings"))->statusTip().isEmpty());
    // The pointer resting on "Headings" in the menu bar shows the reason.
    QMenuBar* bar = second.window->menuBar();
    const QPoint at = bar->actionGeometry(second.window->action(QStringLiteral("headings"))).center();
    QHelpEvent hover(QEvent::ToolTip, at, bar->mapToGlobal(at));
    QApplication::sendEvent(bar, &hover);
    QCOMPARE(QToolTip::text(), why);

    // A click in the grid, another pupil, and Exit: nothing is written.
    const int shown = second.dialogsShown;
    second.window->gridCellClicked(0);
    QCOMPARE(second.dialogsShown, shown);
    second.window->comboClick(1, 1);
    second.window->exitClicked();
    QCOMPARE(setFiles(first), before);

    const CliResult refused = cliImport(first);
    QCOMPARE(refused.status, 1);
    QVERIFY2(refused.err.find("are open in Tallowby on the computer") != std::string::npos, refused.err.c_str());
    QCOMPARE(setFiles(first), before);

    first.trigger("senexit");
    const CliResult imported = cliImport(first);
    QCOMPARE(imported.status, 0);
    QVERIFY(setFiles(first) != before);
}

void MenusSafetyTest::theSetIsBackedUpOnceTheWindowShowsItOrReadOnlyWhenItCannotBe() {
    {
        MenuWindow w;
        QCOMPARE(listBackups(w.file("SENDATA")).size(), std::size_t(1));
        QCOMPARE(w.h->window->windowTitle(), QStringLiteral("Tallowby"));
    }
    ProgramFolder folder;
    folder.writeSharedFilesAndSet();
    std::ofstream(folder.file("SENDATA/backups")) << "a file where the backups belong";
    const std::string before = readFile(folder.file("SENDATA/senchild"));
    WindowHarness h(folder.path());
    QVERIFY(h.started);
    QCOMPARE(h.window->windowTitle(), QStringLiteral("Tallowby - read only"));
    const std::string said = lastMessage(h.script);
    QVERIFY2(said.find("could not save a backup") != std::string::npos, said.c_str());
    QVERIFY2(said.find("opened to read only") != std::string::npos, said.c_str());
    QVERIFY(!h.window->action(QStringLiteral("rsetup"))->isEnabled());
    h.window->exitClicked();
    QCOMPARE(readFile(folder.file("SENDATA/senchild")), before);
}

void MenusSafetyTest::setupThenRestoreTheNewestBackupGivesBackEveryByte() {
    MenuWindow w;  // Cal Cole was added after the set was opened and backed up
    const std::string filled = setFiles(w);
    answerSetup(*w.h);
    w.script().answers.push_back(true);  // overwrite the files
    w.trigger("sup0");
    QCOMPARE(w.s().set.maxPupilIndex, 39);
    QVERIFY(setFiles(w) != filled);

    w.h->then<ui::RestoreDialog>([](ui::RestoreDialog& d) {
        QCOMPARE(d.windowTitle(), QStringLiteral("Restore Backup"));
        QVERIFY(d.list()->count() >= 1);
        QVERIFY2(d.list()->item(0)->text().endsWith(QStringLiteral("4 pupils")), qPrintable(d.list()->item(0)->text()));
        QCOMPARE(d.list()->currentRow(), 0);
        d.button(0)->click();
    });
    w.script().answers.push_back(true);  // restore it
    w.trigger("restore");
    QVERIFY(w.h->fatalMessages.empty());
    QVERIFY(setFiles(w) == filled);
    QCOMPARE(w.s().set.maxPupilIndex, 19);
    QCOMPARE(w.h->window->chooser(1)->count(), 3);  // Oak: Adams, Brown, Cole
}

void MenusSafetyTest::aFullDiscDuringTheBackupBeforeSetupIsSaidAndChangesNothing() {
    MenuWindow w;
    const std::string before = setFiles(w);
    answerSetup(*w.h);
    w.script().answers.push_back(true);
    FaultInjection::failNthWrite(2);  // the pupil on screen is saved, then the backup finds the disc full
    w.trigger("sup0");
    FaultInjection::reset();
    QVERIFY(w.h->fatalMessages.empty());
    QVERIFY(!w.script().messages.empty());
    const auto& said = w.script().messages.back();
    QVERIFY2(said.text.find("could not save a backup") != std::string::npos, said.text.c_str());
    QVERIFY2(said.text.find("Nothing has been changed.") != std::string::npos, said.text.c_str());
    QCOMPARE(setFiles(w), before);
    QCOMPARE(w.s().set.maxPupilIndex, 19);  // the set on screen is the one it was
}

// A pupil entry naming a class beyond the class table stops the set from
// opening; the window offers a backup in its place, and the teacher restores
// the one listed, as she would with the mouse.
void MenusSafetyTest::aSetThatCannotOpenIsRestoredFromTheWindow() {
    ProgramFolder folder;
    folder.writeSharedFilesAndSet();
    const std::string data = folder.file("SENDATA");
    makeBackup({data, data + "/senchild", data + "/senpname", data + "/sentname", data + "/headname",
                data + "/testname"},
               std::time(nullptr) - 3600, false);
    std::string filled;
    for (const char* name : {"senchild", "senpname", "sentname"}) filled += readFile(data + "/" + name);
    std::string table = readFile(data + "/senpname");
    table[1 * 119 + 43] = static_cast<char>(200);  // Amy Adams in class 201
    std::ofstream(data + "/senpname", std::ios::binary | std::ios::trunc) << table;

    // Restore a backup? Yes. The list: the damaged set as the window found it, then the one before. Replace? Yes.
    WindowHarness h(folder.path(), {true, true}, [](WindowHarness& h) {
        h.then<ui::RestoreDialog>([](ui::RestoreDialog& d) {
            QCOMPARE(d.list()->count(), 2);
            QTest::mouseClick(d.list()->viewport(), Qt::LeftButton, {},
                              d.list()->visualItemRect(d.list()->item(1)).center());
            QCOMPARE(d.list()->currentRow(), 1);
            QTest::mouseClick(d.button(0), Qt::LeftButton);
        });
    });
    QVERIFY2(h.fatalMessages.empty(), h.fatalMessages.empty() ? "" : h.fatalMessages.front().c_str());
    QVERIFY(h.started);
    QCOMPARE(h.script.questions.size(), std::size_t(2));
    QVERIFY2(h.script.questions[0].find("Damaged record: pupil slot 1 names class 201") != std::string::npos,
             h.script.questions[0].c_str());
    QVERIFY(h.script.questions[0].ends_with("These pupil files cannot be opened. Do you want to restore one of their backups?"));
    std::string now;
    for (const char* name : {"senchild", "senpname", "sentname"}) now += readFile(data + "/" + name);
    QVERIFY(now == filled);
    QCOMPARE(h.window->chooser(1)->count(), 2);  // Oak: Adams, Brown
}

void MenusSafetyTest::aReportNeverReplacesOneOfTheProgramsOwnFiles() {
    MenuWindow w;
    const std::string before = setFiles(w);
    const std::string headings = readFile(w.file("SENDATA/headname"));
    w.trigger("rtype0");
    w.script().fileNames.push_back(w.file("MailMerge/../SENDATA/senpname"));
    w.trigger("pone0");
    QVERIFY2(w.script().messages.back().text.find("is one of Tallowby's own files") != std::string::npos,
             w.script().messages.back().text.c_str());
    w.trigger("rtype4");  // PDF File
    w.script().fileNames.push_back(w.file("SENDATA/headname"));
    w.trigger("pone0");
    QVERIFY2(w.script().messages.back().text.find("is one of Tallowby's own files") != std::string::npos,
             w.script().messages.back().text.c_str());
    QCOMPARE(setFiles(w), before);
    QCOMPARE(readFile(w.file("SENDATA/headname")), headings);
    QVERIFY(w.h->fatalMessages.empty());
}

void MenusSafetyTest::cutExitRestoreTheBackupFromBeforeTheCutThenPasteLeavesOneCopy() {
    const auto coles = [](const AppState& s) {
        int found = 0;
        for (const PupilEntry& p : s.set.pupilTable) found += p.inUse != 0 && p.surname.trimmed() == "Cole";
        return found;
    };
    std::string folder;
    {
        MenuWindow w;  // Oak: Adams, Brown, Cole
        folder = w.folder.path();
        w.pickPupils({{"Cole Cal"}});
        w.trigger("copypup1");
        QCOMPARE(coles(w.s()), 0);
        w.script().answers.push_back(true);  // exit with a cut pupil on the clipboard
        w.trigger("senexit");

        WindowHarness again(folder);
        QVERIFY(again.window->action(QStringLiteral("pastepup"))->isEnabled());  // the clipboard outlives the run
        again.then<ui::RestoreDialog>([](ui::RestoreDialog& d) {
            // The newest backup with Cal Cole: the one made just before the cut.
            const auto withCole = d.list()->findItems(QStringLiteral("4 pupils"), Qt::MatchEndsWith);
            QVERIFY(!withCole.isEmpty());
            d.list()->setCurrentItem(withCole.first());
            d.button(0)->click();
        });
        again.script.answers.push_back(true);  // restore it
        again.window->action(QStringLiteral("restore"))->trigger();
        QVERIFY(again.fatalMessages.empty());
        QCOMPARE(coles(*again.state), 1);
        const std::string said = lastMessage(again.script);
        QVERIFY2(said.starts_with("The pupil files have been restored from the backup of "), said.c_str());
        QVERIFY2(said.find("2 classes and 4 pupils.") != std::string::npos, said.c_str());
        QVERIFY2(said.find(kCutPupilsBackWords) != std::string::npos, said.c_str());
        QVERIFY(!again.window->action(QStringLiteral("pastepup"))->isEnabled());

        again.script.answers.push_back(true);  // even pasted some other way, the clipboard is empty
        pastePupils(*again.state);
        QCOMPARE(coles(*again.state), 1);
        QCOMPARE(again.window->chooser(1)->count(), 3);  // Oak: Adams, Brown, Cole
        again.window->exitClicked();
        QVERIFY2(cliCheckProblems(folder).isEmpty(), qPrintable(cliCheckProblems(folder)));
    }
}

static const bool registered = registerPrintingSuite<MenusSafetyTest>();
#include "menus_safety_test.moc"