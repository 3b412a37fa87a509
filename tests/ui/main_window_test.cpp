// The main window driven offscreen over real program folders.
#include <QAbstractItemView>
#include <algorithm>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringDecoder>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <filesystem>

#include "app/report_buffer.h"
#include "app/safety/set_guard.h"
#include "app/shared_routines.h"
#include "app/startup/comment_bank_files.h"
#include "cli_check.h"
#include "keyboard_support.h"
#include "comments/comment_files.h"
#include "program_folder.h"
#include "store/file_io.h"
#include "store/stored_text.h"
#include "store/safety/set_backups.h"
#include "ui/dialogs/comments/link_dialog.h"
#include "ui/dialogs/comments/selection_dialog.h"
#include "ui/dialogs/comments/sentence_edit_dialog.h"
#include "ui/dialogs/comments/test_name_dialog.h"
#include "ui/grid/cell_strip.h"
#include "ui/grid/comment_grid.h"
#include "ui/grid/grid_cell.h"
#include "ui/grid/grid_keyboard.h"
#include "ui/grid/picture_strips.h"
#include "ui/start_window.h"
#include "ui/text_codec.h"
#include "window_harness.h"

using namespace tallowby;
using namespace tallowby::test;
using tallowby::ui::LinkDialogView;
using tallowby::ui::PictureStrips;
using tallowby::ui::SelectionDialogView;

namespace {

// Cells are numbered item by item, kSections to an item, so a cell's number is item * kSections +
// section; with six sections, section 2 of item 3 is cell 3 * 6 + 2 = 20, and the 180 cells of the
// grid run to item 29.
int cellNumber(int section, int item) { return item * kSections + section; }

// The picture a grid cell shows, as its cell number in the plain strip.
int shownStripCell(const ui::MainWindow& w, int cell) {
    // The match is by address, not by pixels: the grid hands out pointers into the shared picture
    // strips, so a cell counts as showing strip cell n only if it points at that very pixmap of
    // the Plain strip, and a picture from any other strip gives -1.
    const QPixmap* picture = w.grid()->cellPicture(cell);
    for (int n = 0; n < PictureStrips::kCells; ++n)
        if (picture == &ui::pictureStrips().cell(PictureStrips::Plain, n)) return n;
    return -1;
}

// Collects the combo box's item texts in their order, giving an empty list for an empty box, so
// whole lists can be compared in one QCOMPARE.
QStringList entries(const QComboBox* combo) {
    QStringList list;
    for (int i = 0; i < combo->count(); ++i) list << combo->itemText(i);
    return list;
}

// The test panel's label showing text, and the score box standing just right
// (or left) of it on the same row.
QLabel* panelLabel(const SelectionDialogView& d, const QString& text) {
    // Searches every QLabel under the test panel, however deeply nested, and returns the first
    // whose text matches exactly, or nullptr when none does.
    for (QLabel* label : d.testPanel()->findChildren<QLabel*>())
        if (label->text() == text) return label;
    return nullptr;
}

// Among the six score boxes, picks the one on the label's row with the smallest positive gap on
// the asked side, or nullptr; geometry() is in parent coordinates, so the comparison means
// something only for a label and boxes laid out in the same parent.
QLineEdit* nearestBox(const SelectionDialogView& d, const QLabel* label, bool rightOf) {
    QLineEdit* nearest = nullptr;
    int distance = 0;
    // Six boxes, not five: the five labelled scores use boxes 0 to 4, and box 5 is the second box
    // of the age, which the age tests reach through this search.
    for (int k = 0; k < 6; ++k) {
        QLineEdit* box = d.scoreBox(k);
        const QRect at = box->geometry();
        // The box's own horizontal centre is used with the label's vertical centre, so only the
        // vertical span decides whether the box lies on the label's row.
        if (!at.contains(at.center().x(), label->geometry().center().y())) continue;  // another row
        // The gap runs between the facing edges: for a box to the right, its left edge minus the
        // label's right edge; for a box to the left, the label's left edge minus the box's right
        // edge.
        const int gap = rightOf ? at.left() - label->geometry().right() : label->geometry().left() - at.right();
        // A gap of zero or less means the box touches or overlaps the label, or lies on the other
        // side, so it is skipped; the first box with a positive gap is taken and only a smaller
        // gap replaces it.
        if (gap > 0 && (!nearest || gap < distance)) {
            nearest = box;
            distance = gap;
        }
    }
    return nearest;
}

// Runs the command-line tool on the folder for one pupil slot and report 1, and returns what it
// printed, so a test can check that stored data reaches a report without going through the window.
QString cliReport(const std::string& programFolder, int slot) {
    return runCliOn(programFolder, {"report", "--pupil", QString::number(slot), "--report", "1", "--to", "lines"}).said;
}

}  // namespace

// Each test starts the window over a fresh program folder on disk through WindowHarness, which
// collects fatal messages, quits, shown dialogs and answers taken from its script, and hands each
// modal dialog to the handler queued with then<T>.
class MainWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolder> folder;
    // When true, cleanup checks the set the test leaves behind; tests that remove or move files
    // set it to false first, since their folder would fail that check by design.
    bool wholeSet = true;  // false where a test takes files away on purpose

    // Writes the shared files and a complete set, plus a comment file for subject 0, item 3, the
    // only item whose cells are bordered and whose status texts read "X text s0 c… i3 a…" in the
    // tests below.
    void makeFullFolder() {
        folder = std::make_unique<ProgramFolder>();
        folder->writeSharedFilesAndSet();
        folder->writeCommentFile(0, 3);
    }

private slots:
    // Runs before every test: each test gets its own folder, and wholeSet is set back to true
    // because a previous test may have cleared it.
    void init() {
        makeFullFolder();
        wholeSet = true;
    }
    // Runs after every test, even one that failed part-way, so the reset and the check below
    // happen whatever the test did.
    void cleanup() {
        // Clears any write failure a test asked for, so it cannot strike the next test.
        FaultInjection::reset();
        // Every set the window wrote passes the batch tool's check.
        if (wholeSet) {
            // Any set written by the window must pass the same check the batch tool makes; the
            // problems it finds are printed as the failure message.
            const QString problems = setProblemsAfterTheWindows(folder->path());
            QVERIFY2(problems.isEmpty(), qPrintable(problems));
        }
    }

    // Each chooser must size itself exactly as a plain QComboBox with the same font, minimum
    // contents length and size policy would, for both the size hint and the minimum size hint.
    void choosersAreSizedAsQtSizesAComboBoxByCharactersAndOpenOnTheirLines() {
        WindowHarness h(folder->path());
        QVERIFY(h.started);
        for (int index = 0; index < 3; ++index) {
            ui::ChooserBox* chooser = h.window->chooser(index);
            QComboBox sizedByQt;
            sizedByQt.setFont(chooser->font());
            sizedByQt.setMinimumContentsLength(chooser->minimumContentsLength());
            sizedByQt.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            QCOMPARE(chooser->sizeHint(), sizedByQt.sizeHint());
            QCOMPARE(chooser->minimumSizeHint(), sizedByQt.minimumSizeHint());
        }
        // Opening the pupil chooser's popup must show both pupils of the first class on their own
        // lines, Brown Tom second.
        ui::ChooserBox* pupils = h.window->chooser(1);
        pupils->showPopup();
        QCOMPARE(pupils->view()->model()->rowCount(), 2);
        QCOMPARE(pupils->view()->model()->index(1, 0).data().toString(), QStringLiteral("Brown Tom"));
        pupils->hidePopup();
    }

    void startsWithTheSetInItsChoosers() {
        WindowHarness h(folder->path());
        QVERIFY(h.started);
        ui::MainWindow& w = *h.window;
        QCOMPARE(w.windowTitle(), QStringLiteral("Tallowby"));
        // Ten classes in the first chooser, and the first class chosen at start.
        QCOMPARE(w.chooser(0)->count(), 10);
        QCOMPARE(w.chooser(0)->itemText(0), QStringLiteral("Class  1: Oak") + QString(21, ' '));
        QCOMPARE(w.chooser(0)->currentIndex(), 0);
        QCOMPARE(entries(w.chooser(1)), (QStringList{"Adams Amy", "Brown Tom"}));
        // The pupil chooser is sorted by name while the session keeps the record slot: Adams Amy,
        // at chooser index 0, is slot 1, and Brown Tom, at index 1, is slot 0.
        QCOMPARE(h.state->session.currentPupil, 1);
        QCOMPARE(w.chooser(2)->count(), 8);
        QCOMPARE(w.chooser(2)->itemText(3), QStringLiteral("Report:  4: "));
        QVERIFY(w.grid()->isVisibleTo(&w));
        QVERIFY(!w.banner()->isVisibleTo(&w));
        QCOMPARE(w.subjectButton(0)->heading(), QStringLiteral("Reading"));
        QVERIFY(w.subjectButton(0)->text().startsWith(QLatin1Char('R')));  // as much as fits
        // In a button's text a single & marks the shortcut letter, so the subject heading D&T is
        // stored as D&&T to show a literal ampersand; the tool tip takes the heading as it is.
        QCOMPARE(w.subjectButton(14)->text(), QStringLiteral("D&&T"));  // shows "D&T"
        QCOMPARE(w.subjectButton(14)->toolTip(), QStringLiteral("D&T"));
        QCOMPARE(w.chooserButton(6)->toolTip(), QStringLiteral("Select data displayed in pupil list"));
        QCOMPARE(w.grid()->testFrame(0)->title(), QStringLiteral("Test Results"));
        QCOMPARE(w.grid()->testFrame(2)->title(), QStringLiteral("Difficulties"));
        // Item 3 of subject 0 has a comment file: its six cells have a border.
        QVERIFY(w.grid()->cellBordered(cellNumber(5, 3)));
        // Item 4 has no comment file, so its cells get no border.
        QVERIFY(!w.grid()->cellBordered(cellNumber(5, 4)));
        // Menu actions are looked up by object name; the paste action stays disabled at start.
        QVERIFY(w.action("rtype0")->isChecked());
        QVERIFY(!w.action("pastepup")->isEnabled());
    }

    // Class changes refill the pupil list and move the current pupil to the class's first slot; an
    // empty class leaves both lower choosers empty.
    void choosingClassPupilAndReportFollowsTheLists() {
        WindowHarness h(folder->path());
        ui::MainWindow& w = *h.window;
        w.comboClick(0, 1);
        QCOMPARE(entries(w.chooser(1)), QStringList{"Young Zoe"});
        QCOMPARE(h.state->session.currentPupil, 2);
        // With no pupils there is no report, so currentReport is -1 and a click on the grid opens
        // no dialog.
        w.comboClick(0, 2);  // a class without pupils
        QCOMPARE(w.chooser(1)->count(), 0);
        QCOMPARE(w.chooser(2)->count(), 0);
        QCOMPARE(h.state->session.currentReport, -1);
        w.gridCellClicked(cellNumber(1, 1));
        QCOMPARE(h.dialogsShown, 0);

        // Back in the first class, chooser index 1 is Brown Tom, record slot 0, as the sort by
        // name gives.
        w.comboClick(0, 0);
        w.comboClick(1, 1);
        QCOMPARE(h.state->session.currentPupil, 0);
        QCOMPARE(w.chooser(1)->currentIndex(), 1);
        // A report chosen by index 5 becomes currentReport 5, and the chooser keeps that index.
        w.comboClick(2, 5);
        QCOMPARE(h.state->session.currentReport, 5);
        QCOMPARE(w.chooser(2)->currentIndex(), 5);
        QVERIFY(h.fatalMessages.empty());
    }

    // With only the test names and headings written there are no pupil files, so the window shows
    // the banner instead of the grid and leaves only four menus usable.
    void withoutPupilFilesOnlyTheBannerAndFourMenus() {
        wholeSet = false;
        folder = std::make_unique<ProgramFolder>();
        folder->writeTestNames();
        folder->writeHeadings();
        WindowHarness h(folder->path());
        QVERIFY(h.started);
        ui::MainWindow& w = *h.window;
        QVERIFY(w.banner()->isVisibleTo(&w));
        QCOMPARE(w.banner()->findChild<QLabel*>("Label1")->text(),
                 QStringLiteral("No pupil data files found in Tallowby's folder. Please Click on Setup to create "
                                "files for Tallowby to use."));
        // The grid, status strip, second chooser frame and subject buttons must all be hidden
        // under the banner.
        const QWidget* hiddenParts[] = {w.grid(), w.statusStrip(), w.chooserFrame(1), w.subjectButton(0)};
        for (const QWidget* hidden : hiddenParts)
            QVERIFY(!hidden->isVisibleTo(&w));
        // QVERIFY2 takes the action name as its message, so a failure says which action was
        // wrongly enabled.
        for (const char* name : {"pmenu", "copypup0", "copypup1", "pastepup", "expmenu", "impmenu"})
            QVERIFY2(!w.action(name)->isEnabled(), name);
        for (const char* name : {"msup", "headings", "loadmenu", "senexit"}) QVERIFY2(w.action(name)->isEnabled(), name);
    }

    // The window has the program's icon, says at its foot where the data is,
    // and Load, "Data Folder..." remembers a folder chosen for the next start.
    void showsItsIconWhereTheDataIsAndRemembersAChosenFolder() {
        // The label at the window's foot names the folder the harness started from, after "Data:
        // ".
        WindowHarness h(folder->path());
        QVERIFY(h.started);
        ui::MainWindow& w = *h.window;
        QVERIFY(!w.windowIcon().isNull());
        const QLabel* data = w.findChild<QLabel*>("dataFolder");
        QVERIFY(data && data->isVisibleTo(&w));
        QCOMPARE(data->text(), QStringLiteral("Data: ") + QString::fromStdString(folder->path()));

        // The scripted interface answers the folder question with this path; triggering the action
        // takes it from the queue.
        h.script.folders.push_back("/srv/school/tallowby");
        w.action("datafolder")->trigger();
        QCOMPARE(QString::fromStdString(h.script.messages.back().text),
                 QStringLiteral("Tallowby will use the data in /srv/school/tallowby from its next start."));
        // The chosen folder is written to the file data-folder in the program folder, with a
        // trailing newline, and only the message says it applies from the next start.
        QFile remembered(QString::fromStdString(folder->path() + "/data-folder"));
        QVERIFY(remembered.open(QIODevice::ReadOnly));
        QCOMPARE(remembered.readAll(), QByteArray("/srv/school/tallowby\n"));
    }

    // The first start as a teacher meets it: no pupil files yet, so the banner
    // offers the demonstration pupils, and a click opens them; F1 shows the
    // user guide, Help, Keyboard its keyboard table.
    void theFirstStartOffersTheDemonstrationPupilsAndHelp() {
        // The whole set is written and then the three pupil files are moved under
        // examples/SENDATA, so the data folder has no pupil files while the demonstration copy
        // exists.
        wholeSet = false;
        folder = std::make_unique<ProgramFolder>();
        folder->writeSharedFilesAndSet();
        std::filesystem::create_directories(folder->file("examples/SENDATA"));
        for (const char* name : {"senchild", "senpname", "sentname"})
            std::filesystem::rename(folder->file(std::string("SENDATA/") + name), folder->file(std::string("examples/SENDATA/") + name));
        WindowHarness h(folder->path());
        QVERIFY(h.started);
        ui::MainWindow& w = *h.window;
        w.show();
        // The window is shown and activated first, since the mouse click and the F1 key below go
        // to the active window.
        QVERIFY(activate(&w));
        auto* demonstration = w.banner()->findChild<QPushButton*>(QStringLiteral("openDemonstration"));
        QVERIFY(demonstration && demonstration->isVisibleTo(&w));
        QTest::mouseClick(demonstration, Qt::LeftButton);
        // After the click the banner is gone, the grid is shown, and the set's class table path
        // points into the examples folder.
        QVERIFY(!w.banner()->isVisibleTo(&w));
        QVERIFY(w.grid()->isVisibleTo(&w));
        QVERIFY(h.state->set.classTablePath.find("examples/SENDATA") != std::string::npos);
        QVERIFY(h.fatalMessages.empty());

        QString guide;
        // The handler is queued before the key press: it runs on the next dialog shown and keeps
        // the guide's plain text for the checks after the dialog returns.
        h.then<QDialog>([&guide](QDialog& d) { guide = d.findChild<QTextBrowser*>(QStringLiteral("guideText"))->toPlainText(); });
        QVERIFY(activate(&w));
        press(Qt::Key_F1);
        QVERIFY(guide.contains(QStringLiteral("Backups and restore")));
        QVERIFY(guide.contains(QStringLiteral("Find a Sentence")));
        // A second handler for the next dialog, which the keyboard help action opens; its text
        // must be the keyboard table alone, without the guide's chapters.
        h.then<QDialog>([&guide](QDialog& d) { guide = d.findChild<QTextBrowser*>(QStringLiteral("guideText"))->toPlainText(); });
        w.action(QStringLiteral("helpKeys"))->trigger();
        QVERIFY(guide.startsWith(QStringLiteral("Keyboard")));
        QVERIFY(guide.contains(QStringLiteral("Ctrl+F")));
        QVERIFY(!guide.contains(QStringLiteral("Backups and restore")));
    }

    // For each of the two files, a fresh full folder loses just that file; the start must fail
    // with exactly one fatal message naming it.
    void missingFilesEndTheProgramWithTheirMessage() {
        wholeSet = false;
        for (const char* missing : {"SENDATA/testname", "SENDATA/headname"}) {
            makeFullFolder();
            QFile::remove(QString::fromStdString(folder->file(missing)));
            WindowHarness h(folder->path());
            QVERIFY(!h.started);
            QCOMPARE(h.fatalMessages, std::vector<std::string>{missingFileMessage(folder->file(missing))});
        }
    }

    // Hovering a cell fills the status labels: subject heading, section heading, and the cell's
    // column followed by its comment text; item 3 is column 4, so its difficulties cell reads "4:
    // X text s0 c2 i3 a0".
    void pointingDescribesTheCellAndSubjectButtonsMove() {
        WindowHarness h(folder->path());
        ui::MainWindow& w = *h.window;
        w.gridCellHovered(cellNumber(2, 3));
        QCOMPARE(w.statusLabel(0)->text().trimmed(), QStringLiteral("Reading"));
        QCOMPARE(w.statusLabel(1)->text().trimmed(), QStringLiteral("Difficulties"));
        QCOMPARE(w.statusLabel(2)->text(), QStringLiteral("4: X text s0 c2 i3 a0"));
        // Item 27 lies among the test items, so the section label reads "Test Results", compared
        // without trimming.
        w.gridCellHovered(cellNumber(0, 27));
        QCOMPARE(w.statusLabel(1)->text(), QStringLiteral("Test Results"));

        // A subject button makes that subject current and checked, and redraws the grid; subject 3
        // has no comment file, so item 3 loses its border.
        w.subjectButtonClicked(3);
        QCOMPARE(h.state->session.currentSubject, 3);
        QVERIFY(w.subjectButton(3)->isChecked());
        QCOMPARE(w.statusLabel(0)->text().trimmed(), QStringLiteral("Spelling"));
        QCOMPARE(w.statusLabel(2)->text(), QStringLiteral("1: "));
        QVERIFY(!w.grid()->cellBordered(cellNumber(0, 3)));
    }

    void theMouseOnTheGridPointsAtAndClicksTheCellUnderIt() {
        WindowHarness h(folder->path());
        ui::MainWindow& w = *h.window;
        w.show();
        // The window must be exposed before mouse events, so the cell rectangles are laid out and
        // events reach the right strip.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The centre of a cell's rectangle, which the hover checks use in the grid's coordinates.
        const auto at = [&](int cell) { return w.grid()->cellRect(cell).center(); };
        QStringList opened;
        // Each call queues one handler that records the title of the next selection dialog, so
        // each click must be preceded by a call.
        const auto expectDialog = [&] {
            h.then<SelectionDialogView>([&](SelectionDialogView& d) { opened << d.windowTitle(); });
        };

        QTest::mouseMove(w.grid(), at(cellNumber(2, 3)));
        QCOMPARE(w.statusLabel(1)->text().trimmed(), QStringLiteral("Difficulties"));
        QCOMPARE(w.statusLabel(2)->text(), QStringLiteral("4: X text s0 c2 i3 a0"));
        QTest::mouseMove(w.grid(), at(cellNumber(0, 27)));
        QCOMPARE(w.statusLabel(1)->text(), QStringLiteral("Test Results"));

        // Either button clicks; the keyboard's cell follows the click.
        const int progress = cellNumber(1, 3);
        ui::CellStrip* row = w.grid()->stripOf(progress);
        // The click is made on the strip that holds the cell, at the cell's centre in that strip's
        // coordinates; both buttons must open the dialog and move the keyboard focus cell to the
        // clicked cell.
        for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
            expectDialog();
            QTest::mouseClick(row, button, {}, row->cellRect(progress).center());
            QCOMPARE(opened.size(), button == Qt::LeftButton ? 1 : 2);
            QCOMPARE(opened.last(), QStringLiteral("Select Comment from: Reading - Progress - Column 4"));
            QCOMPARE(w.gridKeyboard()->focusCell(), progress);
        }

        // A button let go over another cell than it went down on clicks nothing.
        ui::CellStrip* strip = w.grid()->stripOf(cellNumber(0, 0));
        // Pressed on one cell and released on the next, the click opens no dialog, so the count of
        // opened dialogs stays at 2.
        QTest::mousePress(strip, Qt::LeftButton, {}, strip->cellRect(cellNumber(0, 0)).center());
        QTest::mouseRelease(strip, Qt::LeftButton, {}, strip->cellRect(cellNumber(0, 1)).center());
        QCOMPARE(opened.size(), 2);
        QVERIFY(h.fatalMessages.empty());
    }

    // The first harness chooses, saves on close and is destroyed at the end of the block; the
    // second starts over the same files, so what it shows came from disk.
    void choiceShowsAsBricksAndSurvivesPupilChangeRestartAndReachesTheReport() {
        const int cell = cellNumber(1, 3);
        {
            WindowHarness h(folder->path());
            ui::MainWindow& w = *h.window;
            h.then<SelectionDialogView>([](SelectionDialogView& d) {
                QCOMPARE(d.windowTitle(), QStringLiteral("Select Comment from: Reading - Progress - Column 4"));
                QVERIFY(d.testPanel()->isHidden());
                QCOMPARE(d.textBox(2)->toPlainText(), QStringLiteral("X text s0 c1 i3 a2"));
                // Brick 3 in section 1 shows strip cell 3 * 6 + 1 = 19, the same number checked
                // after the pupil changes and after the restart.
                d.brickClicked(3);
            });
            w.gridCellClicked(cell);
            QVERIFY(h.actions.empty());
            QCOMPARE(shownStripCell(w, cell), 3 * 6 + 1);
            QCOMPARE(w.statusLabel(2)->text(), QStringLiteral("4: X text s0 c1 i3 a2"));

            w.comboClick(1, 1);  // Tom Brown
            // Tom Brown has no choice there, so the cell shows strip cell 1, the first picture of
            // section 1.
            QCOMPARE(shownStripCell(w, cell), 1);
            w.comboClick(1, 0);  // back to Amy Adams
            QCOMPARE(shownStripCell(w, cell), 3 * 6 + 1);
            // Closing saves the current pupil and calls the quit handler once.
            w.close();  // saves the pupil
            QCOMPARE(h.quits, 1);
            QVERIFY(h.fatalMessages.empty());
        }
        WindowHarness again(folder->path());
        // The restart comes back to pupil slot 1, Amy Adams, with her choice still shown.
        QCOMPARE(again.state->session.currentPupil, 1);
        QCOMPARE(shownStripCell(*again.window, cell), 3 * 6 + 1);
        again.window->exitClicked();
        QCOMPARE(again.quits, 1);

        // The command-line report must contain the chosen text, read from the stored files and not
        // from the window.
        QVERIFY2(cliReport(folder->path(), 1).contains(QStringLiteral("text s0 c1 i3 a2")),
                 qPrintable(cliReport(folder->path(), 1)));
    }

    void editedCommentRewritesTheCommentFile() {
        WindowHarness h(folder->path());
        // The one yes answer is taken by the question about changing the comment for every pupil;
        // exactly one question must have been asked.
        h.script.answers = {true};  // yes, change it for every pupil
        h.then<SelectionDialogView>([&h](SelectionDialogView& d) {
            // Queued inside the selection dialog's handler, so it applies to the edit dialog that
            // the edit button opens from there.
            h.then<ui::SentenceEditDialog>([](ui::SentenceEditDialog& e) {
                QCOMPARE(e.textBox()->toPlainText(), QStringLiteral("X text s0 c2 i3 a4"));
                e.textBox()->setPlainText(QStringLiteral("  X counts\nto ten.  "));
                e.okButton()->click();
            });
            d.editButton(4)->click();
            // The edited text comes back with its ends trimmed and its line break turned into a
            // space.
            QCOMPARE(d.textBox(4)->toPlainText(), QStringLiteral("X counts to ten."));
            d.nameOrOkClicked(1);
        });
        h.window->gridCellClicked(cellNumber(2, 3));
        QCOMPARE(h.script.questions.size(), std::size_t(1));

        // The comment file for item 3 of subject 0; its lines end with carriage return and line
        // feed, so splitting on line feeds leaves "\r" on each line.
        QFile file(QString::fromStdString(commentFileName(*h.state, 3, 0)));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        // Alternative 5 of section c is pair 4 * 6 + 2 = 26: label and text on lines 53 and 54.
        QCOMPARE(lines.at(52), QByteArray("5c\r"));
        QCOMPARE(lines.at(53), QByteArray("X counts to ten.\r"));
        // An edit made for every pupil rewrites the comment file without marking the comment bank
        // changed.
        QCOMPARE(h.state->bankChanged, false);
    }

    // No handler is queued, so the dialog closes without a choice; nothing is changed, so no
    // comment file may appear for item 8.
    void openingAndClosingWithoutAlterationsWritesNothing() {
        WindowHarness h(folder->path());
        h.window->gridCellClicked(cellNumber(1, 8));  // closed with the close box
        QCOMPARE(h.dialogsShown, 1);
        QVERIFY(!QFile::exists(QString::fromStdString(commentFileName(*h.state, 8, 0))));
    }

    // Item 26 is the second test, index 1: its panel shows the test's name and offers nine ranges.
    void testCellShowsItsPanelAndRenamesTheTest() {
        WindowHarness h(folder->path());
        h.then<SelectionDialogView>([&h](SelectionDialogView& d) {
            QVERIFY(!d.testPanel()->isHidden());
            QCOMPARE(d.testPanel()->title(), QStringLiteral("Please enter scores/details for Reading Test  2: Test 2"));
            QCOMPARE(d.rangeList()->count(), 9);
            // The yes answer is queued inside the handler, just before renaming, for the question
            // whether to rename the test for every pupil.
            h.script.answers = {true};  // yes, rename it for every pupil
            h.then<ui::TestNameDialog>([](ui::TestNameDialog& t) {
                QCOMPARE(t.nameBox()->text(), QStringLiteral("Test 2"));
                t.nameBox()->setText(QStringLiteral("Salford Reading"));
                t.okClicked();
            });
            d.nameOrOkClicked(0);
            QCOMPARE(d.testPanel()->title(),
                     QStringLiteral("Please enter scores/details for Reading Test  2: Salford Reading"));
            d.scoreBox(0)->setText(QStringLiteral("97"));
            d.rangeList()->setCurrentIndex(4);
            d.nameOrOkClicked(1);
        });
        h.window->gridCellClicked(cellNumber(0, 26));
        QVERIFY(h.fatalMessages.empty());
        // Each score is stored one above the typed value: 97 reads back as 98; the range's list
        // index 4 is stored as it is, in score 6.
        QCOMPARE(h.state->session.reportBuffer.testScore(0, 0, 1, 0), 98);
        QCOMPARE(h.state->session.reportBuffer.testScore(0, 0, 1, 6), 4);

        // A second harness reads the settings from disk, so the new name must already have been
        // written when the dialog closed.
        WindowHarness again(folder->path());  // the name was written at once
        QCOMPARE(QString::fromStdString(again.state->settings.testNames[0].testName[1].trimmed()),
                 QStringLiteral("Salford Reading"));
    }

    // Each of the five scores has its label just left of its box and set as its buddy, for
    // keyboard access.
    void eachScoreLabelStandsBeforeItsBoxAndAgesLandAsYearsAndMonths() {
        WindowHarness h(folder->path());
        h.then<SelectionDialogView>([](SelectionDialogView& d) {
            d.show();
            const QString before[5] = {"Raw", "Stan", "Stan", "Perc", "Age"};
            for (int k = 0; k < 5; ++k) {
                QCOMPARE(d.scoreLabel(k)->text(), before[k]);
                QCOMPARE(nearestBox(d, d.scoreLabel(k), true), d.scoreBox(k));
                QCOMPARE(d.scoreLabel(k)->buddy(), d.scoreBox(k));
            }
            // Age: [years] y [months] m, typed as a teacher reads it.
            QLabel* years = panelLabel(d, "y");
            QLabel* months = panelLabel(d, "m");
            QVERIFY(years && months);
            QLineEdit* yearsBox = nearestBox(d, panelLabel(d, "Age"), true);
            QVERIFY(yearsBox && yearsBox == nearestBox(d, years, false));
            QLineEdit* monthsBox = nearestBox(d, years, true);
            QVERIFY(monthsBox && monthsBox == nearestBox(d, months, false));
            QCOMPARE(months->buddy(), monthsBox);
            QCOMPARE(yearsBox->accessibleName(), QStringLiteral("Age, years"));
            QCOMPARE(monthsBox->accessibleName(), QStringLiteral("Age, months"));
            QTest::keyClicks(yearsBox, "7");
            QTest::keyClicks(monthsBox, "3");
            d.nameOrOkClicked(1);
        });
        h.window->gridCellClicked(cellNumber(0, 25));
        // Typed as 7 years and 3 months, they are stored as 8 and 4, one above each typed value.
        QCOMPARE(h.state->session.reportBuffer.testScore(0, 0, 0, 4), 8);  // score 4: 7 years
        QCOMPARE(h.state->session.reportBuffer.testScore(0, 0, 0, 5), 4);  // score 5: 3 months
        // Changing pupil writes Amy's record, slot 1, to the report store, where the same scores
        // must be found.
        h.window->comboClick(1, 1);  // Tom Brown: Amy's record goes to the report store
        QCOMPARE(folder->storedRecord(1).testScore(0, 0, 0, 4), 8);
        QCOMPARE(folder->storedRecord(1).testScore(0, 0, 0, 5), 4);
    }

    void columnsWithoutCommentsHaveNoBorder() {
        namespace fs = std::filesystem;
        // Copies the program's own comment texts over the folder's, so the borders follow which
        // columns really offer comments.
        fs::copy(TALLOWBY_APP_DIR "/SENTEXT", folder->file("SENTEXT"),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        WindowHarness h(folder->path());
        const ui::CommentGrid& grid = *h.window->grid();
        QVERIFY(grid.cellBordered(cellNumber(0, 0)));    // column 1 offers comments
        QVERIFY(!grid.cellBordered(cellNumber(0, 4)));   // column 5 has none
        QVERIFY(!grid.cellBordered(cellNumber(3, 24)));  // nor column 25
        QVERIFY(grid.cellBordered(cellNumber(0, 25)));   // the first test
    }

    // In the link dialog, sections 1 and 4 are ticked and their hands clicked, and a brick is
    // chosen before OK.
    void linkingChoosesInTheLinkedSections() {
        WindowHarness h(folder->path());
        h.then<SelectionDialogView>([&h](SelectionDialogView& d) {
            h.then<LinkDialogView>([](LinkDialogView& link) {
                QCOMPARE(link.windowTitle(), QStringLiteral("Link Comments"));
                QCOMPARE(link.sectionFrame(4)->title(), QStringLiteral("Strategies"));
                QCOMPARE(link.textBox(4)->toPlainText(), QStringLiteral("X text s0 c4 i3 a6"));
                for (int sec : {1, 4}) {
                    link.hand(sec)->setChecked(true);
                    link.handClick(sec);
                }
                link.brickClicked(1);
                link.okClicked();
            });
            // The link dialog opens from link button 6 of the selection dialog and runs the
            // handler queued above.
            d.linkClicked(6);
        });
        h.window->gridCellClicked(cellNumber(1, 3));
        QVERIFY(h.fatalMessages.empty());
        ui::MainWindow& w = *h.window;
        // Both linked sections show strip row 7, 7 * 6 + 1 and 7 * 6 + 4, while section 2, not
        // linked, keeps its first picture, 2, and link flag 4 is set.
        QCOMPARE(shownStripCell(w, cellNumber(1, 3)), 7 * 6 + 1);
        QCOMPARE(shownStripCell(w, cellNumber(4, 3)), 7 * 6 + 4);
        QCOMPARE(shownStripCell(w, cellNumber(2, 3)), 2);
        QCOMPARE(h.state->settings.headings.linkFlags[4], 1);
    }

    void fullReportRefusesAnotherChoice() {
        WindowHarness h(folder->path());
        // Each subject has 180 cells, so cells from 180 onward belong to subjects 1 and 2; marking
        // kMaxSelections of them fills the report before the dialog opens.
        for (int n = 0; n < kMaxSelections; ++n) h.state->session.selectionGrid[180 + n] = 1;  // subjects 1 and 2
        h.then<SelectionDialogView>([&h](SelectionDialogView& d) {
            d.brickClicked(2);
            // The refused choice shows one message; the dialog is checked still shown, or else the
            // message is there.
            QVERIFY(!d.isHidden() || h.script.messages.size() == 1);
            d.nameOrOkClicked(1);
        });
        h.window->gridCellClicked(cellNumber(1, 3));
        QCOMPARE(h.script.messages.size(), std::size_t(1));
        QCOMPARE(h.script.messages[0].text, std::string(kReportFullMessage));
        // The refusal leaves the cell on its first picture of section 1.
        QCOMPARE(shownStripCell(*h.window, cellNumber(1, 3)), 1);
    }

    void startsAsTheProgramStartsAndIsDrivenAtOnce() {
        // main's own start-up, the comment bank read on its background task
        // included; then, as soon as the window is there, a comment chosen
        // with the mouse and the program left.
        const std::vector<uint8_t> opened = fileio::readAll(folder->file("SENDATA/senchild"));
        AppState state;
        ScriptedUi script;
        std::vector<std::string> fatal;
        int quits = 0;
        // The real start-up path with the background read of the comment bank; the hooks are
        // installed before the window is used, and the modal runner picks brick 3 in any selection
        // dialog.
        const ui::StartedWindow start = ui::startWindow(state, script, folder->path(), [&](ui::MainWindow& w) {
            w.setFatalHandler([&](const std::string& message) { fatal.push_back(message); });
            w.setQuitHandler([&] { ++quits; });
            w.setModalRunner([](QDialog& dialog) {
                if (auto* d = dynamic_cast<SelectionDialogView*>(&dialog)) d->brickClicked(3);
            });
        });
        QVERIFY(start.started);
        ui::MainWindow& w = *start.window;
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const int cell = cellNumber(1, 3);
        ui::CellStrip* strip = w.grid()->stripOf(cell);
        QTest::mouseClick(strip, Qt::LeftButton, {}, strip->cellRect(cell).center());
        QCOMPARE(shownStripCell(w, cell), 3 * 6 + 1);
        // The status text must come from the comment bank, read during start-up.
        QCOMPARE(w.statusLabel(2)->text(), QStringLiteral("4: X text s0 c1 i3 a2"));  // from the bank
        w.exitClicked();
        QCOMPARE(quits, 1);
        QVERIFY(fatal.empty());

        // The choice is stored; the backup made as the set was opened holds it as it was.
        QVERIFY(cliReport(folder->path(), 1).contains(QStringLiteral("text s0 c1 i3 a2")));
        // Exactly one backup is made, holding the pupil file as opened, while the file itself has
        // since changed.
        const std::vector<BackupInfo> backups = listBackups(folder->file("SENDATA"));
        QCOMPARE(backups.size(), std::size_t(1));
        QVERIFY(readBackupSet(backups[0]).reportStore == opened);
        QVERIFY(fileio::readAll(folder->file("SENDATA/senchild")) != opened);
    }

    void aRecordStoredInAnotherOrderIsBackedUpAsFoundBeforeTheStartRewritesIt() {
        // Both pupils of class Oak hold two choices in the reverse of the
        // order this program stores them, as another copy may have written
        // them: the pupil on screen at start is written anew in the program's
        // order, and only after the backup of the set as found is made.
        for (int slot : {0, 1}) {
            // Both pupils of the first class get the same two choices, item 5 before item 2,
            // written back at their record's offset, slot * kReportRecordLength.
            PupilReports record = folder->storedRecord(slot);
            record.setSelection(0, 0, 0 * 16 + 2, 5 * 8 + 1);  // subject 0, item 5, section 1, alternative 1
            record.setSelection(0, 1, 0 * 16 + 3, 2 * 8 + 1);  // subject 0, item 2, section 1, alternative 2
            record.setSelectionCount(0, 2);
            fileio::writeAt(folder->file("SENDATA/senchild"), uint64_t(slot) * kReportRecordLength, record.bytes);
        }
        // Snapshot of the pupil file as found, before any start rewrites it.
        const std::vector<uint8_t> found = fileio::readAll(folder->file("SENDATA/senchild"));

        WindowHarness h(folder->path());
        QVERIFY(h.started);
        QVERIFY(h.fatalMessages.empty());
        QVERIFY(h.script.messages.empty());
        QVERIFY(!setIsReadOnly(*h.state));
        const std::vector<BackupInfo> backups = listBackups(folder->file("SENDATA"));
        QCOMPARE(backups.size(), std::size_t(1));
        // The backup must hold the file as found, which proves it was made before the start
        // rewrote a record.
        QVERIFY(readBackupSet(backups[0]).reportStore == found);

        const int onScreen = h.state->session.currentPupil;
        // Either slot may be on screen at start, so the test works with whichever it is.
        QVERIFY(onScreen == 0 || onScreen == 1);
        const PupilReports rewritten = folder->storedRecord(onScreen);
        QCOMPARE(rewritten.selectionCount(0), int16_t(2));
        // The rewritten record holds the same two choices with item 2 first, the program's own
        // order.
        QCOMPARE(rewritten.selSubjectChoice(0, 0), uint8_t(0 * 16 + 3));  // item 2 now first
        QCOMPARE(rewritten.selItemSection(0, 0), uint8_t(2 * 8 + 1));
        QCOMPARE(rewritten.selSubjectChoice(0, 1), uint8_t(0 * 16 + 2));
        QCOMPARE(rewritten.selItemSection(0, 1), uint8_t(5 * 8 + 1));
        // The pupil not on screen must still be stored byte for byte as found.
        const int other = 1 - onScreen;
        QVERIFY(std::equal(found.begin() + other * kReportRecordLength, found.begin() + (other + 1) * kReportRecordLength,
                           folder->storedRecord(other).bytes.begin()));
    }

    void everyStoredByteCrossesToQtAndBackUnchanged() {
        // A field of the old kind holding every byte, read (the euro sign at
        // 0x80, the five bytes Windows-1252 leaves unused as the controls of
        // the same number, the rest as Latin-1), shown, taken back from the
        // window and stored again: the same 256 bytes.
        std::string all;
        // All 256 byte values, 0 to 255, in one field, so each passes through the conversion both
        // ways.
        for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
        const QString text = ui::toQt(textOfField(all));
        QCOMPARE(text.size(), 256);
        QCOMPARE(text.at(0x80), QChar(0x20AC));
        QCOMPARE(text.at(0x81), QChar(0x0081));
        QCOMPARE(text.at(0x9F), QChar(0x0178));
        QCOMPARE(text.at(0xE9), QChar(0x00E9));
        QStringDecoder codePage("windows-1252");
        // The comparison with Qt's own decoder runs only where that codec is available.
        if (codePage.isValid()) QCOMPARE(text, QString(codePage(QByteArrayView(all.data(), 256))));
        std::string stored(256, ' ');
        // Converting back must succeed and restore the same 256 bytes.
        QVERIFY(fillField(stored, ui::fromQt(text)));
        QCOMPARE(stored, all);
    }

    void failedCommentFileWriteEndsWithTheSaveMessage() {
        WindowHarness h(folder->path());
        h.script.answers = {true};
        h.then<SelectionDialogView>([&h](SelectionDialogView& d) {
            h.then<ui::SentenceEditDialog>([](ui::SentenceEditDialog& e) {
                e.textBox()->setPlainText(QStringLiteral("changed"));
                e.okButton()->click();
            });
            d.editButton(0)->click();
            d.nameOrOkClicked(1);
        });
        // Set after the handlers are queued and before the click, so the first file write made
        // while the dialog's changes are saved fails.
        FaultInjection::failNthWrite(1);
        h.window->gridCellClicked(cellNumber(0, 3));
        // The failure ends in exactly one fatal message that names the save.
        QCOMPARE(h.fatalMessages.size(), std::size_t(1));
        QVERIFY(QString::fromStdString(h.fatalMessages[0]).startsWith(QStringLiteral("Unexpected error :")));
        QVERIFY(QString::fromStdString(h.fatalMessages[0]).contains(QStringLiteral("when trying to save file")));
    }
};

// Creates the application and runs every private slot as a test, with init before and cleanup
// after each.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
