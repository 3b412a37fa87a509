// The writing aids in the real window, offscreen: spelling where a comment is
// edited, the class overview and the reports that read alike.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolButton>

#include "aids/word_list.h"
#include "app/startup/comment_bank_files.h"
#include "cli_check.h"
#include "comments/comment_files.h"
#include "program_folder.h"
#include "ui/aids/spelling_highlighter.h"
#include "ui/dialogs/aids/class_overview_dialog.h"
#include "ui/dialogs/aids/similar_reports_dialog.h"
#include "ui/dialogs/comments/find_sentence_dialog.h"
#include "ui/dialogs/comments/selection_dialog.h"
#include "ui/dialogs/comments/sentence_edit_dialog.h"
#include "keyboard_support.h"
#include "store/selection_grid.h"

using namespace tallowby;
using namespace tallowby::test;
using tallowby::ui::ClassOverviewDialog;
using tallowby::ui::SelectionDialogView;
using tallowby::ui::SimilarReportsDialog;

namespace {

int cellNumber(int section, int item) { return item * kSections + section; }

// Whether the spelling underline lies under word in box.
bool underlined(QPlainTextEdit* box, const QString& word) {
    const int at = box->toPlainText().indexOf(word);
    if (at < 0) return false;
    const QTextBlock block = box->document()->findBlock(at);
    const int start = at - block.position();
    for (const QTextLayout::FormatRange& range : block.layout()->formats())
        if (range.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline && range.start <= start &&
            range.start + range.length >= start + word.size())
            return true;
    return false;
}

// Where a right-click on word lands.
QPoint pointAt(QPlainTextEdit* box, const QString& word) {
    QTextCursor cursor(box->document());
    cursor.setPosition(box->toPlainText().indexOf(word) + 1);
    return box->cursorRect(cursor).center();
}

QAction* menuEntry(QMenu* menu, const QString& text) {
    for (QAction* action : menu->actions())
        if (action->text() == text) return action;
    return nullptr;
}

int cliSpell(const std::string& programFolder) { return runCliOn(programFolder, {"spell"}).exitCode; }

}  // namespace

class AidsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolder> folder;

private slots:
    void init() {
        folder = std::make_unique<ProgramFolder>();
        folder->writeSharedFilesAndSet();
        folder->writeCommentFile(0, 3);
    }

    void aMisspeltWordIsUnderlinedCorrectedAndAddedToTheWordList() {
        WindowHarness h(folder->path());
        h.script.answers = {true};  // yes, change the sentence for every pupil
        h.then<SelectionDialogView>([&h](SelectionDialogView& d) {
            h.then<ui::SentenceEditDialog>([&h](ui::SentenceEditDialog& e) {
                QPlainTextEdit* box = e.textBox();
                QVERIFY(!underlined(box, "text"));
                box->moveCursor(QTextCursor::End);
                QTest::keyClicks(box, " will recieve help");
                QVERIFY(underlined(box, "recieve"));
                QVERIFY(!underlined(box, "help"));

                std::unique_ptr<QMenu> menu(ui::spellingMenu(box, pointAt(box, "recieve"), *h.state));
                QAction* correction = menuEntry(menu.get(), QStringLiteral("receive"));
                QVERIFY(correction);
                correction->trigger();
                QCOMPARE(box->toPlainText(), QStringLiteral("X text s0 c1 i3 a2 will receive help"));
                QVERIFY(!underlined(box, "receive"));

                box->moveCursor(QTextCursor::End);  // the correction left the cursor after "receive"
                QTest::keyClicks(box, " from Kwabenaa");
                QVERIFY(underlined(box, "Kwabenaa"));
                menu.reset(ui::spellingMenu(box, pointAt(box, "Kwabenaa"), *h.state));
                QVERIFY(menuEntry(menu.get(), QString::fromLatin1(ui::kAddToWordList)));
                menuEntry(menu.get(), QString::fromLatin1(ui::kAddToWordList))->trigger();
                QVERIFY(!underlined(box, "Kwabenaa"));
                // A known word offers no spelling entries.
                menu.reset(ui::spellingMenu(box, pointAt(box, "help"), *h.state));
                QVERIFY(!menuEntry(menu.get(), QString::fromLatin1(ui::kAddToWordList)));
                e.okButton()->click();
            });
            d.editButton(2)->click();
            d.nameOrOkClicked(1);
        });
        h.window->gridCellClicked(cellNumber(1, 3));
        QVERIFY(h.actions.empty());
        QVERIFY(h.script.messages.empty());

        QFile list(QString::fromStdString(wordListPath(folder->path())));
        QVERIFY(list.open(QIODevice::ReadOnly));
        QCOMPARE(list.readAll(), QByteArray("Kwabenaa\r\n"));
        // The saved bank holds the word, and the batch tool knows it from the same list.
        QFile comments(QString::fromStdString(commentFileName(*h.state, 3, 0)));
        QVERIFY(comments.open(QIODevice::ReadOnly));
        QVERIFY(comments.readAll().contains("will receive help from Kwabenaa\r\n"));
        QCOMPARE(cliSpell(folder->path()), 0);
    }

    // Ctrl+F, two words of a sentence in any order, Enter: the sentence is
    // chosen in its cell and stored; then again by mouse, a double-click on
    // a row of the list.
    void findASentenceByTwoOfItsWordsAndChooseIt() {
        WindowHarness h(folder->path());
        h.window->show();
        QVERIFY(activate(h.window.get()));
        const int pupil = h.state->session.currentPupil;
        QVERIFY(pupil >= 0);
        whenShown<ui::FindSentenceDialog>(h, [](ui::FindSentenceDialog& d) {
            QCOMPARE(QApplication::focusWidget(), d.wordsBox());
            type(QStringLiteral("A7 c2"));  // "X text s0 c2 i3 a7"
            QCOMPARE(d.matchTable()->rowCount(), 1);
            QCOMPARE(d.matchTable()->item(0, 1)->text(), QStringLiteral("X text s0 c2 i3 a7"));
            QVERIFY(d.matchTable()->item(0, 0)->text().endsWith(QStringLiteral(" - Column 4")));
            press(Qt::Key_Return);
        });
        press(Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(int(h.state->session.selectionGrid[gridIndex(0, 2, 3)]), 8);  // the eighth sentence, a7
        QCOMPARE(folder->storedRecord(pupil).selectionCount(0), 1);  // stored as soon as it was chosen

        h.then<ui::FindSentenceDialog>([](ui::FindSentenceDialog& d) {
            QTest::keyClicks(d.wordsBox(), QStringLiteral("i3 a1"));  // in each of the six sections
            QCOMPARE(d.matchTable()->rowCount(), 6);
            QTableWidget* table = d.matchTable();
            const QRect row = table->visualItemRect(table->item(1, 1));
            QCOMPARE(table->item(1, 1)->text(), QStringLiteral("X text s0 c1 i3 a1"));
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, row.center());
            QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, row.center());
        });
        h.window->action(QStringLiteral("findSentence"))->trigger();
        QCOMPARE(int(h.state->session.selectionGrid[gridIndex(0, 1, 3)]), 2);
        QCOMPARE(folder->storedRecord(pupil).selectionCount(0), 2);
        QVERIFY(h.actions.empty());
        QVERIFY(h.script.messages.empty());
    }

    void overviewAndReportsThatReadAlike() {
        WindowHarness h(folder->path());
        ui::MainWindow& w = *h.window;
        // Amy (on screen) and Tom are given the same comment; Amy's is not yet saved.
        const auto choose = [&h, &w](int k) {
            h.then<SelectionDialogView>([k](SelectionDialogView& d) { d.brickClicked(k); });
            w.gridCellClicked(cellNumber(1, 3));
        };
        choose(3);
        w.comboClick(1, 1);  // Brown Tom
        choose(3);
        w.comboClick(1, 0);  // back to Adams Amy
        QCOMPARE(h.state->session.currentPupil, 1);

        h.then<ClassOverviewDialog>([](ClassOverviewDialog& d) {
            d.show();  // as exec() shows it, so the mouse finds the rows
            QTableWidget* table = d.table();
            QCOMPARE(table->rowCount(), 2);
            // The name heads its row, so it stays in view however far the table scrolls.
            QCOMPARE(table->verticalHeaderItem(0)->text(), QStringLiteral("Amy Adams"));
            QCOMPARE(table->item(0, ui::kProgressColumn)->text(), QStringLiteral("in progress"));
            QCOMPARE(table->horizontalHeaderItem(ui::kFirstSubjectColumn)->text(), QStringLiteral("Reading"));
            QCOMPARE(table->item(0, ui::kFirstSubjectColumn)->text(), QStringLiteral("1"));
            QVERIFY(table->item(0, ui::kFirstSubjectColumn + kSubjects)->text().startsWith(QStringLiteral("Phonics, ")));
            table->sortByColumn(ui::kFirstSubjectColumn, Qt::AscendingOrder);
            table->sortByColumn(ui::kOverviewDateColumn, Qt::DescendingOrder);
            table->horizontalHeader()->setSortIndicator(ui::kProgressColumn, Qt::DescendingOrder);
            // Sorted rows keep their names.
            for (int row = 0; row < 2; ++row)
                QCOMPARE(table->verticalHeaderItem(row)->text() == QStringLiteral("Tom Brown"),
                         table->item(row, ui::kFirstSubjectColumn)->data(Qt::UserRole + 1).toInt() == 0);
            const int tom = table->verticalHeaderItem(0)->text() == QStringLiteral("Tom Brown") ? 0 : 1;
            const QPoint at = table->visualItemRect(table->item(tom, ui::kProgressColumn)).center();
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
        });
        w.action(QStringLiteral("overview"))->trigger();
        QCOMPARE(h.state->session.currentPupil, 0);
        QCOMPARE(w.chooser(1)->currentText(), QStringLiteral("Brown Tom"));

        h.then<SimilarReportsDialog>([](SimilarReportsDialog& d) {
            d.show();
            QCOMPARE(d.thresholdBox()->value(), 80);
            QCOMPARE(d.pairTable()->rowCount(), 1);
            QCOMPARE(d.pairTable()->item(0, 0)->text(), QStringLiteral("Tom Brown"));
            QCOMPARE(d.pairTable()->item(0, 2)->text(), QStringLiteral("100"));
            QCOMPARE(d.sharedText()->toPlainText(), QStringLiteral("X text s0 c1 i3 a2."));
            d.thresholdBox()->setValue(100);
            QCOMPARE(d.pairTable()->rowCount(), 1);
            // A double-click on the second name opens that pupil.
            QTableWidget* pairs = d.pairTable();
            const QPoint at = pairs->visualItemRect(pairs->item(0, 1)).center();
            QTest::mouseClick(pairs->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(pairs->viewport(), Qt::LeftButton, {}, at);
        });
        w.action(QStringLiteral("similar"))->trigger();
        QCOMPARE(h.state->session.currentPupil, 1);
        QVERIFY(h.actions.empty());
        QVERIFY(h.fatalMessages.empty());
    }

    // Enter on a row opens its pupil at the report the aid looked at, from
    // both aids; it never just closes them.
    void theAidsOpenAPupilWithEnter() {
        WindowHarness h(folder->path());
        ui::MainWindow& w = *h.window;
        const auto choose = [&h, &w] {
            h.then<SelectionDialogView>([](SelectionDialogView& d) { d.brickClicked(3); });
            w.gridCellClicked(cellNumber(1, 3));
        };
        choose();            // Adams Amy, report 1
        w.comboClick(1, 1);  // Brown Tom
        choose();
        w.comboClick(1, 0);
        w.comboClick(2, 2);  // Amy's report 3 on screen
        w.show();
        QVERIFY(activate(&w));
        whenShown<ClassOverviewDialog>(h, [](ClassOverviewDialog& d) {
            QCOMPARE(QApplication::focusWidget(), d.table());
            QCOMPARE(d.table()->item(0, ui::kProgressColumn)->text(), QStringLiteral("not started"));
            press(Qt::Key_Down);  // Tom Brown, second in the list
            press(Qt::Key_Return);
            QCOMPARE(d.chosenSlot(), 0);
            QVERIFY(!d.isVisible());
        });
        w.action(QStringLiteral("overview"))->trigger();
        QCOMPARE(h.state->session.currentPupil, 0);
        QCOMPARE(h.state->session.currentReport, 2);  // the report the overview showed

        w.comboClick(1, 0);  // back to Amy, report 1
        whenShown<SimilarReportsDialog>(h, [](SimilarReportsDialog& d) {
            QVERIFY(d.findChild<QLabel*>(QStringLiteral("alikeRule"))->text().contains(QStringLiteral("counts half")));
            QCOMPARE(d.pairTable()->rowCount(), 1);
            d.pairTable()->setFocus();
            press(Qt::Key_Return);
            QCOMPARE(d.chosenSlot(), 0);  // the pair's first pupil, Tom
            QVERIFY(!d.isVisible());
        });
        w.action(QStringLiteral("similar"))->trigger();
        QCOMPARE(h.state->session.currentPupil, 0);
        QCOMPARE(h.state->session.currentReport, 0);
        QVERIFY(h.fatalMessages.empty());
    }
};

QTEST_MAIN(AidsTest)
#include "aids_test.moc"
