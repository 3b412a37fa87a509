// Copy, Cut and Paste from the menus, through Select Pupils.
#include <QComboBox>
#include <QGroupBox>

#include "menus_fixture.h"
#include "printing_suite.h"
#include "app/clipboard.h"

using namespace tallowby;
using namespace tallowby::test;

namespace {

std::vector<std::string> pupilsOfClass(AppState& s, int classSlot) {
    std::vector<std::string> names;
    for (int slot : pupilsOfClassInListOrder(s, classSlot)) names.push_back(s.set.pupilTable[slot].surname.trimmed());
    return names;
}

}  // namespace

class MenusClipboardTest : public QObject {
    Q_OBJECT
private slots:
    void copyThenPasteIntoAnotherClass();
    void cutClearsThePupilsOfTheClass();
    void selectPupilsInCopyModeHasNoReportList();
    void pasteIntoAFullSetWarns();
};

void MenusClipboardTest::copyThenPasteIntoAnotherClass() {
    MenuWindow w;
    QAction* paste = w.h->window->action(QStringLiteral("pastepup"));
    QVERIFY(!paste->isEnabled());
    w.pickPupils({{"Adams Amy"}, {"Cole Cal"}});
    w.trigger("copypup0");
    QVERIFY(paste->isEnabled());
    QCOMPARE(w.s().copyCount, 1);

    w.h->window->comboClick(0, 1);  // class Ash
    w.script().answers.push_back(true);
    w.trigger("pastepup");
    QCOMPARE(w.script().questions.back(), std::string("Paste pupil names from clipboard into this class?"));
    QCOMPARE(pupilsOfClass(w.s(), 1), (std::vector<std::string>{"Adams", "Cole", "Young"}));
    QCOMPARE(pupilsOfClass(w.s(), 0), (std::vector<std::string>{"Adams", "Brown", "Cole"}));  // a copy

    w.trigger("pastepup");  // answered No
    QCOMPARE(pupilsOfClass(w.s(), 1).size(), std::size_t(3));
}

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
    QCOMPARE(pupilsOfClass(w.s(), 0).size(), std::size_t(3));
    QVERIFY(!w.h->window->action(QStringLiteral("pastepup"))->isEnabled());
}

void MenusClipboardTest::pasteIntoAFullSetWarns() {
    MenuWindow w;
    AppState& s = w.s();
    for (int slot = 4; slot <= s.set.maxPupilIndex; ++slot) {  // fill every free slot but one
        if (slot == 19) continue;
        s.set.pupilTable[slot].inUse = -1;
        s.set.pupilTable[slot].classIndex = 2;
        savepn(s, slot);
    }
    w.pickPupils({{"Adams Amy"}, {"Brown Tom"}});
    w.trigger("copypup0");
    w.script().answers.push_back(true);
    w.trigger("pastepup");
    QCOMPARE(w.script().messages.back().text, fullWarningText("paste all these pupil details"));
    QCOMPARE(s.copyCount, 0);  // the clipboard is shortened to what fitted
    QCOMPARE(s.set.pupilTable[19].inUse, int16_t(-1));
}

static const bool registered = registerPrintingSuite<MenusClipboardTest>();
#include "menus_clipboard_test.moc"
