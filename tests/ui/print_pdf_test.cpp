// PDF pages: the same pages the printer gets, one report starting each page,
// lines within charsPerLine, nothing left behind by a stopped or failed run,
// and the batch tool's --to pdf.
#include <QDir>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>

#include <cstdlib>
#include <filesystem>

#include "app/fatal_error.h"
#include "app/report_buffer.h"
#include "menus_fixture.h"
#include "pages/page_margins.h"
#include "pages/page_painter.h"
#include "pages/pdf_report.h"
#include "printing_suite.h"
#include "report/page_layout.h"
#include "store/file_io.h"
#include "support/write_faults.h"
#include "ui/print/default_printer.h"
#include "ui/print/print_menu.h"

using namespace tallowby;
using namespace tallowby::test;

namespace {

// Three pupils (list order Adams, Brown, Cole) each with report 0, and notes
// long enough that Amy's report needs two pages.
void chooseThree(AppState& s) {
    // 20 characters a line and 20 lines a page make small pages, so the 290 characters of notes
    // below overflow one page.
    s.settings.headings.charsPerLine = 20;
    s.settings.headings.linesPerPage = 20;
    s.settings.headings.headerPrint[6] = 1;
    s.session.currentReport = 0;
    loadPupilReports(s, 1);
    std::string notes;
    for (int word = 0; word < 29; ++word) notes += "aaaaaaaaa ";  // 29 lines of 10 at 20 a line
    s.session.reportBuffer.setNotes(0, notes);
    // Writes the buffer with its new notes back as pupil 1's record, so a run that loads each
    // pupil in turn finds them.
    writeRecordAt(s, 1);
    // Pairs of pupil slot and report, given in list order rather than slot order; slot 2 is left
    // out.
    s.pupilReportList = {{1, 0}, {0, 0}, {3, 0}};
}

}  // namespace

// Checks PDF output against the printer's pages, the font and margins, runs that are stopped or
// fail, and the command-line tool's PDF output.
class PrintPdfTest : public QObject {
    Q_OBJECT
private slots:
    void pdfHoldsThePrintersPages();
    void fontFitsEveryLayout();
    void printedPagesKeepFifteenMillimetreMargins();
    void stoppedRunLeavesNoFileAndKeepsTheOldOne();
    void progressDialogNamesThePupilAndCancels();
    void unwritableFileEndsWithTheSaveMessage();
    void aFullDiscFailsThePdfAndKeepsTheOldOne();
    void batchToolWritesPdf();
    void batchToolKeepsTheBytesOfThePdfName();
};

// Prints the three reports to a page collector, checks every page and line against the 20 by 20
// layout, then writes the same run as a PDF.
void PrintPdfTest::pdfHoldsThePrintersPages() {
    MenuWindow w;
    AppState& s = w.s();
    chooseThree(s);
    ui::PageCollector printer;
    s.outputKind = OutputKind::Printer;
    PrintRequest request = menuRequest(s, true, OutputKind::Printer);
    request.printer = &printer;
    QCOMPARE(printReports(s, request), RunOutcome::Written);
    const auto& pages = printer.pages();
    QVERIFY(pages.size() > 3);  // Amy's long notes take more than one page

    int pupilStarts = 0;
    for (const auto& page : pages) {
        QVERIFY(page.size() <= 20u);
        for (const std::string& line : page) QVERIFY2(line.size() <= 20u, line.c_str());
        // rfind at position 0 only matches "Name:" at the very start of a page's first line.
        if (!page.empty() && page[0].rfind("Name:", 0) == 0) ++pupilStarts;
    }
    QCOMPARE(pupilStarts, 3);  // a new page for each pupil

    const std::string path = w.file("MailMerge/three.pdf");
    s.outputKind = OutputKind::Pdf;
    QCOMPARE(print::printToPdf(s, menuRequest(s, true, OutputKind::Pdf), path), RunOutcome::Written);
    // The PDF must have exactly as many pages as the collector received.
    QCOMPARE(pdfPageCount(readFile(path)), static_cast<int>(pages.size()));
    QCOMPARE(s.outputKind, OutputKind::Pdf);
    QCOMPARE(s.session.currentPupil, 1);  // the buffer is the pupil's on screen again
}

// For each layout (characters per line, lines per page) it checks at 300 dpi that the painter's
// font is fixed pitch and that a full line of 'W' and all the lines fit on the device.
void PrintPdfTest::fontFitsEveryLayout() {
    const int layouts[][2] = {{20, 20}, {100, 60}, {160, 120}};
    for (const auto& layout : layouts) {
        QPdfWriter device(QDir::temp().filePath(QStringLiteral("tallowby-font-check.pdf")));
        device.setResolution(300);
        print::PagePainter painter(layout[0], layout[1]);
        QVERIFY(painter.begin(device));
        const QFontMetricsF metrics(painter.font(), &device);
        QVERIFY(painter.font().fixedPitch() || QFontInfo(painter.font()).fixedPitch());
        QVERIFY(metrics.horizontalAdvance(QString(layout[0], QLatin1Char('W'))) <= device.width());
        QVERIFY(metrics.lineSpacing() * layout[1] <= device.height());
        painter.end();
    }
    // The temporary file is removed only once, after the loop, because each layout rewrites the
    // same name.
    QFile::remove(QDir::temp().filePath(QStringLiteral("tallowby-font-check.pdf")));
}

void PrintPdfTest::printedPagesKeepFifteenMillimetreMargins() {
    // A printer set up as CUPS sets up its PDF printer: a few millimetres all round.
    const QString path = QDir::temp().filePath(QStringLiteral("tallowby-margins.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(4, 4, 4, 4),
                                      QPageLayout::Millimeter));
    const HeadingsRecord headings = ProgramFolder::headings();  // 70 characters, 60 lines
    // Paints a single page with one 70-character line, after which the printer's margins are read
    // back.
    QVERIFY(ui::paintPages({{std::string(70, 'W')}}, headings, printer));
    const QMarginsF kept = printer.pageLayout().margins(QPageLayout::Millimeter);
    // The 1e-9 tolerance absorbs rounding when the margins are converted to millimetres.
    for (double side : {kept.left(), kept.top(), kept.right(), kept.bottom()}) QVERIFY2(side >= 15.0 - 1e-9, qPrintable(QString::number(side)));
    QFile::remove(path);

    // Inside what the printer itself can print, and never less than the page setup asks.
    const QPageLayout needy(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(25, 4, 4, 4),
                            QPageLayout::Millimeter, QMarginsF(4, 18, 4, 22));
    // Each side takes the largest of 15, the margin asked for and the printer's minimum. Left: 25
    // beats 15 and 4. Top: the minimum 18. Right: 15. Bottom: the minimum 22.
    QCOMPARE(print::reportMargins(needy), QMarginsF(25, 18, 15, 22));
}

void PrintPdfTest::stoppedRunLeavesNoFileAndKeepsTheOldOne() {
    MenuWindow w;
    chooseThree(w.s());
    const std::string path = w.file("MailMerge/old.pdf");
    { std::ofstream(path) << "an older file"; }
    // Going on is allowed only while done is 0, so the run stops before the second pupil.
    const auto stopAtSecond = [](int done, int) { return done < 1; };
    PrintRequest request = menuRequest(w.s(), true, OutputKind::Pdf);
    request.progress = stopAtSecond;
    QCOMPARE(print::printToPdf(w.s(), request, path), RunOutcome::Stopped);
    QCOMPARE(readFile(path), std::string("an older file"));
    const QStringList left = QDir(QString::fromStdString(w.file("MailMerge"))).entryList(QDir::Files);
    // No temporary or partial file is left beside the old one.
    QCOMPARE(left, QStringList{QStringLiteral("old.pdf")});
}

void PrintPdfTest::progressDialogNamesThePupilAndCancels() {
    MenuWindow w;
    AppState& s = w.s();
    // Slots 4 to 7 add four pupils to Oak's three.
    for (int slot = 4; slot < 8; ++slot) {  // seven pupils in Oak
        s.set.pupilTable[slot].inUse = -1;
        s.set.pupilTable[slot].surname.set("Extra" + std::to_string(slot));
        savePupilEntry(s, slot);
    }
    fillPupilList(s, 0);
    std::vector<Pick> picks;
    for (const char* name : {"Adams", "Brown", "Cole", "Extra4", "Extra5", "Extra6", "Extra7"}) picks.push_back({name, 0});
    w.pickPupils(picks);
    w.script().fileNames.push_back(w.file("MailMerge/cancelled.txt"));

    QStringList labels;
    ui::PrintMenuSeams seams;
    // Instead of showing a dialog, it takes the next queued harness action and applies it to the
    // dialog.
    seams.runner = [&](QDialog& d) {
        auto next = std::move(w.h->actions.front());
        w.h->actions.pop_front();
        next(d);
    };
    // Runs after each step: it records the progress label and cancels once done reaches 2.
    seams.afterProgressStep = [&](QProgressDialog& dialog, int done) {
        labels << dialog.labelText();
        if (done == 2) dialog.cancel();
    };
    ui::printClicked(s, 1, seams);
    QCOMPARE(labels.first(), QStringLiteral("Composing the report of Amy Adams (1 of 7)"));
    // Three labels were recorded before the cancel took effect, out of the seven pupils.
    QCOMPARE(labels.size(), 3);
    // A cancelled run leaves no file under the chosen name, and the screen's pupil is restored.
    QVERIFY(!QFile::exists(QString::fromStdString(w.file("MailMerge/cancelled.txt"))));
    QCOMPARE(s.session.currentPupil, 1);
}

void PrintPdfTest::unwritableFileEndsWithTheSaveMessage() {
    MenuWindow w;
    chooseThree(w.s());
    // The folder does not exist, so the PDF cannot be created and printToPdf must throw FatalError
    // instead of returning.
    const std::string path = w.file("no such folder/x.pdf");
    try {
        print::printToPdf(w.s(), menuRequest(w.s(), true, OutputKind::Pdf), path);
        QFAIL("a PDF that cannot be written was reported as written");
    } catch (const FatalError& error) {
        const std::string message = error.what();
        QVERIFY2(message.rfind("Unexpected error :", 0) == 0, error.what());
        QVERIFY2(message.find(" when trying to save file " + path + ".") != std::string::npos, error.what());
    }
}

void PrintPdfTest::aFullDiscFailsThePdfAndKeepsTheOldOne() {
    const auto print = [](MenuWindow& w, const std::string& file) {
        print::printToPdf(w.s(), menuRequest(w.s(), true, OutputKind::Pdf), file);
    };
    int writes = 0;  // of a whole run from the same start, in a window of its own
    {
        MenuWindow counting;
        chooseThree(counting.s());
        // writesMadeBy counts the writes that one whole run makes, which bounds the loop below.
        writes = test::writesMadeBy([&] { print(counting, counting.file("MailMerge/counted.pdf")); });
    }
    QVERIFY(writes > 0);
    MenuWindow w;
    chooseThree(w.s());
    const std::string path = w.file("MailMerge/old.pdf");
    std::ofstream(path, std::ios::binary) << "an older PDF";
    for (int n = 1; n <= writes; ++n) {  // creating the file, then writing its pages
        std::string message;
        // failingWrite makes write number n fail and returns whether that write came at all.
        const bool failed = test::failingWrite(n, [&] {
            try {
                print(w, path);
            } catch (const FatalError& error) {
                message = error.what();
            }
        });
        QVERIFY2(failed, qPrintable(QStringLiteral("write %1 of %2 never came").arg(n).arg(writes)));
        QVERIFY2(!message.empty(),
                 qPrintable(QStringLiteral("write %1 failed, yet the PDF was reported as written").arg(n)));
        // The message names the I/O error and the path it failed on.
        QVERIFY2(message.find("Input/output error when trying to save file " + path + ".") != std::string::npos,
                 message.c_str());
        QCOMPARE(readFile(path), std::string("an older PDF"));
        // The old PDF is kept byte for byte and is the only file in the folder.
        QCOMPARE(QDir(QString::fromStdString(w.file("MailMerge"))).entryList(QDir::Files).size(), 1);
    }
}

void PrintPdfTest::batchToolKeepsTheBytesOfThePdfName() {
    MenuWindow w;
    const std::string out = w.file("MailMerge/caf\xe9.pdf");  // Windows-1252, not UTF-8
    // The shell gets the paths in single quotes, with the name's bytes passed unchanged.
    const std::string command = "'" TALLOWBY_APP_DIR "/tallowby-cli' --program-dir '" + w.folder.path() +
                                "' report --class 1 --report 1 --to pdf --out '" + out + "' 2>/dev/null";
    QCOMPARE(std::system(command.c_str()), 0);
    QVERIFY(std::filesystem::exists(std::filesystem::path(out)));
    const auto files = std::filesystem::directory_iterator(w.file("MailMerge"));
    QCOMPARE(std::distance(files, std::filesystem::directory_iterator()), 1);  // under no other name
}

void PrintPdfTest::batchToolWritesPdf() {
    MenuWindow w;
    // saveHeadings writes the headings to the program folder before the tool runs.
    saveHeadings(w.s());  // the batch tool reads the name line's setting from the file
    const QString cli = QStringLiteral(TALLOWBY_APP_DIR "/tallowby-cli");
    const QString out = QString::fromStdString(w.file("MailMerge/cli.pdf"));
    QProcess run;
    run.start(cli, {"--program-dir", QString::fromStdString(w.folder.path()), "report", "--class", "1", "--report",
                    "1", "--to", "pdf", "--out", out});
    // Waits up to 60 seconds for the tool to finish.
    QVERIFY(run.waitForFinished(60000));
    QCOMPARE(run.exitCode(), 0);
    QCOMPARE(pdfPageCount(readFile(out.toStdString())), 3);  // three short reports of Oak

    // Without --out the PDF goes to standard output, and nothing else does.
    QProcess noFile;
    // --pupil 0 asks for one pupil's report, a single page.
    noFile.start(cli, {"--program-dir", QString::fromStdString(w.folder.path()), "report", "--pupil", "0",
                       "--report", "1", "--to", "pdf"});
    QVERIFY(noFile.waitForFinished(60000));
    QCOMPARE(noFile.exitCode(), 0);
    const QByteArray piped = noFile.readAllStandardOutput();
    // Standard output carries the PDF from its first byte.
    QVERIFY(piped.startsWith("%PDF-"));
    QCOMPARE(pdfPageCount(piped.toStdString()), 1);
}

static const bool registered = registerPrintingSuite<PrintPdfTest>();
#include "print_pdf_test.moc"
