// The standard task of a teacher, counted: choose a pupil, choose 12 comments
// in 4 subjects, enter one test score and a note, and print the pupil's
// report to a PDF file. Done once with the keyboard alone and once with the
// mouse alone, through the real window, counting every command key (any key
// but the letters of the note, the score and the file name) and every click.
// The route is one helper per step, so that a step can be swapped for a
// shorter one when the window offers it; docs/keystrokes.md lists the route.
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

#include "editing_window.h"
#include "keyboard_support.h"
#include "program_folder.h"
#include "store/selection_grid.h"
#include "ui/dialogs/comments/selection_dialog.h"
#include "ui/dialogs/report_form.h"
#include "ui/grid/cell_strip.h"
#include "ui/grid/grid_cell.h"
#include "ui/grid/comment_grid.h"
#include "ui/grid/grid_keyboard.h"

using namespace tallowby;
using namespace tallowby::test;
using tallowby::ui::ReportFormDialog;
using tallowby::ui::SelectionDialogView;

namespace {

// What a teacher may spend on the standard task.
constexpr int kCommandKeysAim = 60;
constexpr int kClicksAim = 40;
constexpr int kCommandKeysAllowed = kCommandKeysAim;
constexpr int kClicksAllowed = kClicksAim;

// One comment of the task: its subject, section and column (from 0) and the
// alternative chosen (1..10).
struct Choice {
    int subject, section, item, alternative;
};
// Three comments in each of four subjects, in the rows a report fills most.
const Choice kChoices[] = {
    {0, 1, 2, 3}, {0, 1, 3, 1}, {0, 2, 4, 2},  //
    {1, 1, 2, 4}, {1, 1, 3, 2}, {1, 2, 4, 1},  //
    {2, 1, 2, 2}, {2, 1, 3, 5}, {2, 2, 4, 3},  //
    {3, 1, 2, 1}, {3, 1, 3, 6}, {3, 2, 4, 2},
};
constexpr int kTestItem = 25;  // the first test of the first subject
const QString kScore = QStringLiteral("12");
const QString kNote = QStringLiteral("Reads with a ruler.");
constexpr int kPupilSlot = 0;  // Tom Brown, the second pupil of the class

int cellOf(int section, int item) { return item * kSections + section; }

}  // namespace

class StandardTaskTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolder> folder;
    std::unique_ptr<EditingWindow> t;  // the editing dialogs and the window's own, run by one script
    int commandKeys = 0;
    int clicks = 0;
    QStringList route;  // the steps taken, with what each cost

    ui::MainWindow& w() { return *t->h.window; }
    WindowHarness& h() { return t->h; }
    std::string pdfPath() const { return folder->file("MailMerge/Tom Brown.pdf"); }

    // ---- counted input ----

    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        ++commandKeys;
        press(k, modifiers);
    }
    void typeText(const QString& text) { type(text); }  // the teacher's words: not counted
    void click(QWidget* widget, QPoint at = {}) {
        ++clicks;
        QTest::mouseClick(widget, Qt::LeftButton, {}, at.isNull() ? widget->rect().center() : at);
    }
    // A step of the route, with what it cost.
    void step(const QString& what, const std::function<void()>& work) {
        const int keysBefore = commandKeys, clicksBefore = clicks;
        work();
        route << QStringLiteral("%1: %2 keys, %3 clicks").arg(what).arg(commandKeys - keysBefore).arg(clicks - clicksBefore);
    }
    void backToTheWindow() { QVERIFY(activate(&w())); }

    // ---- the keyboard route ----

    void choosePupilByKeyboard() {
        key(Qt::Key_U, Qt::AltModifier);  // to the pupil list
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w().chooser(1)));
        key(Qt::Key_Down);
        QCOMPARE(h().state->session.currentPupil, kPupilSlot);
    }
    void goToGridByKeyboard() {
        key(Qt::Key_G, Qt::AltModifier);  // to the grid's focus cell
        QVERIFY(focusedGridCell() >= 0);
    }
    void chooseSubjectByKeyboard(int subject) {
        while (h().state->session.currentSubject < subject) key(Qt::Key_PageDown);
        while (h().state->session.currentSubject > subject) key(Qt::Key_PageUp);
    }
    // The arrows from the focus cell to the cell; Home or End first when shorter.
    void moveFocusByKeyboard(int section, int item) {
        int at = w().gridKeyboard()->focusCell();
        const int lastItem = kItems - 1;
        if (item + 1 < std::abs(item - at / kSections)) key(Qt::Key_Home);
        else if (lastItem - item + 1 < std::abs(item - at / kSections)) key(Qt::Key_End);
        // Right and Left pass by columns without sentences: the focus cell says where each lands.
        const auto column = [&] { return w().gridKeyboard()->focusCell() / kSections; };
        for (int n = 0; n < kItems && column() < item; ++n) key(Qt::Key_Right);
        for (int n = 0; n < kItems && column() > item; ++n) key(Qt::Key_Left);
        at = w().gridKeyboard()->focusCell();
        for (int s = at % kSections; s < section; ++s) key(Qt::Key_Down);
        for (int s = at % kSections; s > section; --s) key(Qt::Key_Up);
        QCOMPARE(focusedGridCell(), cellOf(section, item));
    }
    void chooseCommentByKeyboard(const Choice& c) {
        const int dialogsBefore = h().dialogsShown;
        chooseSubjectByKeyboard(c.subject);
        moveFocusByKeyboard(c.section, c.item);
        key(static_cast<Qt::Key>(Qt::Key_0 + c.alternative % 10));  // the comment's digit, straight on the cell
        QCOMPARE(h().dialogsShown, dialogsBefore);
    }
    void enterScoreByKeyboard() {
        chooseSubjectByKeyboard(0);
        moveFocusByKeyboard(0, kTestItem);
        whenShown<SelectionDialogView>(h(), [this](SelectionDialogView& d) {
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(d.scoreBox(0)));
            typeText(kScore);
            key(Qt::Key_Return);
            QVERIFY(!d.isVisible());
        });
        key(Qt::Key_Space);
        backToTheWindow();
    }
    void writeNoteByKeyboard() {
        whenShown<ReportFormDialog>(h(), [this](ReportFormDialog& d) {
            key(Qt::Key_N, Qt::AltModifier);  // to the notes
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(d.notesBox()));
            typeText(kNote);
            key(Qt::Key_Return, Qt::ControlModifier);  // OK
            QVERIFY(!d.isVisible());
        });
        key(Qt::Key_D, Qt::ControlModifier);  // Report Details
        backToTheWindow();
    }
    void choosePdfOutputByKeyboard() {
        key(Qt::Key_R, Qt::AltModifier);  // Report
        key(Qt::Key_T);                   // Print to
        key(Qt::Key_P);                   // PDF File
        QCOMPARE(h().state->outputKind, OutputKind::Pdf);
    }
    void printPupilByKeyboard() {
        h().script.fileNames.push_back(pdfPath());
        key(Qt::Key_P, Qt::ControlModifier);  // Report, One
        ++commandKeys;  // Enter in the file dialog, once the name is typed (the platform's dialog, answered by the script)
        QVERIFY(h().fatalMessages.empty());
    }

    // ---- the mouse route ----

    void choosePupilByMouse() {
        QComboBox* pupils = w().chooser(1);
        click(pupils);
        QAbstractItemView* list = pupils->view();
        QVERIFY(QTest::qWaitFor([list] { return list->isVisible(); }));
        const int line = pupils->findText(QStringLiteral("Brown Tom"));
        QTest::qWait(QApplication::doubleClickInterval() + 50);  // a list just opened takes no release at once
        click(list->viewport(), list->visualRect(list->model()->index(line, 0)).center());
        QCOMPARE(h().state->session.currentPupil, kPupilSlot);
    }
    void chooseSubjectByMouse(int subject) {
        if (h().state->session.currentSubject != subject) click(w().subjectButton(subject));
        QCOMPARE(h().state->session.currentSubject, subject);
    }
    void clickCell(int section, int item) {
        ui::CellStrip* strip = w().grid()->stripOf(cellOf(section, item));
        QVERIFY(strip);
        click(strip, strip->cellRect(cellOf(section, item)).center());
    }
    void chooseCommentByMouse(const Choice& c) {
        chooseSubjectByMouse(c.subject);
        h().then<SelectionDialogView>([this, c](SelectionDialogView& d) {
            d.show();
            QVERIFY(activate(&d));  // the window manager brings a new dialog to the front
            click(d.brick(c.alternative));
            QVERIFY(!d.isVisible());
        });
        clickCell(c.section, c.item);
    }
    void enterScoreByMouse() {
        chooseSubjectByMouse(0);
        h().then<SelectionDialogView>([this](SelectionDialogView& d) {
            d.show();
            QVERIFY(activate(&d));  // the window manager brings a new dialog to the front
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(d.scoreBox(0)));  // ready for typing
            typeText(kScore);
            click(d.okButton());
            QVERIFY(!d.isVisible());
        });
        clickCell(0, kTestItem);
    }
    void writeNoteByMouse() {
        h().then<ReportFormDialog>([this](ReportFormDialog& d) {
            d.show();
            QVERIFY(activate(&d));  // the window manager brings a new dialog to the front
            click(d.notesBox()->viewport());
            typeText(kNote);
            click(d.findChild<QPushButton*>(QStringLiteral("cmdOK")));
            QVERIFY(!d.isVisible());
        });
        click(w().chooserButton(7));  // "Details"
    }
    // Opens a menu of the menu bar, or a submenu, with a click on its item.
    QMenu* openMenuByMouse(QWidget* from, QAction* item) {
        const QRect at = qobject_cast<QMenuBar*>(from) ? static_cast<QMenuBar*>(from)->actionGeometry(item)
                                                       : static_cast<QMenu*>(from)->actionGeometry(item);
        QTest::mouseMove(from, at.center());
        click(from, at.center());
        QMenu* menu = item->menu();
        if (!QTest::qWaitFor([menu] { return menu->isVisible(); }, 3000)) return nullptr;
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        return menu;
    }
    void clickMenuItem(QMenu* menu, QAction* item) {
        ++clicks;
        // A click on an item of an open menu triggers it, as the mouse's release does.
        QTest::mouseMove(menu, menu->actionGeometry(item).center());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    }
    void choosePdfOutputByMouse() {
        QMenu* report = openMenuByMouse(w().menuBar(), w().action(QStringLiteral("pmenu")));
        QVERIFY(report);
        QMenu* printTo = openMenuByMouse(report, w().action(QStringLiteral("oput")));
        QVERIFY(printTo);
        clickMenuItem(printTo, w().action(QStringLiteral("rtype4")));
        QVERIFY(QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }));
        QCOMPARE(h().state->outputKind, OutputKind::Pdf);
    }
    void printPupilByMouse() {
        h().script.fileNames.push_back(pdfPath());
        QMenu* report = openMenuByMouse(w().menuBar(), w().action(QStringLiteral("pmenu")));
        QVERIFY(report);
        clickMenuItem(report, w().action(QStringLiteral("pone0")));
        ++clicks;  // "Save" in the file dialog, once the name is typed (answered by the script)
        QVERIFY(h().fatalMessages.empty());
    }

    // ---- the result ----

    void checkTheResult() {
        const PupilReports record = folder->storedRecord(kPupilSlot);
        SelectionGrid grid{};
        unfoldReport(record, 0, grid, "senchild");
        for (const Choice& c : kChoices)
            QCOMPARE(int(grid[gridIndex(c.subject, c.section, c.item)]), c.alternative);
        QCOMPARE(chosenCellCount(grid), int(std::size(kChoices)));
        QCOMPARE(int(record.testScore(0, 0, 0, 0)), kScore.toInt() + 1);  // stored one above the score
        QCOMPARE(QString::fromStdString(record.notes(0)).trimmed(), kNote);

        QVERIFY(QFile::exists(QString::fromStdString(pdfPath())));
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) return;
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {QString::fromStdString(pdfPath()), QStringLiteral("-")});
        QVERIFY(text.waitForFinished(60000));
        const QString words = QString::fromUtf8(text.readAllStandardOutput()).simplified();
        // The first comment chosen, with the pupil's name put in, and the last.
        QVERIFY2(words.contains(QStringLiteral("Tom text s0 c1 i2 a2.")), qPrintable(words));
        QVERIFY2(words.contains(QStringLiteral("text s3 c2 i4 a1.")), qPrintable(words));
    }
    void report(const char* how, int counted, int aim, int allowed, const char* what) {
        qInfo().noquote() << QStringLiteral("Standard task %1: %2 %3 (aim %4)").arg(how).arg(counted).arg(what).arg(aim);
        for (const QString& line : route) qInfo().noquote() << "  " + line;
        QVERIFY2(counted <= allowed, qPrintable(QStringLiteral("%1 %2 needed, at most %3 allowed").arg(counted).arg(what).arg(allowed)));
    }

private slots:
    void init() {
        folder = std::make_unique<ProgramFolder>();
        folder->writeSharedFilesAndSet();
        for (const Choice& c : kChoices) folder->writeCommentFile(c.subject, c.item);
        t = std::make_unique<EditingWindow>(folder->path());
        QVERIFY(h().started);
        backToTheWindow();
        commandKeys = clicks = 0;
        route.clear();
    }
    void cleanup() {
        t.reset();
        folder.reset();
    }

    void byKeyboardOnly() {
        step("choose the pupil", [&] { choosePupilByKeyboard(); });
        step("into the grid", [&] { goToGridByKeyboard(); });
        for (const Choice& c : kChoices) {
            step(QStringLiteral("comment: subject %1, row %2, column %3, alternative %4")
                     .arg(c.subject + 1).arg(c.section + 1).arg(c.item + 1).arg(c.alternative),
                 [&] { chooseCommentByKeyboard(c); });
            // The test score while its subject is on screen, after its comments.
            if (&c == &kChoices[2]) step("test score: subject 1, test 1", [&] { enterScoreByKeyboard(); });
        }
        step("note", [&] { writeNoteByKeyboard(); });
        step("print to PDF File", [&] { choosePdfOutputByKeyboard(); });
        step("print the pupil", [&] { printPupilByKeyboard(); });
        checkTheResult();
        QVERIFY(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
        QCOMPARE(clicks, 0);
        report("by keyboard", commandKeys, kCommandKeysAim, kCommandKeysAllowed, "command keys");
    }

    void byMouseOnly() {
        step("choose the pupil", [&] { choosePupilByMouse(); });
        for (const Choice& c : kChoices) {
            step(QStringLiteral("comment: subject %1, row %2, column %3, alternative %4")
                     .arg(c.subject + 1).arg(c.section + 1).arg(c.item + 1).arg(c.alternative),
                 [&] { chooseCommentByMouse(c); });
            // The test score while its subject is on screen, after its comments.
            if (&c == &kChoices[2]) step("test score: subject 1, test 1", [&] { enterScoreByMouse(); });
        }
        step("note", [&] { writeNoteByMouse(); });
        step("print to PDF File", [&] { choosePdfOutputByMouse(); });
        step("print the pupil", [&] { printPupilByMouse(); });
        checkTheResult();
        QCOMPARE(commandKeys, 0);
        report("by mouse", clicks, kClicksAim, kClicksAllowed, "clicks");
    }
};

QTEST_MAIN(StandardTaskTest)
#include "standard_task_test.moc"
