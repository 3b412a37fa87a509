// One teacher's afternoon from the menus: a new set, pupils with comments, a
// selection printed to CSV and to PDF, an export imported into another class,
// and pupils pasted into an additional set.
#include <QDir>
#include <QFrame>

#include "app/data_files.h"
#include "menus_fixture.h"
#include "printing_suite.h"
#include "ui/dialogs/export_options_dialog.h"
#include "ui/dialogs/setup_dialog.h"

using namespace tallowby;
using namespace tallowby::test;

class MenusEndToEndTest : public QObject {
    Q_OBJECT
private slots:
    void newSetToAdditionalSet();
};

void MenusEndToEndTest::newSetToAdditionalSet() {
    MenuWindow w(false);
    AppState& s = w.s();
    QVERIFY(!w.h->window->banner()->isHidden());

    // A new main set with the default sizes.
    w.h->then<ui::SetupDialog>([](ui::SetupDialog& d) { d.button(0)->click(); });
    w.trigger("sup0");
    QCOMPARE(s.set.maxPupilIndex, 119);
    QVERIFY(w.h->window->banner()->isHidden());

    // Three pupils in class 1, each with a comment chosen in subject 1.
    s.set.classTable[0].className.set("Oak");
    saveClassEntry(s, 0);
    const char* names[3][2] = {{"Ann", "Ames"}, {"Ben", "Bell"}, {"Cat", "Cox"}};
    for (int slot = 0; slot < 3; ++slot) {
        s.set.pupilTable[slot].inUse = -1;
        s.set.pupilTable[slot].christianName.set(names[slot][0]);
        s.set.pupilTable[slot].surname.set(names[slot][1]);
        s.set.pupilTable[slot].gender.set(slot == 1 ? "B" : "G");
        savePupilEntry(s, slot);
    }
    for (int a = 0; a < kAlternatives; ++a) s.commentBank.setText(0, 0, 0, a, "X reads book " + std::to_string(a + 1));
    fillPupilList(s, 0);
    for (int line = 0; line < 3; ++line) {
        w.h->window->comboClick(1, line);  // leaving a pupil stores its choices
        s.session.selectionGrid[gridIndex(0, 0, 0)] = static_cast<uint8_t>(line + 1);
    }
    w.h->window->comboClick(1, 0);

    // The selection to CSV, then to PDF.
    w.trigger("rtype1");
    w.script().fileNames.push_back(w.file("MailMerge/class.csv"));
    w.pickPupils({{"Ames", 0}, {"Bell", 0}, {"Cox", 0}});
    w.trigger("pone1");
    const std::string csv = readFile(w.file("MailMerge/class.csv"));
    QCOMPARE(countOf(csv, "\r\n"), 3);  // a row per pupil, each with its own choice, in list order
    QVERIFY(csv.find("\"Ann reads book 1. \"") < csv.find("\r\n"));  // a field of the first row
    QVERIFY(csv.find("Ann reads book 1.") < csv.find("Ben reads book 2."));
    QVERIFY(csv.find("Ben reads book 2.") < csv.find("Cat reads book 3."));
    w.trigger("rtype4");
    w.script().fileNames.push_back(w.file("MailMerge/class.pdf"));
    w.pickPupils({{"Ames", 0}, {"Bell", 0}, {"Cox", 0}});
    w.trigger("pone1");
    QCOMPARE(pdfPageCount(readFile(w.file("MailMerge/class.pdf"))), 3);

    // Export two pupils and import them into class 2.
    const std::string exported = w.file("MailMerge/two.csv");
    w.pickPupils({{"Ames", 0}, {"Cox", 0}});
    w.h->then<ui::ExportOptionsDialog>([&](ui::ExportOptionsDialog& d) {
        w.script().fileNames.push_back(exported);
        d.button(0)->click();
        d.button(2)->click();
    });
    w.trigger("expup1");
    w.h->window->comboClick(0, 1);
    w.h->then<ui::ExportOptionsDialog>([&](ui::ExportOptionsDialog& d) {
        w.script().fileNames.push_back(exported);
        d.button(0)->click();
        d.button(1)->click();
    });
    w.trigger("impmenu");
    QCOMPARE(pupilsOfClassInListOrder(s, 1).size(), std::size_t(2));

    // An additional set; the pupils of class 1 are copied and pasted into it.
    const std::string stick = w.file("stick");
    QDir().mkpath(QString::fromStdString(stick));
    w.h->then<ui::SetupDialog>([](ui::SetupDialog& d) {
        d.classList()->setCurrentRow(0);
        d.pupilList()->setCurrentRow(0);
        d.button(0)->click();
    });
    w.script().folders.push_back(stick);
    w.trigger("sup1");
    w.h->window->comboClick(0, 0);
    w.pickPupils({{"Bell"}, {"Cox"}});
    w.trigger("copypup0");
    w.script().folders.push_back(stick + "/SENData");
    w.trigger("loadpf1");
    QCOMPARE(s.set.maxPupilIndex, 19);
    w.script().answers.push_back(true);
    w.trigger("pastepup");
    std::vector<std::string> pasted;
    for (int slot : pupilsOfClassInListOrder(s, 0)) pasted.push_back(s.set.pupilTable[slot].surname.trimmed());
    QCOMPARE(pasted, (std::vector<std::string>{"Bell", "Cox"}));

    // Pasted with their reports: Cat's stored choice came along.
    w.trigger("rtype0");
    w.script().fileNames.push_back(w.file("MailMerge/pasted.txt"));
    w.pickPupils({{"Cox", 0}});
    w.trigger("pone1");
    QVERIFY(readFile(w.file("MailMerge/pasted.txt")).find("Cat reads book 3.") != std::string::npos);
    QVERIFY(w.h->fatalMessages.empty());
}

static const bool registered = registerPrintingSuite<MenusEndToEndTest>();
#include "menus_end_to_end_test.moc"
