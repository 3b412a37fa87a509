// Export and Import from the menus: the options dialog, the test data dialog,
// the file written and read, and the summary list.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>

#include <fstream>

#include "menus_fixture.h"
#include "printing_suite.h"
#include "ui/dialogs/export_options_dialog.h"
#include "ui/dialogs/test_data_dialog.h"

using namespace tallowby;
using namespace tallowby::test;

// Each slot opens the export/import options dialog through a menu action and drives it from a then
// callback, which runs once that dialog appears.
class MenusExchangeTest : public QObject {
    Q_OBJECT
private slots:
    void exportDialogShowsItsOptions();
    void exportSelectionThenImportIntoAnotherClass();
    void testDataDialogKeepsTicksOnlyOnOk();
    void importListsEachProblemAndStoresOnlyTheSoundLines();
};

// In export mode the summary list and buttons 1 and 3 start hidden; button 3 appears as soon as
// Test Data is ticked.
void MenusExchangeTest::exportDialogShowsItsOptions() {
    MenuWindow w;
    w.h->then<ui::ExportOptionsDialog>([](ui::ExportOptionsDialog& d) {
        QCOMPARE(d.windowTitle(), QStringLiteral("Select data to Export"));
        QCOMPARE(d.frame()->title(), QStringLiteral("Click below to select data to Export"));
        const char* fields[4] = {"Gender", "Date of Birth", "SEN Stage", "Test Data"};
        for (int k = 0; k < 4; ++k) QCOMPARE(d.field(k)->text(), QString::fromLatin1(fields[k]));
        QCOMPARE(d.headerCheck()->text(), QStringLiteral("Add header information to file"));
        QVERIFY(!d.headerCheck()->isHidden());
        QCOMPARE(d.button(0)->text(), QStringLiteral("Click here to start Export"));
        QCOMPARE(d.button(2)->text(), QStringLiteral("Quit"));
        QVERIFY(d.summaryList()->isHidden());
        QVERIFY(d.button(1)->isHidden());
        QVERIFY(d.button(3)->isHidden());
        d.field(3)->setChecked(true);  // ticking "Test Data" shows its button at once
        QVERIFY(!d.button(3)->isHidden());
        QCOMPARE(d.button(3)->text(), QStringLiteral("Click here to select Test data to Export"));
    });
    w.trigger("expup0");
    // The dialog was closed without Start or Quit, so the Test Data tick is not stored.
    QCOMPARE(w.s().settings.headings.exportFields[3], uint8_t(0));  // the close box stores nothing
}

void MenusExchangeTest::exportSelectionThenImportIntoAnotherClass() {
    MenuWindow w;
    const std::string exported = w.file("MailMerge/pupils.csv");
    // The file rows follow the order the pupils were picked in, so Tom Brown comes before Amy
    // Adams.
    w.pickPupils({{"Brown Tom", 0}, {"Adams Amy", 0}});
    w.h->then<ui::ExportOptionsDialog>([&](ui::ExportOptionsDialog& d) {
        d.field(0)->setChecked(true);  // gender
        d.headerCheck()->setChecked(false);
        w.script().fileNames.push_back(exported);
        d.button(0)->click();
        d.button(2)->click();  // Quit keeps the options
    });
    w.trigger("expup1");
    // The file starts with a UTF-8 byte order mark and has one quoted row per pupil, ended by
    // CRLF: first name, surname, then gender because field 0 is ticked. There is no header row,
    // because the header check was cleared.
    QCOMPARE(readFile(exported), std::string("\xEF\xBB\xBF\"Tom\",\"Brown\",\"B\"\r\n\"Amy\",\"Adams\",\"G\"\r\n"));
    QCOMPARE(w.script().proposedNames.back(), std::string("SENexport"));
    QCOMPARE(w.script().proposedTypes, std::vector<std::string>{"csv"});
    QCOMPARE(lastMessage(w.script()), "2 pupils exported to " + exported);
    // Quit kept the gender tick, and the import dialog below opens with it still ticked.
    QCOMPARE(w.s().settings.headings.exportFields[0], uint8_t(1));

    w.h->window->comboClick(0, 1);  // class Ash
    QStringList summary;
    // The same dialog opens in import mode: the title changes and the header check is hidden. The
    // summary is read before button 1 stores the data.
    w.h->then<ui::ExportOptionsDialog>([&](ui::ExportOptionsDialog& d) {
        QCOMPARE(d.windowTitle(), QStringLiteral("Select data to Import"));
        QVERIFY(d.headerCheck()->isHidden());
        QVERIFY(d.field(0)->isChecked());
        w.script().fileNames.push_back(exported);
        d.button(0)->click();
        for (int i = 0; i < d.summaryList()->count(); ++i) summary << d.summaryList()->item(i)->text();
        QVERIFY(!d.button(1)->isHidden());
        QCOMPARE(d.button(1)->text(), QStringLiteral("Click here to save the imported data below, and overwrite "
                                                     "previous names and scores"));
        d.button(1)->click();
    });
    w.trigger("impmenu");
    QCOMPARE(summary, (QStringList{QStringLiteral("Tom Brown B"), QStringLiteral("Amy Adams G")}));
    std::vector<std::string> ash;
    for (int slot : pupilsOfClassInListOrder(w.s(), 1)) ash.push_back(w.s().set.pupilTable[slot].surname.trimmed());
    // Ash now holds the two imported pupils alongside Young.
    QCOMPARE(ash, (std::vector<std::string>{"Adams", "Brown", "Young"}));
    QVERIFY(w.h->fatalMessages.empty());
}

void MenusExchangeTest::testDataDialogKeepsTicksOnlyOnOk() {
    MenuWindow w;
    // Setting this flag before the dialog opens keeps button 3 (Test data) available.
    w.s().settings.headings.exportFields[3] = 1;
    w.h->then<ui::ExportOptionsDialog>([&](ui::ExportOptionsDialog& d) {
        // The two nested callbacks are queued in order, one for each press of button 3. The first
        // ticks test 5 and score kind 4 and presses OK. The second finds test 5 still ticked,
        // ticks test 6, then closes without OK, so only the first dialog's ticks are stored.
        w.h->then<ui::TestDataQtDialog>([](ui::TestDataQtDialog& t) {
            QCOMPARE(t.windowTitle(), QStringLiteral("Test data to Import"));
            QCOMPARE(t.scoreFrame()->title(), QStringLiteral("Select which scores to Import for each Test"));
            QCOMPARE(t.testFrame()->title(), QStringLiteral("Select which Tests to Import for each Subject"));
            QCOMPARE(t.subjectLabel(1)->text(), QStringLiteral("Phonics"));
            QCOMPARE(t.test(5)->text(), QStringLiteral("1:Test 1"));
            t.test(5)->setChecked(true);
            t.scoreKind(4)->setChecked(true);
            t.okButton()->click();
        });
        d.button(3)->click();
        w.h->then<ui::TestDataQtDialog>([](ui::TestDataQtDialog& t) {
            QVERIFY(t.test(5)->isChecked());  // kept by OK
            t.test(6)->setChecked(true);      // then closed with the close box
        });
        d.button(3)->click();
    });
    w.trigger("impmenu");
    QCOMPARE(w.s().settings.headings.exportTests[5], uint8_t(1));
    QCOMPARE(w.s().settings.headings.exportTests[6], uint8_t(0));
    QCOMPARE(w.s().settings.headings.exportScoreKinds[4], uint8_t(1));
}

void MenusExchangeTest::importListsEachProblemAndStoresOnlyTheSoundLines() {
    MenuWindow w;
    const std::string file = w.file("MailMerge/from a spreadsheet.csv");
    {
        // Binary mode writes the CRLFs and UTF-8 bytes exactly as given.
        std::ofstream out(file, std::ios::binary);
        out << "\xEF\xBB\xBF" "cname,sname,sex,notes\r\n"
               "\"\xC5\x81ucja\",\"Wi\xC5\x9Bniewska\",G,\"Moved in May.\r\nReads well.\"\r\n"
               "Seán,O\xE2\x80\x99" "Brien,Boy,\r\n";
    }
    w.h->window->comboClick(0, 1);  // class Ash
    QStringList list;
    w.h->then<ui::ExportOptionsDialog>([&](ui::ExportOptionsDialog& d) {
        d.field(0)->setChecked(true);  // gender
        // Only the name columns and gender are chosen, so the notes column is reported as not
        // read.
        for (int k = 1; k < 4; ++k) d.field(k)->setChecked(false);
        w.script().fileNames.push_back(file);
        d.button(0)->click();
        for (int i = 0; i < d.summaryList()->count(); ++i) list << d.summaryList()->item(i)->text();
        d.button(1)->click();
    });
    w.trigger("impmenu");
    QCOMPARE(list, (QStringList{QStringLiteral("Łucja Wiśniewska G"), QStringLiteral("Seán O’Brien B"),
                                QStringLiteral("Line 1, notes: not one of the chosen columns: not read"),
                                QStringLiteral("Line 4, sex: \"Boy\" is not B or G - not stored")}));
    // The closing message begins with the counts: one pupil stored and one line refused.
    QVERIFY(lastMessage(w.script()).find("Pupils stored: 1. Lines refused: 1,") == 0);
    std::vector<std::string> ash;
    for (int slot : pupilsOfClassInListOrder(w.s(), 1)) ash.push_back(w.s().set.pupilTable[slot].surname.trimmed());
    // Only Wiśniewska is added to Ash; the refused row leaves no pupil behind.
    QCOMPARE(ash, (std::vector<std::string>{"Wiśniewska", "Young"}));
}

static const bool registered = registerPrintingSuite<MenusExchangeTest>();
#include "menus_exchange_test.moc"
