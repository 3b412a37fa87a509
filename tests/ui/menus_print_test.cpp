// Report, One and Selection from the menu, to every destination under "Print to".
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include "menus_fixture.h"
#include "printing_suite.h"
#include "ui/dialogs/qt_dialogs.h"
#include "ui/print/default_printer.h"
#include "ui/print/encoding_setting.h"
#include "ui/print/print_menu.h"

using namespace tallowby;
using namespace tallowby::test;

// Drives the main window's "Print to" destinations through the menus and checks the files,
// messages and dialog proposals that result, plus the Windows-1252 encoding choice and how its
// saved setting is read back. Each print case builds its own MenuWindow, ticks a destination item,
// queues a file name for the scripted save dialog, queues an answer for Select Pupils, and only
// then triggers the print item. The queued name and answer must be in place before the trigger,
// because the window asks for them while the action runs. Later cases read the files from disc and
// count their markers.
class MenusPrintTest : public QObject {
    Q_OBJECT
private slots:
    void selectionOfThreeToEachFileKind();
    void pdfFileItemWritesAPagePerPupil();
    void mailMergeItemWritesARowPerReport();
    void oneWithoutAPupilStillWritesAnEmptyFile();
    void cancelledFileDialogWritesNothing();
    void defaultPrinterWithoutPrinterSaysSo();
    void saveDialogsProposeTheOutputsFileType();
    void encodingChoiceIsRememberedAndRefusesWhatItCannotWrite();
    void encodingSettingReadsOnlyWhatItKnows();
};

void MenusPrintTest::selectionOfThreeToEachFileKind() {
    MenuWindow w;
    struct Kind { const char* action; const char* file; };
    // rtype0 writes plain text, rtype1 writes CSV rows, and rtype2 writes the same rows under a
    // header line, as the checks below show.
    const Kind kinds[] = {{"rtype0", "run.txt"}, {"rtype1", "run.csv"}, {"rtype2", "head.csv"}};
    for (const Kind& kind : kinds) {
        w.trigger(kind.action);
        w.script().fileNames.push_back(w.file(std::string("MailMerge/") + kind.file));
        // Picked out of list order: the file follows the print list.
        w.pickPupils({{"Cole Cal", 0}, {"Adams Amy", 1}, {"Brown Tom", 2}});
        w.trigger("pone1");
    }
    // Only the last proposal is checked; proposedTypes, by contrast, gathers all three runs.
    QCOMPARE(w.script().proposedNames.back(), std::string("Oak - Review"));  // the class and the report title
    QCOMPARE(w.script().initialFolders.back(), w.file("MailMerge"));
    QCOMPARE(w.script().proposedTypes, (std::vector<std::string>{"txt", "csv", "csv"}));
    // Each finished file says what it holds and where it is.
    QCOMPARE(w.script().messages.size(), std::size_t(3));
    // Three pupils picked, so the message says "3 reports".
    QCOMPARE(w.script().messages[0].text, "3 reports written to " + w.file("MailMerge/run.txt"));
    QCOMPARE(w.script().messages[2].text, "3 reports written to " + w.file("MailMerge/head.csv"));

    const std::string text = readFile(w.file("MailMerge/run.txt"));
    QCOMPARE(countOf(text, "Name:"), 3);
    QVERIFY(text.find("Name:Cal Cole") < text.find("Name:Amy Adams"));
    QVERIFY(text.find("Name:Amy Adams") < text.find("Name:Tom Brown"));

    // CSV files in UTF-8 start with the byte-order mark; text files do not.
    const std::string mark = "\xEF\xBB\xBF";
    // The text file has no mark: its first bytes are the first report's "Name:".
    QVERIFY(text.rfind("Name:", 0) == 0);
    const std::string csv = readFile(w.file("MailMerge/run.csv"));
    // The first 19 bytes are the 3-byte mark plus the 16 characters of "Name:Cal Cole " in quotes,
    // with its trailing space.
    QCOMPARE(csv.substr(0, csv.find("\r\n")).substr(0, 19), mark + "\"Name:Cal Cole \"");
    // Three CRLFs mean three rows, one for each pupil.
    QCOMPARE(countOf(csv, "\r\n"), 3);
    const std::string withHeader = readFile(w.file("MailMerge/head.csv"));
    // Four CRLFs: the header line plus the same three rows.
    QCOMPARE(countOf(withHeader, "\r\n"), 4);
    QVERIFY(withHeader.rfind(mark + "\"name\"", 0) == 0);
    // After the header line, head.csv matches run.csv byte for byte, apart from run.csv's leading
    // mark.
    QCOMPARE(withHeader.substr(withHeader.find("\r\n") + 2), csv.substr(mark.size()));
    QVERIFY(w.h->fatalMessages.empty());
}

void MenusPrintTest::pdfFileItemWritesAPagePerPupil() {
    MenuWindow w;
    QAction* pdf = w.h->window->action(QStringLiteral("rtype4"));
    QVERIFY(pdf);
    // The '&' mnemonic is stripped so the test checks only the visible label.
    QCOMPARE(pdf->text().remove(QLatin1Char('&')), QStringLiteral("PDF File"));
    w.trigger("rtype4");
    QVERIFY(pdf->isChecked());
    // Destination items exclude one another, so ticking PDF clears the text item.
    QVERIFY(!w.h->window->action(QStringLiteral("rtype0"))->isChecked());

    w.script().fileNames.push_back(w.file("MailMerge/run.pdf"));
    w.pickPupils({{"Adams Amy", 0}, {"Brown Tom", 0}, {"Cole Cal", 0}});
    w.trigger("pone1");
    // Three pupils give three pages; pdfPageCount leaves out the single /Pages tree object.
    QCOMPARE(pdfPageCount(readFile(w.file("MailMerge/run.pdf"))), 3);
    QCOMPARE(w.s().outputKind, OutputKind::Pdf);
    QCOMPARE(w.script().proposedTypes, std::vector<std::string>{"pdf"});
    QCOMPARE(lastMessage(w.script()), "3 reports written to " + w.file("MailMerge/run.pdf"));
}

void MenusPrintTest::mailMergeItemWritesARowPerReport() {
    MenuWindow w;
    QAction* merge = w.h->window->action(QStringLiteral("rtype5"));
    QVERIFY(merge);
    QCOMPARE(merge->text(), QStringLiteral("&Mail Merge CSV File"));
    w.trigger("rtype5");
    QVERIFY(merge->isChecked());
    QCOMPARE(w.s().outputKind, OutputKind::MergeCsv);
    w.script().fileNames.push_back(w.file("MailMerge/letters.csv"));
    w.pickPupils({{"Brown Tom", 0}, {"Adams Amy", 0}});
    w.trigger("pone1");
    QCOMPARE(w.script().proposedTypes, std::vector<std::string>{"csv"});
    QCOMPARE(lastMessage(w.script()), "2 reports written to " + w.file("MailMerge/letters.csv"));
    const std::string csv = readFile(w.file("MailMerge/letters.csv"));
    QVERIFY(csv.rfind("\xEF\xBB\xBF\"First name\",\"Surname\",\"Full name\",", 0) == 0);
    // The header plus two pupils gives three CRLFs.
    QCOMPARE(countOf(csv, "\r\n"), 3);
    // Tom comes before Amy because rows follow the pick order, not the list order.
    QVERIFY(csv.find("\r\n\"Tom\",\"Brown\",\"Tom Brown\",\"he\",\"his\",") < csv.find("\r\n\"Amy\",\"Adams\""));
}

void MenusPrintTest::oneWithoutAPupilStillWritesAnEmptyFile() {
    MenuWindow w;
    // Choosing the fifth class (index 4) leaves no current pupil, as the next line confirms.
    w.h->window->comboClick(0, 4);  // class 5 has no pupils
    QCOMPARE(w.s().session.currentPupil, -1);
    w.script().fileNames.push_back(w.file("MailMerge/empty.txt"));
    w.trigger("pone0");
    QVERIFY(QFileInfo::exists(QString::fromStdString(w.file("MailMerge/empty.txt"))));
    // With no pupil, the file is still created, but it is zero bytes long.
    QCOMPARE(readFile(w.file("MailMerge/empty.txt")), std::string());
    QCOMPARE(lastMessage(w.script()), "0 reports written to " + w.file("MailMerge/empty.txt"));
}

void MenusPrintTest::cancelledFileDialogWritesNothing() {
    MenuWindow w;
    w.trigger("rtype1");
    w.pickPupils({{"Adams Amy", 0}});
    w.trigger("pone1");  // the save dialog is cancelled (no scripted name)
    // With no file name queued, the save dialog returns nothing, so no "written" message appears.
    QVERIFY(w.script().messages.empty());
    QCOMPARE(w.script().proposedNames.size(), std::size_t(1));
    // Select Pupils closed without OK: no file dialog at all.
    w.trigger("pone1");
    // The count stays at 1, so no second save dialog was proposed.
    QCOMPARE(w.script().proposedNames.size(), std::size_t(1));
}

void MenusPrintTest::defaultPrinterWithoutPrinterSaysSo() {
    // The no-printer message can only appear on a machine without a printer, so the case skips
    // otherwise.
    if (ui::printerAvailable()) QSKIP("this computer has a printer set up");
    MenuWindow w;
    w.trigger("rtype3");
    w.trigger("pone0");
    QCOMPARE(w.script().messages.size(), std::size_t(1));
    QCOMPARE(w.script().messages[0].text, std::string(ui::kNoPrinterMessage));
    QCOMPARE(w.h->dialogsShown, 0);  // no preview of pages that cannot be printed
}

void MenusPrintTest::saveDialogsProposeTheOutputsFileType() {
    ui::QtDialogs dialogs;
    struct Proposal { QString name, filter, suffix; };
    // A zero-delay timer fires inside the modal file dialog's event loop, records its name field,
    // filter and default suffix, then rejects it so choose() returns. If no modal file dialog is
    // active, seen stays empty and the comparisons fail.
    const auto proposalOf = [](const std::function<std::string()>& choose) {
        Proposal seen;
        QTimer::singleShot(0, [&seen] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            seen = {dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text(),
                    dialog->selectedNameFilter(), dialog->defaultSuffix()};
            dialog->reject();
        });
        choose();
        return seen;
    };
    // The system temp folder is used because these real dialogs need only an existing folder.
    const std::string folder = QDir::tempPath().toStdString();
    const Proposal csv = proposalOf([&] { return dialogs.chooseCsvFile("Report", folder); });
    QCOMPARE(csv.name, QStringLiteral("Report.csv"));
    QCOMPARE(csv.filter, QStringLiteral("CSV files (*.csv)"));
    QCOMPARE(csv.suffix, QStringLiteral("csv"));
    const Proposal pdf = proposalOf([&] { return dialogs.choosePdfFile("Report", folder); });
    QCOMPARE(pdf.name, QStringLiteral("Report.pdf"));
    QCOMPARE(pdf.suffix, QStringLiteral("pdf"));
    const Proposal text = proposalOf([&] { return dialogs.chooseSaveFile("Report", folder); });
    QCOMPARE(text.filter, QStringLiteral("Text files (*.txt)"));
    QCOMPARE(text.suffix, QStringLiteral("txt"));
}

// "Files in Windows-1252" under "Print to": ticked by a click, remembered in
// window.ini, and a name that code page cannot write is named before any
// file is written, with UTF-8 offered instead.
void MenusPrintTest::encodingChoiceIsRememberedAndRefusesWhatItCannotWrite() {
    MenuWindow w;
    QAction* utf8 = w.h->window->action(QStringLiteral("encoding0"));
    QAction* old = w.h->window->action(QStringLiteral("encoding1"));
    QVERIFY(utf8 && old);
    // The label is read with its '&' removed so that only the visible text is compared.
    QCOMPARE(old->text().remove(QLatin1Char('&')), QStringLiteral("Files in Windows-1252"));
    QVERIFY(utf8->isChecked());
    w.trigger("encoding1");
    QVERIFY(old->isChecked() && !utf8->isChecked());
    // The click also writes the choice to window.ini in the program folder.
    QCOMPARE(readEncodingSetting(w.folder.path()), OutputEncoding::Windows1252);

    // Amy Adams (slot 1) renamed Łucja in memory, as the pupil dialog would.
    w.s().set.pupilTable[1].christianName.set("\xC5\x81ucja");
    const std::string path = w.file("MailMerge/lucja.csv");
    w.trigger("rtype1");
    w.script().fileNames.push_back(path);
    // The match is on "Adams" alone because the first name in the line has changed.
    w.pickPupils({{"Adams", 0}});
    w.trigger("pone1");
    // The name that code page cannot write is raised as a question before any file is written.
    // With no answer queued, nothing is written.
    QCOMPARE(w.script().questions.size(), std::size_t(1));
    QVERIFY(w.script().questions[0].rfind("The first name of \xC5\x81ucja Adams holds \"\xC5\x81\", which Windows-1252 cannot write.", 0) == 0);
    QVERIFY(!QFileInfo::exists(QString::fromStdString(path)));
    QVERIFY(w.script().messages.empty());  // no "written" message

    // This time Yes is queued, so the same pick is written as UTF-8 instead.
    w.script().answers.push_back(true);  // Yes: UTF-8 instead
    w.script().fileNames.push_back(path);
    w.pickPupils({{"Adams", 0}});
    w.trigger("pone1");
    // The file starts with the UTF-8 mark even though the setting still says Windows-1252.
    QVERIFY(readFile(path).rfind("\xEF\xBB\xBF\"Name:\xC5\x81ucja Adams \"", 0) == 0);
    QCOMPARE(lastMessage(w.script()), "1 report written to " + path);

    // Ticking the UTF-8 item rewrites the stored setting.
    w.trigger("encoding0");
    QCOMPARE(readEncodingSetting(w.folder.path()), OutputEncoding::Utf8);
    QVERIFY(w.h->fatalMessages.empty());
}

// Only an "encoding" line whose value is Windows-1252, in either letter case, reads as
// Windows-1252. Other names, a list of names, non-text bytes, and a valid line placed after 5000
// spaces all read as UTF-8.
void MenusPrintTest::encodingSettingReadsOnlyWhatItKnows() {
    const struct {
        QByteArray text;
        OutputEncoding read;
    } cases[] = {
        {"encoding=windows-1252\n", OutputEncoding::Windows1252},
        {"[General]\nzoom=150\nencoding=Windows-1252\n", OutputEncoding::Windows1252},
        {"encoding=utf-8\n", OutputEncoding::Utf8},
        {"encoding=cp1252\n", OutputEncoding::Utf8},
        {"encoding=windows-1252, utf-8\n", OutputEncoding::Utf8},
        {"\xff\xfe[\x01\n=\x80" "encoding", OutputEncoding::Utf8},
        {QByteArray(5000, ' ') + "\nencoding=windows-1252", OutputEncoding::Utf8},
    };
    for (const auto& c : cases) {
        // Each case gets a fresh folder, so no case's window.ini leaks into the next.
        QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("window.ini")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(c.text);
        file.close();
        QCOMPARE(readEncodingSetting(folder.path().toStdString()), c.read);
    }
    QTemporaryDir empty;
    // A folder with no window.ini reads as UTF-8.
    QCOMPARE(readEncodingSetting(empty.path().toStdString()), OutputEncoding::Utf8);
}

// Registration runs during static initialisation; the bool exists only to give that call a place
// to run.
static const bool registered = registerPrintingSuite<MenusPrintTest>();
#include "menus_print_test.moc"
