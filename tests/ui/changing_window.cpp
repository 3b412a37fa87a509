// A window that makes one change as a teacher makes it, then waits to be
// killed: the program the save-as-you-go test starts and kills. Usage:
//   changing_window PROGRAM_FOLDER choice|score|note|details|undone
// ("undone": two choices, the second taken back with Ctrl+Z). It prints "changed" once the change is made, and then runs on.
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>

#include "app/editing/editing_buttons.h"
#include "support/scripted_ui.h"
#include "ui/dialogs/comments/selection_dialog.h"
#include "ui/dialogs/editing_dialogs_qt.h"
#include "ui/dialogs/report_form.h"
#include "ui/grid/cell_strip.h"
#include "ui/grid/comment_grid.h"
#include "ui/grid/grid_cell.h"
#include "ui/start_window.h"

using namespace tallowby;
using namespace tallowby::ui;

namespace {

// Returns the first push button below the dialog whose text is exactly the caption, in
// findChildren order, or nullptr when none matches.
QPushButton* buttonCaptioned(QWidget& dialog, const QString& caption) {
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text() == caption) return button;
    return nullptr;
}

// Selecting all before typing makes the keys replace what the box held: a box showing "5" ends as
// "17", not "517".
void typeInto(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

// Cells are numbered item by item, each item holding kSections cells, so cell = item * kSections +
// section; the click lands at the centre of that cell in whichever strip holds it.
void clickCell(MainWindow& w, int section, int item) {
    const int cell = item * kSections + section;
    CellStrip* strip = w.grid()->stripOf(cell);
    QTest::mouseClick(strip, Qt::LeftButton, {}, strip->cellRect(cell).center());
}

}  // namespace

int main(int argc, char* argv[]) {
    // QApplication takes the options it knows, such as the platform, out of argc and argv, so the
    // count checked below is of this program's own arguments.
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: changing_window PROGRAM_FOLDER choice|score|note|details|undone\n");
        return 2;
    }
    const std::string folder = argv[1];
    const QString change = QString::fromLatin1(argv[2]);

    AppState state;
    test::ScriptedUi script;
    QtEditingDialogs editing(state);
    std::function<void(QDialog&)> answer;  // what the teacher does in the next dialog
    // Runs one dialog per pending answer: with none it returns at once and the dialog goes
    // unanswered; otherwise it shows the dialog so its widgets take clicks and keys, and
    // std::exchange empties answer before the call, so the action runs once and an empty answer
    // afterwards proves a dialog consumed it.
    const ModalRunner runner = [&answer](QDialog& dialog) {
        if (!answer) return;  // closed with the close box
        dialog.show();
        std::exchange(answer, {})(dialog);
    };
    // The callback wires the window before it is used: a fatal error prints and ends the process
    // at once with code 3 through std::_Exit, and both the window and the editing dialogs open
    // their dialogs through the same runner.
    const StartedWindow start = startWindow(state, script, folder, [&](MainWindow& w) {
        w.setFatalHandler([](const std::string& message) {
            std::fprintf(stderr, "fatal: %s\n", message.c_str());
            std::_Exit(3);
        });
        w.setModalRunner(runner);
        editing.setParent(&w);
        editing.setModalRunner(runner);
        w.setEditingDialogs(&editing);
    });
    if (!start.started) return 1;
    MainWindow& w = *start.window;
    if (!QTest::qWaitForWindowExposed(&w)) return 1;
    // Waits for the window's opening backup before any click, so the change below is not made
    // while it runs.
    w.waitForOpeningBackup();

    const auto chooseByBrick = [&](int section, int item, int brick) {
        answer = [brick](QDialog& dialog) {
            auto& d = dynamic_cast<SelectionDialogView&>(dialog);
            QTest::mouseClick(d.brick(brick), Qt::LeftButton);
        };
        clickCell(w, section, item);
    };
    if (change == QLatin1String("choice")) {
        chooseByBrick(1, 3, 3);  // the fourth comment, by its bricks
    } else if (change == QLatin1String("undone")) {
        chooseByBrick(1, 3, 3);
        // The second choice is made only when the first dialog took its answer; if not, answer
        // stays set and the check below exits with 4.
        if (!answer) chooseByBrick(2, 3, 5);
        if (!answer) {
            // Ctrl+Z goes to the focused widget, or to the window when nothing has focus, and the
            // window must be active first; 5 when it never becomes active.
            w.activateWindow();
            if (!QTest::qWaitForWindowActive(&w)) return 5;
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus ? focus : &w, Qt::Key_Z, Qt::ControlModifier);
        }
    } else if (change == QLatin1String("score")) {
        answer = [](QDialog& dialog) {  // a raw score of 17 for the subject's first test
            auto& d = dynamic_cast<SelectionDialogView&>(dialog);
            typeInto(d.scoreBox(0), QStringLiteral("17"));
            QTest::mouseClick(buttonCaptioned(d, QStringLiteral("OK")), Qt::LeftButton);
        };
        clickCell(w, 0, 25);
    } else if (change == QLatin1String("note") || change == QLatin1String("details")) {
        const bool note = change == QLatin1String("note");
        answer = [note](QDialog& dialog) {
            auto& d = dynamic_cast<ReportFormDialog&>(dialog);
            if (note) {
                d.notesBox()->setFocus();
                QTest::keyClicks(d.notesBox(), QStringLiteral("Reads with a ruler."));
            } else {
                const char* typed[4] = {"3", "4", "25", "3"};  // 3/4/25, stage 3
                for (int box = 3; box <= 6; ++box) typeInto(d.box(box), QString::fromLatin1(typed[box - 3]));
            }
            QTest::mouseClick(buttonCaptioned(d, QStringLiteral("OK")), Qt::LeftButton);
        };
        QTest::mouseClick(w.chooserButton(kReportDetailsButton), Qt::LeftButton);
    } else {
        return 2;
    }
    // An answer still set means the click opened no dialog, so nothing changed; exit 4 names the
    // change that was asked for.
    if (answer) {
        std::fprintf(stderr, "no dialog opened for the %s\n", argv[2]);
        return 4;
    }
    // Flushed at once: when standard output is a pipe it is block-buffered, and the starting
    // program waits for this word before killing this one.
    std::printf("changed\n");
    std::fflush(stdout);
    // Keeps the window running until the process is killed.
    return app.exec();
}
