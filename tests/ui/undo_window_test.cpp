// Undo and redo in the window: Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y sent through
// the window as a keyboard sends them, the menu items named by the change,
// and the stored files checked byte for byte after each.
#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>

#include "editing_window.h"
#include "keyboard_support.h"
#include "program_folder.h"
#include "store/file_io.h"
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

// Each test gets a fresh program folder with the shared files, a set and one comment file, and a
// window opened over it; cleanup destroys the window, so no undo history carries from one test
// into the next.
class UndoWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolder> folder;
    std::unique_ptr<EditingWindow> e;

    ui::MainWindow& w() { return e->w(); }
    AppState& s() { return e->s(); }
    void backToTheWindow() { QVERIFY(activate(&w())); }
    // The pupil file set's two changing files, end to end.
    std::vector<uint8_t> setFiles() const {
        // The report file comes first and the pupil file after it, so one vector comparison checks
        // both stored files byte for byte at once.
        std::vector<uint8_t> bytes = fileio::readAll(folder->file("SENDATA/senchild"));
        const std::vector<uint8_t> pupils = fileio::readAll(folder->file("SENDATA/senpname"));
        bytes.insert(bytes.end(), pupils.begin(), pupils.end());
        return bytes;
    }
    // The menu texts keep their '&' mnemonic markers, so the expected strings include them.
    QString undoText() { return w().action(QStringLiteral("undo"))->text(); }
    QString redoText() { return w().action(QStringLiteral("redo"))->text(); }

    // Space on the focus cell, then the digit in the selection dialog.
    void chooseByKeys(int cell, Qt::Key digit) {
        w().gridKeyboard()->setFocusCell(cell, true);
        // The handler is registered before Space is pressed because the selection dialog opens
        // during that key press and must find its answer already waiting.
        whenShown<SelectionDialogView>(e->h, [digit](SelectionDialogView&) { press(digit); });
        press(Qt::Key_Space);
        backToTheWindow();
    }

private slots:
    void init() {
        folder = std::make_unique<ProgramFolder>();
        folder->writeSharedFilesAndSet();
        folder->writeCommentFile(0, 2);
        e = std::make_unique<EditingWindow>(folder->path());
        QVERIFY(e->h.started);
        backToTheWindow();
    }
    void cleanup() { e.reset(); }

    void controlZUndoesAChoiceAndBothRedoKeysRedoIt() {
        const int pupil = s().session.currentPupil;
        // Undo starts disabled because the window has not recorded any change yet.
        QVERIFY(!w().action(QStringLiteral("undo"))->isEnabled());  // nothing done yet
        const std::vector<uint8_t> before = setFiles();
        // Cell 2 * 6 + 1 is the cell whose stored choice is read at gridIndex(0, 1, 2); digit 3
        // picks the comment that later reads back as the value 3.
        chooseByKeys(2 * 6 + 1, Qt::Key_3);
        const std::vector<uint8_t> after = setFiles();
        QVERIFY(after != before);
        QCOMPARE(undoText(), QStringLiteral("U&ndo Choice"));

        // Ctrl+Z must bring both files back exactly, clear the cell's choice to 0 and leave the
        // current pupil where it was, while the redo item takes the change's name.
        press(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(setFiles() == before);
        QCOMPARE(int(s().session.selectionGrid[gridIndex(0, 1, 2)]), 0);
        QCOMPARE(s().session.currentPupil, pupil);
        QCOMPARE(redoText(), QStringLiteral("&Redo Choice"));
        // The choice was the only change, so once it is undone nothing is left to undo.
        QVERIFY(!w().action(QStringLiteral("undo"))->isEnabled());

        // Ctrl+Shift+Z must store exactly the bytes the choice first produced.
        press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(setFiles() == after);
        QCOMPARE(int(s().session.selectionGrid[gridIndex(0, 1, 2)]), 3);

        // Undo again, then redo with Ctrl+Y, so the second redo key is tested from the same state.
        press(Qt::Key_Z, Qt::ControlModifier);
        press(Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(setFiles() == after);
        // The harness records fatal errors instead of ending the process, so an empty list means
        // none occurred.
        QVERIFY(e->h.fatalMessages.empty());
    }

    void theMenuUndoesANoteThenAClickedChoiceInTurn() {
        const std::vector<uint8_t> opened = setFiles();
        // The harness's modal runner passes the next selection dialog to this action, which clicks
        // its second brick.
        e->h.then<SelectionDialogView>([](SelectionDialogView& d) {
            d.show();
            QTest::mouseClick(d.brick(2), Qt::LeftButton);
        });
        ui::CellStrip* strip = w().grid()->stripOf(2 * 6 + 1);
        // The click lands at the centre of the cell's rectangle inside its strip, as a mouse
        // would.
        QTest::mouseClick(strip, Qt::LeftButton, {}, strip->cellRect(2 * 6 + 1).center());
        const std::vector<uint8_t> chosen = setFiles();
        e->h.then<ReportFormDialog>([](ReportFormDialog& d) {
            d.show();
            d.notesBox()->setPlainText(QStringLiteral("Reads with a ruler."));
            d.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        });
        // Button 7 opens the report form; the queued action fills in the note and presses OK.
        w().chooserButtonClicked(7);  // Details
        QVERIFY(setFiles() != chosen);
        QCOMPARE(undoText(), QStringLiteral("U&ndo Report Details"));  // the date proposed for a new report is stored too

        // The menu undoes in reverse order: first the note, which leaves the files as they were
        // after the choice, and then the choice.
        w().action(QStringLiteral("undo"))->trigger();
        QVERIFY(setFiles() == chosen);
        QCOMPARE(undoText(), QStringLiteral("U&ndo Choice"));
        w().action(QStringLiteral("undo"))->trigger();
        QVERIFY(setFiles() == opened);
        QVERIFY(!w().action(QStringLiteral("undo"))->isEnabled());

        // Choosing another pupil and then coming back must leave redo disabled, because changing
        // the pupil ends the history.
        w().comboClick(1, 1);  // another pupil: the history ends there
        w().comboClick(1, 0);
        QVERIFY(!w().action(QStringLiteral("redo"))->isEnabled());
    }
};

QTEST_MAIN(UndoWindowTest)
#include "undo_window_test.moc"
