// The window without a mouse: a teacher chooses a pupil, picks comments in two
// subjects, enters a test score and prints the report to a file, with keys only.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "keyboard_support.h"
#include "app/startup/comment_bank_files.h"
#include "program_folder.h"
#include "store/file_io.h"
#include "ui/dialogs/comments/link_dialog.h"
#include "ui/dialogs/comments/selection_dialog.h"
#include "ui/dialogs/comments/sentence_edit_dialog.h"
#include "ui/dialogs/comments/test_name_dialog.h"
#include "ui/dialogs/editing_dialogs_qt.h"
#include "ui/dialogs/qt_dialogs.h"
#include "ui/grid/comment_grid.h"
#include "ui/grid/grid_cell.h"
#include "ui/grid/grid_keyboard.h"

using namespace tallowby;
using namespace tallowby::test;
using tallowby::ui::GridCell;
using tallowby::ui::LinkDialogView;
using tallowby::ui::SelectionDialogView;

namespace {

std::string readFile(const std::string& path) {
    const std::vector<uint8_t> bytes = fileio::readAll(path);
    return std::string(bytes.begin(), bytes.end());
}

// Picks the alternative of digit key `digit` in the next selection dialog.
void chooseWithDigit(WindowHarness& h, Qt::Key digit) {
    whenShown<SelectionDialogView>(h, [digit](SelectionDialogView& d) {
        QVERIFY(qobject_cast<GridCell*>(QApplication::focusWidget()));  // the bricks have the focus
        press(digit);
        QVERIFY(!d.isVisible());
    });
}

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolder> folder;
    std::unique_ptr<WindowHarness> h;

    ui::MainWindow& w() { return *h->window; }
    AppState& s() { return *h->state; }
    void backToTheWindow() { QVERIFY(activate(h->window.get())); }

private slots:
    void init() {
        folder = std::make_unique<ProgramFolder>();
        folder->writeSharedFilesAndSet();
        for (int item : {2, 3}) folder->writeCommentFile(0, item);
        folder->writeCommentFile(1, 2);
        h = std::make_unique<WindowHarness>(folder->path());
        QVERIFY(h->started);
        backToTheWindow();
    }
    void cleanup() { h.reset(); }

    void aReportFromChoosingThePupilToTheFileWithKeysOnly() {
        // The class and pupil choosers.
        QVERIFY(tabUntil([&](QWidget* f) { return f == w().chooser(0); }));
        press(Qt::Key_Down);
        QCOMPARE(w().chooser(1)->currentText(), QStringLiteral("Young Zoe"));
        press(Qt::Key_Up);
        QVERIFY(tabUntil([&](QWidget* f) { return f == w().chooser(1); }));
        press(Qt::Key_Down);
        QCOMPARE(s().session.currentPupil, 0);  // Tom Brown

        // Into the grid: the focus cell, then across to row 2, column 3.
        QVERIFY(tabUntil([](QWidget*) { return focusedGridCell() >= 0; }));
        QCOMPARE(focusedGridCell(), 0);
        press(Qt::Key_Right);  // column 2 has no comments: passed by
        press(Qt::Key_Down);
        QCOMPARE(focusedGridCell(), 2 * 6 + 1);
        QCOMPARE(w().statusLabel(2)->text(), QStringLiteral("3: X text s0 c1 i2 a0"));  // the strip follows the keys

        chooseWithDigit(*h, Qt::Key_3);
        press(Qt::Key_Return);
        backToTheWindow();
        QCOMPARE(accessibleName(*w().grid(), focusedGridCell()), QStringLiteral("Reading, Progress, column 3: alternative 3 chosen"));

        press(Qt::Key_Right);
        chooseWithDigit(*h, Qt::Key_1);
        press(Qt::Key_Space);
        backToTheWindow();

        // The next subject from the grid; the keyboard stays on its cell.
        press(Qt::Key_PageDown);
        QCOMPARE(s().session.currentSubject, 1);
        QVERIFY(w().subjectButton(1)->isChecked());
        QCOMPARE(focusedGridCell(), 3 * 6 + 1);
        press(Qt::Key_Left);
        chooseWithDigit(*h, Qt::Key_0);  // the tenth comment
        press(Qt::Key_Return);
        backToTheWindow();
        QCOMPARE(accessibleName(*w().grid(), focusedGridCell()), QStringLiteral("Phonics, Progress, column 3: alternative 10 chosen"));

        // Back to Reading and its first test: a raw score, finished with Enter.
        press(Qt::Key_Left, Qt::ControlModifier);
        QCOMPARE(s().session.currentSubject, 0);
        press(Qt::Key_Up);
        press(Qt::Key_End);
        for (int n = 0; n < 4; ++n) press(Qt::Key_Left);
        QCOMPARE(focusedGridCell(), 25 * 6);
        whenShown<SelectionDialogView>(*h, [](SelectionDialogView& d) {
            QCOMPARE(QApplication::focusWidget(), d.scoreBox(0));
            type(QStringLiteral("12"));
            press(Qt::Key_Return);
            QVERIFY(!d.isVisible());
        });
        press(Qt::Key_Return);
        backToTheWindow();
        QCOMPARE(accessibleName(*w().grid(), focusedGridCell()), QStringLiteral("Reading, Test 1: raw 12"));

        // Report, One, through the menu's access keys, into a file.
        s().settings.headings.testDisplay[0] = 1;  // the report narrates raw scores
        s().settings.headings.testScoreFlags[0][0] = 1;
        h->script.fileNames.push_back(folder->file("MailMerge/keys.txt"));
        press(Qt::Key_R, Qt::AltModifier);
        QVERIFY(QApplication::activePopupWidget());
        press(Qt::Key_O);
        QVERIFY(h->fatalMessages.empty());
        const std::string report = readFile(folder->file("MailMerge/keys.txt"));
        for (const char* chosen : {"text s0 c1 i2 a2", "text s0 c1 i3 a0", "text s1 c1 i2 a9", "Raw of 12"})
            QVERIFY2(report.find(chosen) != std::string::npos, chosen);

        // Exit from the keyboard saves the pupil.
        backToTheWindow();
        press(Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(h->quits, 1);
        WindowHarness again(folder->path());
        again.window->comboClick(1, 1);
        QCOMPARE(again.state->session.selectionGrid[gridIndex(1, 1, 2)], 10);
    }

    void theSubjectButtonsAreOneStopAndTheArrowsChooseAmongThem() {
        QVERIFY(tabUntil([&](QWidget* f) { return f == w().subjectButton(0); }));
        press(Qt::Key_Right);
        press(Qt::Key_Right);
        QCOMPARE(s().session.currentSubject, 2);
        QCOMPARE(QApplication::focusWidget(), w().subjectButton(2));
        QCOMPARE(w().statusLabel(0)->text().trimmed(), QStringLiteral("Writing"));
        press(Qt::Key_Tab);
        QVERIFY(!qobject_cast<QPushButton*>(QApplication::focusWidget())->isCheckable());  // on to the choosers' buttons
    }

    void everyMenuAndItemHasItsOwnAccessKey() {
        const QList<QAction*> bar = w().menuBar()->actions();
        QCOMPARE(bar.size(), 11);
        std::function<void(const QList<QAction*>&, const QString&)> check = [&](const QList<QAction*>& items,
                                                                                const QString& where) {
            QSet<QChar> keys;
            for (QAction* a : items) {
                if (a->isSeparator()) continue;
                const QKeySequence key = QKeySequence::mnemonic(a->text());
                QVERIFY2(!key.isEmpty(), qPrintable(where + a->text()));
                QVERIFY2(!keys.contains(a->text().at(a->text().indexOf('&') + 1).toLower()), qPrintable(where + a->text()));
                keys.insert(a->text().at(a->text().indexOf('&') + 1).toLower());
                if (a->menu()) check(a->menu()->actions(), where + a->text() + " > ");
            }
        };
        check(bar, QString());
        QCOMPARE(w().action("pone0")->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
        QCOMPARE(w().action("pone1")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+P")));
        QCOMPARE(w().action("senexit")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    }

    void shortcutsOpenTheirCommandsOnlyWhileThereAreData() {
        // Ctrl+R: "View All", in the report output window.
        ui::QtEditingDialogs editing(s(), h->window.get());
        w().setEditingDialogs(&editing);
        int shown = 0;
        h->then<QDialog>([&](QDialog&) { ++shown; });
        press(Qt::Key_R, Qt::ControlModifier);
        QTRY_COMPARE(shown, 1);  // a button's shortcut clicks it a moment later; the report window opens
        h->actions.clear();

        // Ctrl+P prints One; with no pupil files the Report menu's shortcuts do nothing.
        h->script.fileNames.push_back(folder->file("MailMerge/ctrlp.txt"));
        press(Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(h->script.proposedNames.size(), std::size_t(1));
        w().enableDataControls(false);
        press(Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(h->script.proposedNames.size(), std::size_t(1));
    }

    void selectionDialogKeysChooseMoveAndCancel() {
        const int cell = 4 * 6 + 2;  // Difficulties, column 5
        for (int k = 0; k < kAlternatives; ++k) s().commentBank.setText(0, 2, 4, k, "X tries " + std::to_string(k + 1) + ".");
        s().session.selectionGrid[gridIndex(0, 2, 4)] = 2;
        w().gridKeyboard()->setFocusCell(cell, true);
        whenShown<SelectionDialogView>(*h, [](SelectionDialogView& d) {
            QCOMPARE(QApplication::focusWidget(), d.brick(2));  // the chosen comment's brick
            press(Qt::Key_Down);
            QCOMPARE(QApplication::focusWidget(), d.brick(3));
            press(Qt::Key_Tab);  // to its link button, then the sentence
            press(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), d.textBox(2));
            QVERIFY(d.textBox(2)->isReadOnly());  // shown, not typed into
            QVERIFY(d.isVisible());
            press(Qt::Key_Escape);  // cancels: no choice
            QVERIFY(!d.isVisible());
        });
        press(Qt::Key_Enter);
        QCOMPARE(s().session.selectionGrid[gridIndex(0, 2, 4)], 2);

        backToTheWindow();
        whenShown<SelectionDialogView>(*h, [](SelectionDialogView& d) {
            QVERIFY(tabUntil([&](QWidget* f) { return f == d.textBox(0); }));
            press(Qt::Key_4, Qt::AltModifier);  // Alt with the digit chooses from a sentence too
            QVERIFY(!d.isVisible());
        });
        press(Qt::Key_Space);
        QCOMPARE(s().session.selectionGrid[gridIndex(0, 2, 4)], 4);

        backToTheWindow();
        whenShown<SelectionDialogView>(*h, [](SelectionDialogView&) { press(Qt::Key_Delete); });
        press(Qt::Key_Space);
        QCOMPARE(s().session.selectionGrid[gridIndex(0, 2, 4)], 0);
    }

    void theTestNameIsEnteredAndConfirmedWithKeys() {
        h->script.answers = {true};  // yes, rename it for every pupil
        w().gridKeyboard()->setFocusCell(26 * 6, true);
        whenShown<SelectionDialogView>(*h, [this](SelectionDialogView& d) {
            whenShown<ui::TestNameDialog>(*h, [](ui::TestNameDialog& t) {
                QCOMPARE(QApplication::focusWidget(), t.nameBox());
                press(Qt::Key_End);
                type(QStringLiteral(" (Salford)"));
                press(Qt::Key_Return);
            });
            QVERIFY(tabUntil([](QWidget* f) {
                auto* button = qobject_cast<QPushButton*>(f);
                return button && button->text() == QStringLiteral("Name");
            }));
            press(Qt::Key_Space);
            QVERIFY(d.isVisible());
            QVERIFY(activate(&d));
            press(Qt::Key_Escape);
        });
        press(Qt::Key_Return);
        QCOMPARE(s().settings.testNames[0].testName[1].trimmed(), std::string("Test 2 (Salford)"));
    }

    // Return (and keypad Enter) in any box of the dialog and its test panel
    // finishes as OK does; on "Name" too, which is no default button and opens
    // its dialog only when pressed with Space or clicked.
    void returnInEveryBoxOfTheDialogAndItsTestPanelFinishesAsOk() {
        using Box = std::function<QWidget*(SelectionDialogView&)>;
        std::vector<std::pair<QString, Box>> boxes;
        for (int k = 0; k < 6; ++k) boxes.push_back({QStringLiteral("score %1").arg(k + 1), [k](SelectionDialogView& d) -> QWidget* { return d.scoreBox(k); }});
        boxes.push_back({QStringLiteral("range"), [](SelectionDialogView& d) -> QWidget* { return d.rangeList(); }});
        for (int k = 0; k < kAlternatives; ++k)
            boxes.push_back({QStringLiteral("sentence %1").arg(k + 1), [k](SelectionDialogView& d) -> QWidget* { return d.textBox(k); }});
        boxes.push_back({QStringLiteral("Name"), [](SelectionDialogView& d) -> QWidget* { return d.nameButton(); }});

        for (std::size_t n = 0; n < boxes.size(); ++n) {
            const QString& where = boxes[n].first;
            const int raw = 10 + static_cast<int>(n);
            const bool keypad = n % 2 == 1;
            const int shownBefore = h->dialogsShown;
            bool reached = false, closed = false;
            backToTheWindow();
            w().gridKeyboard()->setFocusCell(25 * 6, true);  // Reading, test 1
            whenShown<SelectionDialogView>(*h, [&](SelectionDialogView& d) {
                press(Qt::Key_A, Qt::ControlModifier);  // the first score box has the focus: type over it
                type(QString::number(raw));
                reached = tabUntil([&](QWidget* f) { return f == boxes[n].second(d); });
                if (!reached) return;
                press(keypad ? Qt::Key_Enter : Qt::Key_Return, keypad ? Qt::KeypadModifier : Qt::NoModifier);
                closed = !d.isVisible();
            });
            press(Qt::Key_Return);
            QVERIFY2(reached, qPrintable(where + QStringLiteral(" was not reached with Tab")));
            QVERIFY2(closed, qPrintable(where));
            QCOMPARE(h->dialogsShown, shownBefore + 1);  // no test name dialog
            QCOMPARE(s().session.reportBuffer.testScore(0, 0, 0, 0), raw + 1);  // OK stored the typed score
            QCOMPARE(s().session.selectionGrid[gridIndex(0, 0, 25)], 0);
        }
        QVERIFY(h->script.messages.empty());
        QVERIFY(h->script.questions.empty());
    }

    void aRefusedScoreIsNamedKeptInItsBoxAndNotStored_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        QTest::newRow("letters") << 0 << "abc" << "Raw";
        QTest::newRow("a number and a letter") << 0 << "12a" << "Raw";
        QTest::newRow("255") << 0 << "255" << "Raw";
        QTest::newRow("999") << 1 << "999" << "Standard";
        QTest::newRow("four digits") << 1 << "1050" << "Standard";
        QTest::newRow("negative") << 2 << "-1" << "Standard (second)";
        QTest::newRow("percentile 101") << 3 << "101" << "Percentile";
        QTest::newRow("a half") << 3 << "2.5" << "Percentile";
        QTest::newRow("years 255") << 4 << "255" << "Age (years)";
        QTest::newRow("12 months") << 5 << "12" << "Age (months)";
    }

    void aRefusedScoreIsNamedKeptInItsBoxAndNotStored() {
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(QString, name);
        w().gridKeyboard()->setFocusCell(27 * 6, true);  // Reading, test 3
        whenShown<SelectionDialogView>(*h, [&](SelectionDialogView& d) {
            type(QStringLiteral("40"));  // a good raw score beside the refused one: not stored either
            QVERIFY(tabUntil([&](QWidget* f) { return f == d.scoreBox(box); }));
            press(Qt::Key_A, Qt::ControlModifier);
            type(typed);
            press(Qt::Key_Return);
            QVERIFY(d.isVisible());
            QCOMPARE(QApplication::focusWidget(), d.scoreBox(box));
            QCOMPARE(d.scoreBox(box)->text(), typed);
            QCOMPARE(h->script.messages.size(), std::size_t(1));
            const QString message = QString::fromStdString(h->script.messages[0].text);
            QVERIFY2(message.contains(QLatin1Char('"') + name + QLatin1Char('"')), qPrintable(message));
            QVERIFY2(message.contains(QLatin1Char('"') + typed + QLatin1Char('"')), qPrintable(message));
            for (int v = 0; v < 7; ++v) QCOMPARE(s().session.reportBuffer.testScore(0, 0, 2, v), 0);
            press(Qt::Key_1);  // on a score box a digit is typing, never a choice
            QVERIFY(d.isVisible());
            press(Qt::Key_Escape);
        });
        press(Qt::Key_Return);
        for (int v = 0; v < 7; ++v) QCOMPARE(s().session.reportBuffer.testScore(0, 0, 2, v), 0);
        QCOMPARE(s().session.selectionGrid[gridIndex(0, 0, 27)], 0);

        // Corrected in the same box, the value is stored.
        backToTheWindow();
        whenShown<SelectionDialogView>(*h, [&](SelectionDialogView& d) {
            QVERIFY(tabUntil([&](QWidget* f) { return f == d.scoreBox(box); }));
            press(Qt::Key_A, Qt::ControlModifier);
            type(QStringLiteral("7"));
            press(Qt::Key_Return);
            QVERIFY(!d.isVisible());
        });
        press(Qt::Key_Return);
        QCOMPARE(s().session.reportBuffer.testScore(0, 0, 2, box), 8);
    }

    void aRowWithoutTextIsDisabledForMouseKeysAndScreenReader() {
        s().commentBank.setText(0, 1, 2, 4, "");  // comment 5 of Progress, column 3 has no text
        w().gridKeyboard()->setFocusCell(2 * 6 + 1, true);
        whenShown<SelectionDialogView>(*h, [&](SelectionDialogView& d) {
            GridCell* empty = d.brick(5);
            QVERIFY(!empty->isEnabled());
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(empty);
            QVERIFY(iface && iface->state().disabled);
            QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Comment 5, no text"));
            QVERIFY(d.brick(4)->isEnabled() && !QAccessible::queryAccessibleInterface(d.brick(4))->state().disabled);

            QTest::mouseClick(empty, Qt::LeftButton);                    // the mouse, on the brick
            QTest::mouseClick(d.textBox(4)->viewport(), Qt::LeftButton);  // and on its empty sentence
            iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());  // a screen reader
            QVERIFY(d.isVisible());
            QCOMPARE(h->script.messages.size(), std::size_t(1));  // the sentence's click says why
            QVERIFY(QString::fromStdString(h->script.messages[0].text).startsWith(QStringLiteral("Comment 5 has no text")));

            // Keys: Down from brick 4 passes over it, and its digit is refused.
            QVERIFY(tabUntil([&](QWidget* f) { return f == d.brick(4); }));
            press(Qt::Key_Down);
            QCOMPARE(QApplication::focusWidget(), d.brick(6));
            press(Qt::Key_5);
            QVERIFY(d.isVisible());
            QCOMPARE(h->script.messages.size(), std::size_t(2));
            QCOMPARE(s().session.selectionGrid[gridIndex(0, 1, 2)], 0);

            // A click on a sentence with text chooses it, and puts no caret in the shared text.
            QTest::mouseClick(d.textBox(3)->viewport(), Qt::LeftButton);
            QVERIFY(!d.isVisible());
        });
        press(Qt::Key_Return);
        QCOMPARE(s().session.selectionGrid[gridIndex(0, 1, 2)], 4);
    }

    // A test name and a sentence are shared by every pupil's report: the
    // change is asked about, and the default answer leaves their files as they were.
    void sharedTextsAskFirstAndTheDefaultAnswerKeepsTheirFiles() {
        const std::string testNames = folder->file("SENDATA/testname");
        const std::string comments = commentFileName(s(), 3, 0);
        const std::vector<uint8_t> namesBefore = fileio::readAll(testNames);
        const std::vector<uint8_t> commentsBefore = fileio::readAll(comments);

        w().gridKeyboard()->setFocusCell(26 * 6, true);
        whenShown<SelectionDialogView>(*h, [this](SelectionDialogView& d) {
            whenShown<ui::TestNameDialog>(*h, [](ui::TestNameDialog& t) {
                QCOMPARE(QApplication::focusWidget(), t.nameBox());
                press(Qt::Key_End);
                type(QStringLiteral(" (Salford)"));
                press(Qt::Key_Return);
            });
            QVERIFY(tabUntil([&](QWidget* f) { return f == d.nameButton(); }));
            press(Qt::Key_Space);
            QVERIFY(activate(&d));
            QVERIFY(d.testPanel()->title().endsWith(QStringLiteral(": Test 2")));
            press(Qt::Key_Escape);
        });
        press(Qt::Key_Return);
        QCOMPARE(h->script.questions.size(), std::size_t(1));
        QVERIFY(QString::fromStdString(h->script.questions[0]).contains(QStringLiteral("every pupil's report")));
        QCOMPARE(s().settings.testNames[0].testName[1].trimmed(), std::string("Test 2"));
        QVERIFY(fileio::readAll(testNames) == namesBefore);

        backToTheWindow();
        w().gridKeyboard()->setFocusCell(3 * 6 + 1, true);
        whenShown<SelectionDialogView>(*h, [this](SelectionDialogView& d) {
            whenShown<ui::SentenceEditDialog>(*h, [](ui::SentenceEditDialog& e) {
                QCOMPARE(QApplication::focusWidget(), e.textBox());
                type(QStringLiteral(" every day"));
                press(Qt::Key_Return);
            });
            QVERIFY(tabUntil([&](QWidget* f) { return f == d.editButton(1); }));
            press(Qt::Key_Space);
            QVERIFY(activate(&d));
            QCOMPARE(d.textBox(1)->toPlainText(), QStringLiteral("X text s0 c1 i3 a1"));
            press(Qt::Key_Return);
            QVERIFY(!d.isVisible());
        });
        press(Qt::Key_Return);
        QCOMPARE(h->script.questions.size(), std::size_t(2));
        QVERIFY(QString::fromStdString(h->script.questions[1]).contains(QStringLiteral("every pupil who has it chosen")));
        QCOMPARE(std::string(s().commentBank.text(0, 1, 3, 1)), std::string("X text s0 c1 i3 a1"));
        QVERIFY(fileio::readAll(comments) == commentsBefore);
    }

    // The linking dialog shows its sentences as the selection dialog does:
    // keys and clicks choose, never type; "Edit sentence..." asks first, and
    // No leaves the comment file as it was, byte for byte.
    void linkingSentencesChooseAndAreAlteredOnlyThroughEditSentence() {
        const std::string comments = commentFileName(s(), 3, 0);
        const std::vector<uint8_t> before = fileio::readAll(comments);
        const QString shown = QStringLiteral("X text s0 c2 i3 a5");  // Difficulties, comment 6
        w().gridKeyboard()->setFocusCell(3 * 6 + 1, true);          // Progress, column 4
        whenShown<SelectionDialogView>(*h, [&](SelectionDialogView& d) {
            whenShown<LinkDialogView>(*h, [&](LinkDialogView& link) {
                QCOMPARE(QApplication::focusWidget(), link.brick(1));
                QVERIFY(tabUntil([&](QWidget* f) { return f == link.textBox(2); }));
                type(QStringLiteral("typed"));  // no caret in the shared text
                QCOMPARE(link.textBox(2)->toPlainText(), shown);
                press(Qt::Key_Space);  // chooses, as its brick does
                QCOMPARE(s().session.selectionGrid[gridIndex(0, 2, 3)], 6);
                QTest::mouseClick(link.textBox(4)->viewport(), Qt::LeftButton);
                QCOMPARE(s().session.selectionGrid[gridIndex(0, 4, 3)], 6);
                QCOMPARE(link.textBox(4)->toPlainText(), QStringLiteral("X text s0 c4 i3 a5"));

                whenShown<ui::SentenceEditDialog>(*h, [&](ui::SentenceEditDialog& e) {
                    QCOMPARE(QApplication::focusWidget(), e.textBox());
                    QCOMPARE(e.textBox()->toPlainText(), shown);
                    type(QStringLiteral(" today"));
                    press(Qt::Key_Return);
                });
                QVERIFY(tabUntil([&](QWidget* f) { return f == link.editButton(2); }));
                press(Qt::Key_Space);
                QCOMPARE(h->script.questions.size(), std::size_t(1));  // answered No, the default
                QVERIFY(QString::fromStdString(h->script.questions[0]).contains(QStringLiteral("every pupil who has it chosen")));
                QCOMPARE(link.textBox(2)->toPlainText(), shown);
                QVERIFY(fileio::readAll(comments) == before);

                h->script.answers = {true};
                whenShown<ui::SentenceEditDialog>(*h, [](ui::SentenceEditDialog&) {
                    type(QStringLiteral(" today"));
                    press(Qt::Key_Return);
                });
                QVERIFY(activate(&link));
                QTest::mouseClick(link.editButton(2), Qt::LeftButton);
                QCOMPARE(link.textBox(2)->toPlainText(), shown + QStringLiteral(" today"));
                QVERIFY(activate(&link));
                press(Qt::Key_Return);  // OK
                QVERIFY(!link.isVisible());
            });
            QVERIFY(tabUntil([&](QWidget* f) { return f == d.linkButton(5); }));
            press(Qt::Key_Space);
        });
        press(Qt::Key_Return);
        QCOMPARE(h->script.questions.size(), std::size_t(2));
        QCOMPARE(std::string(s().commentBank.text(0, 2, 3, 5)), std::string("X text s0 c2 i3 a5 today"));
        // Comment 6 of section c is pair 5 * 6 + 2 = 32: its text is on line 66.
        const QList<QByteArray> lines = QByteArray::fromStdString(readFile(comments)).split('\n');
        QCOMPARE(lines.at(64), QByteArray("6c\r"));
        QCOMPARE(lines.at(65), QByteArray("X text s0 c2 i3 a5 today\r"));
        QVERIFY(h->fatalMessages.empty());
    }

    // A comment without text cannot be chosen in the linking dialog, by mouse,
    // key or screen reader; a chosen one without text can still be un-chosen.
    void linkingCommentWithoutTextIsDisabledForMouseKeysAndScreenReader() {
        s().commentBank.setText(0, 3, 2, 6, "");  // comment 7 of Targets, column 3 has no text
        s().commentBank.setText(0, 5, 2, 6, "");  // nor of Support, where it was chosen before
        s().session.selectionGrid[gridIndex(0, 5, 2)] = 7;
        w().gridKeyboard()->setFocusCell(2 * 6 + 3, true);
        bool linkShown = false;
        whenShown<SelectionDialogView>(*h, [&](SelectionDialogView& d) {
            whenShown<LinkDialogView>(*h, [&](LinkDialogView& link) {
                linkShown = true;
                GridCell* empty = link.brick(3);
                QVERIFY(!empty->isEnabled());
                QCOMPARE(QApplication::focusWidget(), link.editButton(3));  // it needs a text first
                QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(empty);
                QVERIFY(iface && iface->state().disabled);
                QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Targets, comment 7, no text"));

                QTest::mouseClick(empty, Qt::LeftButton);
                iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
                QVERIFY(h->script.messages.empty());
                QTest::mouseClick(link.textBox(3)->viewport(), Qt::LeftButton);  // its empty sentence says why
                QCOMPARE(h->script.messages.size(), std::size_t(1));
                QVERIFY(QString::fromStdString(h->script.messages[0].text)
                            .startsWith(QStringLiteral("Comment 7 of Targets has no text")));
                QCOMPARE(s().session.selectionGrid[gridIndex(0, 3, 2)], 0);

                // Chosen before its text went: the brick takes the choice away, then no more clicks.
                QVERIFY(link.brick(5)->isEnabled());
                QTest::mouseClick(link.brick(5), Qt::LeftButton);
                QCOMPARE(s().session.selectionGrid[gridIndex(0, 5, 2)], 0);
                QVERIFY(!link.brick(5)->isEnabled());
                QVERIFY(QAccessible::queryAccessibleInterface(link.brick(5))->state().disabled);

                QVERIFY(tabUntil([&](QWidget* f) { return f == link.hand(3); }));
                press(Qt::Key_Tab);  // passes over the brick
                QCOMPARE(QApplication::focusWidget(), link.upButton(3));

                press(Qt::Key_Space);  // the up button: comment 8 has text
                QVERIFY(empty->isEnabled());
                QVERIFY(!QAccessible::queryAccessibleInterface(empty)->state().disabled);
                QCOMPARE(accessibleName(empty), QStringLiteral("Targets, comment 8"));
            });
            QVERIFY(tabUntil([&](QWidget* f) { return f == d.linkButton(6); }));
            press(Qt::Key_Space);
        });
        press(Qt::Key_Return);
        QVERIFY(linkShown);
        QCOMPARE(s().session.selectionGrid[gridIndex(0, 3, 2)], 0);
    }

    // The window's real question box: Return (or Escape) gives No, the answer
    // that keeps a shared text as it was.
    void theQuestionsDefaultAnswerIsNo() {
        ui::QtDialogs dialogs;
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            QString asked;
            QTimer::singleShot(0, [key, &asked] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box) return;
                asked = box->text();
                QTest::keyClick(box, key);
                if (box->isVisible()) box->done(QMessageBox::Yes);  // not closed by the key: a failure, not a hang
            });
            QVERIFY(!dialogs.askYesNo("Rename it?", MessageIcon::None));
            QCOMPARE(asked, QStringLiteral("Rename it?"));
        }
    }

    void gridKeysStopAtTheEdgesAndTheFocusCellIsDrawn() {
        ui::CellStrip* first = w().grid()->stripOf(0);
        const QImage before = first->grab(w().grid()->stripOf(0)->cellRect(0)).toImage();
        w().gridKeyboard()->setFocusCell(0, true);
        QVERIFY(first->hasFocus());
        QVERIFY(first->grab(first->cellRect(0)).toImage() != before);  // a focus mark can be seen
        press(Qt::Key_Left);
        press(Qt::Key_Up);
        QCOMPARE(focusedGridCell(), 0);
        press(Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(focusedGridCell(), 29 * 6 + 5);
        press(Qt::Key_Down);
        press(Qt::Key_Right);
        QCOMPARE(focusedGridCell(), 29 * 6 + 5);
        QCOMPARE(w().statusLabel(1)->text().trimmed(), QStringLiteral("Support"));
        press(Qt::Key_PageUp);  // no subject before the first
        QCOMPARE(s().session.currentSubject, 0);
        for (int n = 0; n < 20; ++n) press(Qt::Key_PageDown);
        QCOMPARE(s().session.currentSubject, 14);
        // Only the focus cell is a stop of the Tab chain.
        int tabStops = 0;
        for (const ui::CellStrip* strip : w().grid()->strips()) tabStops += (strip->focusPolicy() & Qt::TabFocus) ? 1 : 0;
        QCOMPARE(tabStops, 1);
    }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
