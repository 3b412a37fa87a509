// Copy, Cut and Paste from the menus, through Select Pupils.
#include <QComboBox>
#include <QGroupBox>

#include "app/clipboard/clipboard.h"
#include "cli_check.h"
#include "menus_fixture.h"
#include "printing_suite.h"

using namespace tallowby;
using namespace tallowby::test;

namespace {

// Collects the trimmed surnames of a class's pupils, in the order pupilsOfClassInListOrder returns
// them, so each test can compare a class against a plain list of names; a class with no pupils
// gives an empty vector.
std::vector<std::string> pupilsOfClass(AppState& s, int classSlot) {
    std::vector<std::string> names;
    for (int slot : pupilsOfClassInListOrder(s, classSlot)) names.push_back(s.set.pupilTable[slot].surname.trimmed());
    return names;
}

}  // namespace

// Each private slot is one independent test, and each builds its own MenuWindow, so no pupil table
// or clipboard state carries over from one test to the next.
class MenusClipboardTest : public QObject {
    Q_OBJECT
private slots:
    void copyThenPasteIntoAnotherClass();
    void cutClearsThePupilsOfTheClass();
    void selectPupilsInCopyModeHasNoReportList();
    void pasteIntoAFullSetWarns();
    void cutPupilsOutliveExitAndRestart();
    void selectPupilsShowsNamesWhole();
};

// Class 0 starts with Adams, Brown and Cole, and class Ash with Young. Copying two of them and
// pasting into Ash gives Adams, Cole, Young there, while class 0 keeps all three, because Copy
// leaves the source class untouched.
void MenusClipboardTest::copyThenPasteIntoAnotherClass() {
    MenuWindow w;
    QAction* paste = w.h->window->action(QStringLiteral("pastepup"));
    // Paste stays disabled until something is on the clipboard.
    QVERIFY(!paste->isEnabled());
    w.pickPupils({{"Adams Amy"}, {"Cole Cal"}});
    w.trigger("copypup0");
    QVERIFY(paste->isEnabled());
    QCOMPARE(w.s().clipboardPupils, 2);

    // The class must be switched before Paste, since Paste fills whichever class is current.
    w.h->window->comboClick(0, 1);  // class Ash
    w.script().answers = {true, true};  // paste, and a second copy of pupils already in the set
    w.trigger("pastepup");
    const auto& asked = w.script().questions;
    // The questions are checked from the end of the list: the paste question comes second-last,
    // and the duplicate warning, which counts the 2 pupils already in the set, comes last.
    QCOMPARE(asked.at(asked.size() - 2), std::string("Paste pupil names from clipboard into this class?"));
    QVERIFY2(asked.back().starts_with("2 of the pupils on the clipboard are already in these pupil files"),
             asked.back().c_str());
    QCOMPARE(pupilsOfClass(w.s(), 1), (std::vector<std::string>{"Adams", "Cole", "Young"}));
    QCOMPARE(pupilsOfClass(w.s(), 0), (std::vector<std::string>{"Adams", "Brown", "Cole"}));  // a copy

    // The scripted answers are used up by now, so this Paste is declined even though the clipboard
    // still holds two pupils.
    w.trigger("pastepup");  // answered No
    QCOMPARE(pupilsOfClass(w.s(), 1).size(), std::size_t(3));
}

// copypup1 is Cut: the picked pupil leaves class 0, and the current pupil moves to index 0, the
// first pupil still in the list.
void MenusClipboardTest::cutClearsThePupilsOfTheClass() {
    MenuWindow w;
    w.pickPupils({{"Adams Amy"}});
    w.trigger("copypup1");
    QCOMPARE(pupilsOfClass(w.s(), 0), (std::vector<std::string>{"Brown", "Cole"}));
    QCOMPARE(w.s().session.currentPupil, 0);  // the first remaining pupil
    QVERIFY(w.h->window->action(QStringLiteral("pastepup"))->isEnabled());
}

void MenusClipboardTest::selectPupilsInCopyModeHasNoReportList() {
    MenuWindow w;
    // The callback runs when the dialog opens; in Cut mode every label says Cut and the report
    // list frame is hidden.
    w.h->then<ui::SelectPupilsDialog>([](ui::SelectPupilsDialog& d) {
        QCOMPARE(d.windowTitle(), QStringLiteral("Select Pupils to Cut"));
        QCOMPARE(d.button(kAddButton)->text(), QStringLiteral("Add selected name to Cut List"));
        QCOMPARE(d.button(kRemoveButton)->text(), QStringLiteral("Remove selected name from Cut List"));
        QCOMPARE(d.frame(kPrintList)->title(), QStringLiteral("Cut List"));
        QCOMPARE(d.frame(kPupilList)->title(), QStringLiteral("Pupil List:"));
        QCOMPARE(d.list(kPupilList)->count(), 3);
        QVERIFY(d.frame(kReportList)->isHidden());
        // Closed with the close box: nothing is cut.
    });
    w.trigger("copypup1");
    // Closing the dialog without choosing anyone cuts nothing, so the class keeps 3 pupils and
    // Paste stays disabled.
    QCOMPARE(pupilsOfClass(w.s(), 0).size(), std::size_t(3));
    QVERIFY(!w.h->window->action(QStringLiteral("pastepup"))->isEnabled());
}

void MenusClipboardTest::pasteIntoAFullSetWarns() {
    MenuWindow w;
    AppState& s = w.s();
    // Slots from 4 up to maxPupilIndex are put into class 2, with slot 19 skipped, so exactly one
    // free slot is left for the two copied pupils.
    for (int slot = 4; slot <= s.set.maxPupilIndex; ++slot) {  // fill every free slot but one
        if (slot == 19) continue;
        s.set.pupilTable[slot].inUse = -1;
        s.set.pupilTable[slot].classIndex = 2;
        savePupilEntry(s, slot);
    }
    w.pickPupils({{"Adams Amy"}, {"Brown Tom"}});
    w.trigger("copypup0");
    w.script().answers = {true, true};  // paste, and second copies
    w.trigger("pastepup");
    // Only one of the two pupils fits: it goes into slot 19, the warning is shown, and the
    // clipboard count drops from 2 to 1.
    QCOMPARE(w.script().messages.back().text, fullWarningText("paste all these pupil details"));
    QCOMPARE(s.clipboardPupils, 1);  // the clipboard is shortened to what fitted
    QCOMPARE(s.set.pupilTable[19].inUse, int16_t(-1));
}

void MenusClipboardTest::cutPupilsOutliveExitAndRestart() {
    MenuWindow w;
    w.pickPupils({{"Adams Amy"}});
    w.trigger("copypup1");
    // Cut pupils that have not been pasted make every exit ask first; with no answer scripted the
    // default No applies, so close() returns false and the first senexit does not quit.
    QVERIFY(!w.h->window->close());  // the close box asks; No, the default, keeps the program open
    QCOMPARE(w.script().questions.size(), std::size_t(1));
    QCOMPARE(w.script().questions.back(),
             std::string("The clipboard holds 1 pupil that you cut and have not pasted yet. They stay on the "
                         "clipboard for Paste after the next start. Exit Tallowby now?"));
    w.trigger("senexit");
    QCOMPARE(w.h->quits, 0);
    w.script().answers.push_back(true);
    w.trigger("senexit");
    QCOMPARE(w.h->quits, 1);

    // A new harness on the same folder stands for the next start; the cut pupil is still on the
    // clipboard, so Paste is already enabled.
    WindowHarness next(w.folder.path());  // the next start
    QAction* paste = next.window->action(QStringLiteral("pastepup"));
    QVERIFY(paste->isEnabled());
    next.window->comboClick(0, 1);  // class Ash
    next.script.answers.push_back(true);
    paste->trigger();
    QCOMPARE(pupilsOfClass(*next.state, 1), (std::vector<std::string>{"Adams", "Young"}));
    const std::size_t asked = next.script.questions.size();
    next.window->exitClicked();  // pasted: nothing waits, nothing to ask
    QCOMPARE(next.quits, 1);
    // Once the pupil is pasted, exit quits without asking, so the question count stays where it
    // was.
    QCOMPARE(next.script.questions.size(), asked);
    // The folder left by both runs must give no problems from the command-line check.
    QVERIFY2(cliCheckProblems(w.folder.path()).isEmpty(), qPrintable(cliCheckProblems(w.folder.path())));
}

void MenusClipboardTest::selectPupilsShowsNamesWhole() {
    MenuWindow w;
    w.h->then<ui::SelectPupilsDialog>([](ui::SelectPupilsDialog& d) {
        d.show();
        QListWidget* pupils = d.list(kPupilList);
        // The list shows the surname before the first name, and at full length.
        QCOMPARE(pupils->item(0)->text(), QStringLiteral("Adams Amy"));  // no slot number, no "..."
        QCOMPARE(pupils->textElideMode(), Qt::ElideNone);
        pupils->setCurrentRow(0);
        // The click is emitted by hand, because the dialog acts on itemClicked rather than on the
        // current row alone.
        emit pupils->itemClicked(pupils->item(0));
        d.button(kAddButton)->click();
        QCOMPARE(d.list(kPrintList)->item(0)->text(), QStringLiteral("Adams Amy"));
    });
    w.trigger("copypup0");  // closed with the close box: nothing copied
    QCOMPARE(w.s().clipboardPupils, 0);
}

// Registers the test class with the printing suite when the program loads.
static const bool registered = registerPrintingSuite<MenusClipboardTest>();
#include "menus_clipboard_test.moc"
