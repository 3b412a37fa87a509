// The editing dialogs on the real main window, offscreen: pupils, reports,
// headings, list order, report layout and the report output window, worked
// through their widgets (and the keyboard) by scripted actions.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include "app/editing/editing_buttons.h"
#include "app/editing/editing_rules.h"
#include "cli_check.h"
#include "editing_window.h"
#include "program_folder.h"
#include "report/page_style_file.h"
#include "store/dates.h"
#include "store/file_io.h"
#include "store/records_codec.h"
#include "ui/dialogs/headings_form.h"
#include "ui/dialogs/layout_form.h"
#include "ui/dialogs/list_order_form.h"
#include "ui/dialogs/pupil_form.h"
#include "ui/dialogs/report_form.h"
#include "ui/dialogs/report_output_window.h"
#include "ui/dialogs/test_display_form.h"
#include "window_harness.h"

using namespace tallowby;
using namespace tallowby::test;
using namespace tallowby::ui;

namespace {

// What `tallowby-cli pupils` reads from the files while the window is open.
QString cliPupils(const std::string& programFolder) { return runCliOn(programFolder, {"pupils"}).said; }

// Reads the headings record straight from SENDATA/headname, so a test sees what was stored rather
// than what the window holds in memory.
HeadingsRecord headingsOnDisk(const ProgramFolder& folder) {
    std::array<uint8_t, kHeadingsRecordLength> bytes{};
    // Only the first kHeadingsRecordLength bytes are read, into an array that starts zeroed.
    fileio::readAt(folder.file("SENDATA/headname"), 0, bytes);
    return decodeHeadings(bytes);
}

// Object names of the dialog's widgets in Tab order, from the first one.
QStringList tabOrder(QWidget* first) {
    // Walks the focus chain from first until it wraps round to first or ends; only widgets that
    // take Tab focus and have an object name are listed, so unnamed containers drop out.
    QStringList names;
    QWidget* w = first;
    do {
        if ((w->focusPolicy() & Qt::TabFocus) && !w->objectName().isEmpty()) names << w->objectName();
        w = w->nextInFocusChain();
    } while (w && w != first);
    return names;
}

// Selecting all first makes the keys replace the box's text instead of adding to it.
void typeInto(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

// Pupil slot's record as stored in the report store.
// A click in the notes box below its text, where a teacher clicks to go on writing.
void clickBelowTheNotes(QPlainTextEdit* notes) {
    // The point is 4 pixels in from the viewport's lower right corner; with the text ending above
    // it, the click puts the cursor at the end, so typing goes on from there.
    QWidget* page = notes->viewport();
    QTest::mouseClick(page, Qt::LeftButton, {}, QPoint(page->width() - 4, page->height() - 4));
}

}  // namespace

// init gives each test a new program folder; cleanup then runs the batch tool's check over it, so
// every test also proves that the files its windows left pass the check.
class EditingDialogsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolder> folder;

private slots:
    void cleanup() {
        // Cleared first, so a write failure armed but not used by the test cannot reach the check
        // below or the next test.
        FaultInjection::reset();
        if (folder) {
            const QString problems = setProblemsAfterTheWindows(folder->path());
            QVERIFY2(problems.isEmpty(), qPrintable(problems));
        }
    }

    void init() {
        // Each test starts from the same files: the shared ones, the set and one comment file.
        folder = std::make_unique<ProgramFolder>();
        folder->writeSharedFilesAndSet();
        folder->writeCommentFile(0, 0);
    }

    void addPupilThenEscapeAddsNobody() {
        EditingWindow e(folder->path());
        // Taken before the dialog, so the comparison at the end shows the files did not change.
        const QString before = cliPupils(folder->path());
        e.h.then<PupilFormDialog>([](PupilFormDialog& d) {
            d.show();
            typeInto(d.box(0), "Eve");
            // Escape closes the form as Cancel: one dialog shown, the list still two pupils and
            // the files as before.
            QTest::keyClick(d.box(0), Qt::Key_Escape);
        });
        e.w().chooserButtonClicked(kAddPupilButton);
        QCOMPARE(e.h.dialogsShown, 1);
        QCOMPARE(entries(e.w().chooser(1)), (QStringList{"Adams Amy", "Brown Tom"}));
        QCOMPARE(cliPupils(folder->path()), before);
    }

    void addPupilFromTheKeyboardIsWrittenAtOnce() {
        EditingWindow e(folder->path());
        e.h.then<PupilFormDialog>([](PupilFormDialog& d) {
            // Compared before the form is shown: the seven text boxes, the class choice, then OK
            // and Cancel.
            QCOMPARE(tabOrder(d.box(0)), (QStringList{"namein0", "namein1", "namein2", "namein3", "namein4",
                                                      "namein5", "namein6", "combo0", "cmdOK", "cmdCancel"}));
            QCOMPARE(d.windowTitle(), QStringLiteral("Pupil Details"));
            QCOMPARE(d.classChoice()->currentIndex(), 0);
            d.show();
            // In box order: first name, surname, gender, day, month and year of birth, and stage.
            const char* typed[7] = {"Eve", "Clark", "G", "29", "2", "04", "3"};
            for (int i = 0; i < 7; ++i) typeInto(d.box(i), typed[i]);
            QTest::keyClick(d.box(6), Qt::Key_Return);  // OK is the default button
        });
        e.w().chooserButtonClicked(kAddPupilButton);
        QVERIFY(e.h.fatalMessages.empty());
        // Read by the batch tool while the window is still open, so the new pupil, number 3 in
        // class 1, was written when OK was pressed, not at closing.
        QVERIFY(cliPupils(folder->path()).contains("3\t1\tEve\tClark\tG\t29/2/04\t3\n"));
        // The list puts surname first, so Clark Eve sorts after Brown Tom.
        QCOMPARE(entries(e.w().chooser(1)), (QStringList{"Adams Amy", "Brown Tom", "Clark Eve"}));
        // The new pupil becomes the current one.
        QCOMPARE(e.s().session.currentPupil, 3);
    }

    void alterToAnotherClassMovesThePupilThere() {
        EditingWindow e(folder->path());
        e.h.then<PupilFormDialog>([](PupilFormDialog& d) {
            QCOMPARE(d.box(0)->text(), QStringLiteral("Amy"));
            QCOMPARE(d.box(6)->text(), QStringLiteral("2"));
            // Index 1 of the class choice is the second class: the window follows Amy there, and
            // the batch tool shows her as pupil 1 of class 2.
            d.classChoice()->setCurrentIndex(1);
            d.findChild<QPushButton*>("cmdOK")->click();
        });
        e.w().chooserButtonClicked(kAlterPupilButton);
        QCOMPARE(e.w().chooser(0)->currentIndex(), 1);
        QCOMPARE(entries(e.w().chooser(1)), (QStringList{"Adams Amy", "Young Zoe"}));
        QVERIFY(cliPupils(folder->path()).contains("1\t2\tAmy\tAdams\t"));
    }

    void deleteWithNoKeepsAndWithYesRemoves() {
        EditingWindow e(folder->path());
        // The first question is answered No and the pupil stays; the second is answered Yes, which
        // removes her and leaves no pupil current.
        e.h.script.answers = {false};
        e.w().chooserButtonClicked(kDeletePupilButton);
        QVERIFY(cliPupils(folder->path()).contains("1\t1\tAmy"));
        e.h.script.answers = {true};
        e.w().chooserButtonClicked(kDeletePupilButton);
        QVERIFY(!cliPupils(folder->path()).contains("Amy"));
        QCOMPARE(entries(e.w().chooser(1)), QStringList{"Brown Tom"});
        QCOMPARE(e.s().session.currentPupil, 0);
    }

    void reportDetailsTransferThenCancel() {
        EditingWindow e(folder->path());
        PupilReports& buffer = e.s().session.reportBuffer;
        buffer.setNotes(1, "Copied notes");
        buffer.setSelection(1, 0, 0 * 16 + 4, 0 * 8 + 0);  // subject 1, section 1, item 1: alternative 4
        buffer.setSelectionCount(1, 1);
        // The transfer acts on the buffer at once: Cancel afterwards keeps slot 1's notes and
        // choice copied into slot 0, but leaves out the typed stage 5 and the proposed date.
        e.h.then<ReportFormDialog>([](ReportFormDialog& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Report Details"));
            QVERIFY(!d.transferButton(0)->isEnabled());
            QVERIFY(d.transferButton(1)->isEnabled());
            const DateBoxes today = dateBoxes(todayDate());  // a report without a date proposes today's
            QCOMPARE(d.box(3)->text() + "/" + d.box(4)->text() + "/" + d.box(5)->text(),
                     QString::fromStdString(today.day + "/" + today.month + "/" + today.year));
            d.transferButton(1)->click();
            // The transfer fills the notes box at once, before OK or Cancel.
            QCOMPARE(d.notesBox()->toPlainText(), QStringLiteral("Copied notes"));
            d.box(6)->setText("5");
            QTest::keyClick(d.box(6), Qt::Key_Escape);
        });
        e.w().chooserButtonClicked(kReportDetailsButton);
        // Notes are held padded with spaces to 298 characters: 12 of text and 286 spaces.
        QCOMPARE(buffer.notes(0), "Copied notes" + std::string(286, ' '));
        QCOMPARE(e.s().session.selectionGrid[gridIndex(0, 0, 0)], 4);
        QCOMPARE(e.s().set.pupilTable[1].reportStages[0], 0);
        QCOMPARE(e.s().set.pupilTable[1].reportDates[0], 0.0);  // the date proposed is not stored on Cancel
    }

    void notesTypedAfterTheTextAreStored() {
        EditingWindow e(folder->path());
        e.s().session.reportBuffer.setNotes(0, "Reads well");
        e.h.then<ReportFormDialog>([](ReportFormDialog& d) {
            d.show();
            QCOMPARE(d.notesBox()->toPlainText(), QStringLiteral("Reads well"));
            clickBelowTheNotes(d.notesBox());
            QTest::keyClicks(d.notesBox(), " and writes neatly.");
            // The line break is stored as a carriage return and line feed, as the check below
            // shows.
            QTest::keyClick(d.notesBox(), Qt::Key_Return);
            QTest::keyClicks(d.notesBox(), "Spells 50 words.");
            d.findChild<QPushButton*>("cmdOK")->click();
        });
        e.w().chooserButtonClicked(kReportDetailsButton);
        e.w().comboClick(1, 1);  // Tom: Amy's record goes to the report store
        const std::string typed = "Reads well and writes neatly.\r\nSpells 50 words.";
        // 298 - typed.size() spaces pad the stored notes to their full width.
        QCOMPARE(folder->storedRecord(1).notes(0), typed + std::string(298 - typed.size(), ' '));
    }

    void notesBoxCountsWhatIsLeftAndRefusesMore() {
        EditingWindow e(folder->path());
        // 288 of the 298 characters used, which leaves 10.
        e.s().session.reportBuffer.setNotes(0, std::string(288, 'n'));
        e.h.then<ReportFormDialog>([](ReportFormDialog& d) {
            d.show();
            QCOMPARE(d.notesRoom()->text(), QStringLiteral("Characters left: 10"));
            clickBelowTheNotes(d.notesBox());
            QTest::keyClick(d.notesBox(), Qt::Key_Return);  // a line break takes two
            // The line break takes 2 of the 10, so 8 digits fit; each later key is refused on its
            // own, hence 1 character too many.
            QTest::keyClicks(d.notesBox(), "12345678 and more");
            QCOMPARE(d.notesRoom()->text(),
                     QStringLiteral("Not added: 1 character too many for the notes. Characters left: 0"));
            QCOMPARE(d.notesBox()->toPlainText(), QString(288, 'n') + QStringLiteral("\n12345678"));
            // A paste that does not fit is refused whole, never cut mid-word, and says so.
            QTest::keyClick(d.notesBox(), Qt::Key_Backspace);
            QTest::keyClick(d.notesBox(), Qt::Key_Backspace);
            // Two Backspaces free 2 characters, leaving "123456".
            QCOMPARE(d.notesRoom()->text(), QStringLiteral("Characters left: 2"));
            QGuiApplication::clipboard()->setText(QStringLiteral("predicts well"));
            QTest::keyClick(d.notesBox(), Qt::Key_V, Qt::ControlModifier);
            // The 13 characters of "predicts well" against 2 free give 11 too many, and the text
            // stays as it was.
            QCOMPARE(d.notesRoom()->text(),
                     QStringLiteral("Not added: 11 characters too many for the notes. Characters left: 2"));
            QCOMPARE(d.notesBox()->toPlainText(), QString(288, 'n') + QStringLiteral("\n123456"));
            QGuiApplication::clipboard()->setText(QStringLiteral("ok"));
            // Two characters into two free fill the notes exactly.
            QTest::keyClick(d.notesBox(), Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(d.notesRoom()->text(), QStringLiteral("Characters left: 0"));
            d.findChild<QPushButton*>("cmdOK")->click();
        });
        e.w().chooserButtonClicked(kReportDetailsButton);
        // 288 + 2 + 8 = 298 characters, with the line break stored as \r\n.
        QCOMPARE(e.s().session.reportBuffer.notes(0), std::string(288, 'n') + "\r\n123456ok");
    }

    void pupilDetailsSayWhatIsWrongAndStayOpen_data() {
        // box is the form box that must take focus after the message, and field a word the message
        // must contain.
        QTest::addColumn<QStringList>("typed");  // gender, day, month, year, stage
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("box");
        QTest::newRow("impossible date") << QStringList{"G", "31", "2", "15", "2"} << "date of birth" << 3;
        QTest::newRow("letters in a date box") << QStringList{"G", "3o", "2", "15", "2"} << "date of birth" << 3;
        QTest::newRow("half a date") << QStringList{"G", "", "2", "15", "2"} << "date of birth" << 3;
        // The date boxes are left empty here, so a blank date is not what fails.
        QTest::newRow("stage beyond 5") << QStringList{"G", "", "", "", "7"} << "SEN stage" << 6;
        QTest::newRow("neither B nor G") << QStringList{"X", "", "", "", "2"} << "gender" << 2;
    }

    void pupilDetailsSayWhatIsWrongAndStayOpen() {
        QFETCH(QStringList, typed);
        QFETCH(QString, field);
        QFETCH(int, box);
        EditingWindow e(folder->path());
        e.h.then<PupilFormDialog>([&](PupilFormDialog& d) {
            d.show();
            const int boxes[5] = {2, 3, 4, 5, 6};
            for (int k = 0; k < 5; ++k) typeInto(d.box(boxes[k]), typed[k]);
            QTest::keyClick(d.box(6), Qt::Key_Return);
            QCOMPARE(e.h.script.messages.size(), std::size_t(1));
            QVERIFY2(QString::fromStdString(e.h.script.messages[0].text).contains(field),
                     e.h.script.messages[0].text.c_str());
            QVERIFY(d.isVisible());
            QCOMPARE(d.focusWidget(), d.box(box));  // where the teacher mends it
            for (int k = 0; k < 5; ++k) QCOMPARE(d.box(boxes[k])->text(), typed[k]);  // nothing typed is lost

            // A lower-case g is accepted and stored as G, as the batch tool's line shows.
            const char* mended[5] = {"g", "28", "2", "15", "3"};
            for (int k = 0; k < 5; ++k) typeInto(d.box(boxes[k]), mended[k]);
            QTest::keyClick(d.box(6), Qt::Key_Return);
            QVERIFY(!d.isVisible());
        });
        e.w().chooserButtonClicked(kAlterPupilButton);
        // Still one message: the mended entry raised none.
        QCOMPARE(e.h.script.messages.size(), std::size_t(1));
        QVERIFY(cliPupils(folder->path()).contains("1\t1\tAmy\tAdams\tG\t28/2/15\t3\n"));
    }

    void reportDetailsRefuseAnImpossibleDate() {
        EditingWindow e(folder->path());
        e.h.then<ReportFormDialog>([&](ReportFormDialog& d) {
            d.show();
            const char* impossible[3] = {"31", "2", "15"};
            // Boxes 3, 4 and 5 hold day, month and year; 31/2/15 is no real date.
            for (int k = 0; k < 3; ++k) typeInto(d.box(3 + k), impossible[k]);
            d.findChild<QPushButton*>("cmdOK")->click();
            QCOMPARE(e.h.script.messages.size(), std::size_t(1));
            QVERIFY(QString::fromStdString(e.h.script.messages[0].text).contains("date of the report"));
            QVERIFY(d.isVisible());
            QCOMPARE(d.box(3)->text(), QStringLiteral("31"));
            // Only the day is retyped; the month and year kept from the refused try give 28/2/15.
            typeInto(d.box(3), "28");
            d.findChild<QPushButton*>("cmdOK")->click();
            QVERIFY(!d.isVisible());
        });
        e.w().chooserButtonClicked(kReportDetailsButton);
        // dateText turns the stored date back into day/month/year for the comparison.
        QCOMPARE(QString::fromStdString(dateText(e.s().set.pupilTable[1].reportDates[0])), QStringLiteral("28/2/15"));
    }

    void headingsQuitThenOk() {
        EditingWindow e(folder->path());
        e.h.then<HeadingsFormDialog>([](HeadingsFormDialog& d) {
            d.headingBox(0)->setText("Changed");
            // Quit drops the edit: neither the file nor the button shows "Changed".
            d.quitButton()->click();
        });
        e.w().headingsClick();
        QCOMPARE(headingsOnDisk(*folder).subjectHeadings[0].trimmed(), "Reading");
        QCOMPARE(e.w().subjectButton(0)->heading(), QStringLiteral("Reading"));

        // Every pupil's report prints the headings: OK asks first, and the
        // default answer (No) leaves the headings file as it was, byte for byte.
        const std::vector<uint8_t> before = fileio::readAll(folder->file("SENDATA/headname"));
        e.h.then<HeadingsFormDialog>([](HeadingsFormDialog& d) {
            d.show();
            typeInto(d.headingBox(0), "Literacy");
            // Return presses OK; no answer is scripted, so the question gets the default No.
            QTest::keyClick(d.headingBox(0), Qt::Key_Return);
        });
        e.w().headingsClick();
        QCOMPARE(e.h.script.questions.size(), std::size_t(1));
        QVERIFY(QString::fromStdString(e.h.script.questions[0]).contains(QStringLiteral("every pupil")));
        QCOMPARE(fileio::readAll(folder->file("SENDATA/headname")), before);
        // The window still shows the old heading after No.
        QCOMPARE(e.w().subjectButton(0)->heading(), QStringLiteral("Reading"));

        e.h.script.answers = {true};
        e.h.then<HeadingsFormDialog>([](HeadingsFormDialog& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Alter Subject, Report and Test  Headings"));
            QCOMPARE(d.headingBox(0)->text(), QStringLiteral("Reading"));
            d.show();
            // The spaces round the heading reach neither the button nor its tooltip.
            typeInto(d.headingBox(0), "  Mathematics  ");
            QTest::keyClick(d.headingBox(0), Qt::Key_Return);
        });
        e.w().headingsClick();
        QCOMPARE(headingsOnDisk(*folder).subjectHeadings[0].trimmed(), "Mathematics");
        QCOMPARE(e.w().subjectButton(0)->heading(), QStringLiteral("Mathematics"));
        QCOMPARE(e.w().subjectButton(0)->toolTip(), QStringLiteral("Mathematics"));
    }

    // No to the question keeps the dialog open with everything as typed and
    // the headings file as it was; the teacher then corrects, or quits.
    void headingsNoKeepsTheTypingToCorrectOrQuit_data() {
        QTest::addColumn<bool>("corrected");
        QTest::newRow("then corrected") << true;
        QTest::newRow("then Quit") << false;
    }

    void headingsNoKeepsTheTypingToCorrectOrQuit() {
        QFETCH(bool, corrected);
        EditingWindow e(folder->path());
        const std::vector<uint8_t> before = fileio::readAll(folder->file("SENDATA/headname"));
        e.h.then<HeadingsFormDialog>([&](HeadingsFormDialog& d) {
            d.show();
            // The dialog is made active and waited for, so QApplication::focusWidget is inside it
            // and typeHere types wherever focus is, as keys from a keyboard would.
            d.activateWindow();
            QVERIFY(QTest::qWaitFor([&d] { return QApplication::activeWindow() == &d; }));
            const auto typeHere = [](const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); };
            // kSectionBoxes + 1 picks the second section heading box; End then puts the cursor
            // after its text.
            QTest::mouseClick(d.headingBox(kSectionBoxes + 1), Qt::LeftButton);  // Section heading 2, "Progress"
            QCOMPARE(QApplication::focusWidget(), d.headingBox(kSectionBoxes + 1));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
            typeHere(QStringLiteral(" made"));
            QTest::mouseClick(d.reportBox(0), Qt::LeftButton);  // the title, "Review"
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
            typeHere(QStringLiteral("d"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

            QCOMPARE(e.h.script.questions.size(), std::size_t(1));  // answered No, the default
            QVERIFY(d.isVisible());
            QCOMPARE(d.reportBox(0)->text(), QStringLiteral("Reviewd"));
            QCOMPARE(d.headingBox(kSectionBoxes + 1)->text(), QStringLiteral("Progress made"));
            QCOMPARE(QApplication::focusWidget(), d.reportBox(0));  // the first box that changed
            QCOMPARE(fileio::readAll(folder->file("SENDATA/headname")), before);
            QCOMPARE(e.s().settings.headings.reportTitle.trimmed(), std::string("Review"));

            if (!corrected) {
                QTest::mouseClick(d.quitButton(), Qt::LeftButton);
                QVERIFY(!d.isVisible());
                return;
            }
            typeHere(QStringLiteral("Annual review"));  // over the selected "Reviewd"
            // Yes is scripted before the second Return, so this time the headings are stored.
            e.h.script.answers = {true};
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QVERIFY(!d.isVisible());
        });
        e.w().headingsClick();
        const HeadingsRecord stored = headingsOnDisk(*folder);
        if (corrected) {
            // Two questions: the first answered No inside the dialog, the second Yes.
            QCOMPARE(e.h.script.questions.size(), std::size_t(2));
            QCOMPARE(stored.reportTitle.trimmed(), std::string("Annual review"));
            QCOMPARE(stored.sectionHeadings[1].trimmed(), std::string("Progress made"));
        } else {
            QCOMPARE(e.h.script.questions.size(), std::size_t(1));
            // Quit after No leaves the file and the section heading as they were.
            QCOMPARE(fileio::readAll(folder->file("SENDATA/headname")), before);
            QCOMPARE(e.s().settings.headings.sectionHeadings[1].trimmed(), std::string("Progress"));
        }
    }

    void listOrderStepsReachThePupilList() {
        EditingWindow e(folder->path());
        e.h.then<ListOrderFormDialog>([](ListOrderFormDialog& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Pupil list and sort order"));
            // Box k chooses the first field and box 4 + k the second, as the clicks below show: 3
            // for gender, 4 + 1 for the Christian name.
            QVERIFY(d.box(2)->isChecked() && d.box(2)->isEnabled());  // surname first
            QVERIFY(!d.box(0)->isEnabled());
            QVERIFY(d.button(1)->isHidden());
            d.button(0)->click();  // Alter
            QVERIFY(d.frame(1)->isHidden());
            d.button(1)->click();  // OK with nothing chosen: the message, and the dialog stays
            d.box(3)->click();     // gender first
            QVERIFY(!d.frame(1)->isHidden());
            // Gender, already chosen first, cannot also be chosen second.
            QVERIFY(!d.box(4 + 3)->isEnabled());
            d.box(4 + 1)->click();  // then the Christian name
            d.button(1)->click();
        });
        e.w().chooserButtonClicked(kDisplayButton);
        // Exactly one message, from the OK with nothing chosen.
        QCOMPARE(e.h.script.messages.size(), size_t(1));
        QCOMPARE(e.h.script.messages[0].text,
                 std::string("You must select at least 1 piece of data to display - please choose again!"));
        // Stored as field numbers in order of choice, with -1 for each unused place: 3 gender,
        // then 1 Christian name.
        QCOMPARE(headingsOnDisk(*folder).listOrder, (std::array<int16_t, 4>{3, 1, -1, -1}));
        // The list now shows each pupil's gender and then first name, sorted that way.
        QCOMPARE(entries(e.w().chooser(1)), (QStringList{"B Tom", "G Amy"}));
    }

    void layoutPageStyleWithALivePreview() {
        EditingWindow e(folder->path());
        const std::string pageStyleFile = folder->path() + "/SENDATA/pagestyle";
        const std::vector<uint8_t> headingsBefore = fileio::readAll(folder->path() + "/SENDATA/headname");
        e.h.then<LayoutFormDialog>([](LayoutFormDialog& d) {
            QVERIFY(d.typewriterOption()->isChecked());
            // The preview is taken before and after each change to prove it is redrawn while the
            // dialog stays open.
            const QImage typewriter = d.preview()->pixmap().toImage();
            QVERIFY(!typewriter.isNull());
            QTest::mouseClick(d.typesetOption(), Qt::LeftButton);
            const QImage typeset = d.preview()->pixmap().toImage();
            QVERIFY(typeset != typewriter);  // the picture follows the choice at once
            d.schoolNameBox()->setFocus();
            // 121 characters is longer than the school's name may be.
            QTest::keyClicks(d.schoolNameBox(), QString(121, QLatin1Char('S')));
            d.okButton()->click();  // too long: said in the dialog, which stays open
            QVERIFY(!d.problem()->isHidden());
            QVERIFY(d.problem()->text().contains(QStringLiteral("school's name")));
            QCOMPARE(d.result(), int(QDialog::Rejected));
            d.schoolNameBox()->clear();
            QTest::keyClicks(d.schoolNameBox(), QStringLiteral("Hill Primary"));
            QTest::mouseClick(d.addressBox()->viewport(), Qt::LeftButton);
            QTest::keyClicks(d.addressBox(), QStringLiteral("1 High Street"));
            // Return in the address box starts a new line, so the address is stored as two lines.
            QTest::keyClick(d.addressBox(), Qt::Key_Return);
            QTest::keyClicks(d.addressBox(), QStringLiteral("Leeds"));
            QVERIFY(d.preview()->pixmap().toImage() != typeset);  // the school's name is drawn
            d.fontSizeBox()->setValue(12);
            d.okButton()->click();
        });
        e.w().layoutSetupClicked();
        const PageStyleReading read = loadPageStyle(e.s().files);
        // Read back through the page style loader, as the program reads it.
        QVERIFY(!read.problem);
        QVERIFY(read.style.typeset());
        QCOMPARE(read.style.schoolName, std::string("Hill Primary"));
        QCOMPARE(read.style.schoolAddress, (std::vector<std::string>{"1 High Street", "Leeds"}));
        QCOMPARE(read.style.fontSize, 12);
        QVERIFY(QFile::exists(QString::fromStdString(pageStyleFile)));
        // The page style goes to its own file; the headings file stays byte for byte as it was.
        QCOMPARE(fileio::readAll(folder->path() + "/SENDATA/headname"), headingsBefore);
    }

    void layoutKeepsOutOfRangeAndSavesTestDisplay() {
        EditingWindow e(folder->path());
        e.h.then<LayoutFormDialog>([](LayoutFormDialog& d) {
            QVERIFY(d.okButton()->isDefault());
            QCOMPARE(d.printerBox(0)->text(), QStringLiteral("70"));
            d.subjectHeadingsBox(2)->setChecked(true);
            d.sectionBox(2)->click();  // cleared: its heading boxes go too
            QVERIFY(!d.subjectHeadingsBox(2)->isChecked());
            // 19 is out of range and "75x" has letters after the number: the saved record keeps 70
            // characters per line but takes 75 lines per page.
            d.printerBox(0)->setText("19");
            d.printerBox(1)->setText("75x");
            d.okButton()->click();
        });
        e.w().layoutSetupClicked();
        HeadingsRecord saved = headingsOnDisk(*folder);
        QCOMPARE(saved.charsPerLine, int16_t(70));
        QCOMPARE(saved.linesPerPage, int16_t(75));
        QCOMPARE(saved.printSection[2], int16_t(0));

        // The two handlers answer the two dialogs in turn: the layout dialog's button opens the
        // test display dialog, which takes the second.
        e.h.then<LayoutFormDialog>([](LayoutFormDialog& d) { d.testDisplayButton()->click(); });
        e.h.then<TestDisplayFormDialog>([](TestDisplayFormDialog& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Select Test Display Options"));
            QVERIFY(d.styleFrame(1)->isHidden());
            d.displayBox(1)->click();
            QVERIFY(!d.styleFrame(1)->isHidden());
            QCOMPARE(d.positionOption(0)->text(), QStringLiteral("1:Attainment"));
            d.positionOption(6)->click();
            d.okButton()->click();
        });
        e.w().layoutSetupClicked();  // the layout dialog is then closed with its close box
        saved = headingsOnDisk(*folder);
        // Position 6 and display 1 come from the clicks in the test display dialog.
        QCOMPARE(saved.testPosition, int16_t(6));
        QCOMPARE(saved.testDisplay[1], int16_t(1));
        // Still 0: this second layout dialog was closed, not accepted, so only the test display
        // dialog saved.
        QCOMPARE(saved.printSection[2], int16_t(0));
    }

    void aFailedSaveInsideTheTestDialogEndsTheProgramWithItsMessage() {
        EditingWindow e(folder->path());
        e.h.then<LayoutFormDialog>([](LayoutFormDialog& d) {
            d.testDisplayButton()->click();
            QVERIFY(!d.isVisible());  // closed by the failure, not left waiting
        });
        e.h.then<TestDisplayFormDialog>([](TestDisplayFormDialog& d) {
            // The first write after this fails, and the save on OK is what meets it.
            FaultInjection::failNthWrite(1);
            d.okButton()->click();
        });
        e.w().layoutSetupClicked();
        // Reset at once so the armed failure is gone before the checks and cleanup.
        FaultInjection::reset();
        // One fatal message, and the layout dialog was closed by it rather than left open.
        QCOMPARE(e.h.fatalMessages.size(), size_t(1));
        QVERIFY(QString::fromStdString(e.h.fatalMessages[0]).contains("when trying to save file"));
    }

    void viewAllShowsTheGridAsItStandsWithItsWordCount() {
        EditingWindow e(folder->path());
        // Set in memory only; View all shows it although it is not stored.
        e.s().session.selectionGrid[gridIndex(0, 0, 0)] = 2;  // chosen, not yet stored
        QString shown, count;
        bool readOnly = false;
        e.h.then<ReportOutputWindow>([&](ReportOutputWindow& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Report output"));
            shown = d.textBox()->toPlainText();
            readOnly = d.textBox()->isReadOnly();
            count = d.wordCountLabel()->text();
        });
        e.w().chooserButtonClicked(kViewAllButton);
        QCOMPARE(shown, QStringLiteral("Amy text s0 c0 i0 a1."));
        QVERIFY(readOnly);
        // Six words: Amy, text, s0, c0, i0 and a1., counted between spaces.
        QCOMPARE(count, QStringLiteral("Words: 6"));
    }
};

// QTEST_MAIN builds the application and runs every private slot as a test, with init before and
// cleanup after each one.
QTEST_MAIN(EditingDialogsTest)
#include "editing_dialogs_test.moc"
