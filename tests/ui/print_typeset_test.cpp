// The typeset page style from the window: the same pages to the PDF file, the
// print preview's printer and a picture; a logo that cannot be read is said,
// never a crash; and "OpenDocument Text" under "Print to".
#include <QAction>
#include <QImage>
#include <QPdfWriter>
#include <QTemporaryDir>

#include "menus_fixture.h"
#include "pages/pdf_report.h"
#include "pages/typeset_painter.h"
#include "printing_suite.h"
#include "store/file_io.h"
#include "ui/print/default_printer.h"

using namespace tallowby;
using namespace tallowby::test;

namespace {

// Each call returns a fresh typeset style with the same school name and one address line, so a
// test can set it on the window's state without fields left over from an earlier case; only
// logoFile changes.
PageStyle hillPrimary(const std::string& logo = {}) {
    PageStyle style;
    style.kind = PageStyleKind::Typeset;
    style.schoolName = "Hill Primary School";
    style.schoolAddress = {"1 High Street"};
    style.logoFile = logo;
    return style;
}

// The string's chars are viewed as uint8_t through a span and written as a whole file by
// fileio::replaceFile.
void writeBytes(const std::string& path, const std::string& bytes) {
    fileio::replaceFile(path, std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

}  // namespace

class PrintTypesetTest : public QObject {
    Q_OBJECT
private slots:
    void typesetPdfFromTheMenuHasAPagePerShortReport();
    void logosThatCannotBeReadAreSaidNotPainted();
    void openDocumentItemWritesTheClass();
    void previewPrinterGetsTheTypesetPagesAndTheJobName();
};

// The action named rtype4 is triggered first and pone1 last; between them the file name and the
// three pupils are queued for the script to answer with.
void PrintTypesetTest::typesetPdfFromTheMenuHasAPagePerShortReport() {
    MenuWindow w;
    w.s().pageStyle = hillPrimary();
    w.trigger("rtype4");
    // The name has to be queued before pone1 runs, because the script answers the save dialog from
    // fileNames.
    w.script().fileNames.push_back(w.file("MailMerge/typeset.pdf"));
    w.pickPupils({{"Adams Amy", 0}, {"Brown Tom", 0}, {"Cole Cal", 0}});
    w.trigger("pone1");
    const std::string pdf = readFile(w.file("MailMerge/typeset.pdf"));
    QCOMPARE(pdfPageCount(pdf), 3);
    // This searches the raw PDF bytes and accepts either of the two names.
    QVERIFY(pdf.find("DejaVu") != std::string::npos || pdf.find("Serif") != std::string::npos);
    QCOMPARE(lastMessage(w.script()), "3 reports written to " + w.file("MailMerge/typeset.pdf"));
}

void PrintTypesetTest::logosThatCannotBeReadAreSaidNotPainted() {
    MenuWindow w;
    // good is a real PNG saved by Qt, and both broken files are built from its bytes, so each
    // still starts like a PNG.
    const std::string good = w.file("logo.png"), damaged = w.file("damaged.png"), huge = w.file("huge.png");
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    QVERIFY(picture.save(QString::fromStdString(good)));
    const std::string png = readFile(good);
    // Half of the good file followed by 64 filler bytes: the start still reads as a PNG, but the
    // picture data is cut off.
    writeBytes(damaged, png.substr(0, png.size() / 2) + std::string(64, '\xff'));
    // A PNG header that claims a picture of 100000 by 100000 pixels.
    std::string claim = png.substr(0, 16) + std::string("\x00\x01\x86\xa0\x00\x01\x86\xa0", 8) + png.substr(24);
    // Only bytes 16 to 23 are replaced and the length stays the same, so this file differs from
    // the good one only in the size it claims.
    writeBytes(huge, claim);

    // Besides its words, each case also needs the message to contain the case's logo path.
    struct Case {
        std::string logo;
        const char* words;  // in the message; nullptr: none
    };
    // The last case gives a folder that exists rather than a file, and it expects the same words
    // as the missing file.
    const Case cases[] = {{good, nullptr}, {damaged, "could not be read"}, {huge, "is not shown"},
                          {w.file("missing.png"), "no such file"}, {w.file("MailMerge"), "no such file"}};
    for (const Case& c : cases) {
        w.s().pageStyle = hillPrimary(c.logo);
        // Messages are cleared on each pass, so the count of one message belongs to the current
        // case alone.
        w.script().messages.clear();
        const std::string out = w.file("MailMerge/logo.pdf");
        // Every case must still write a one-page PDF: a logo that cannot be read produces a
        // message, and the page is still printed.
        QCOMPARE(print::printToPdf(w.s(), menuRequest(w.s(), false, OutputKind::Pdf), out), RunOutcome::Written);
        QCOMPARE(pdfPageCount(readFile(out)), 1);
        if (!c.words) {
            QVERIFY(w.script().messages.empty());
        } else {
            QCOMPARE(w.script().messages.size(), size_t(1));
            QVERIFY2(lastMessage(w.script()).find(c.words) != std::string::npos, lastMessage(w.script()).c_str());
            QVERIFY(lastMessage(w.script()).find(c.logo) != std::string::npos);
        }
    }
}

void PrintTypesetTest::openDocumentItemWritesTheClass() {
    MenuWindow w;
    QAction* odt = w.h->window->action(QStringLiteral("rtype6"));
    QVERIFY(odt);
    // The '&' that marks the mnemonic is removed before comparing the menu text.
    QCOMPARE(odt->text().remove(QLatin1Char('&')), QStringLiteral("OpenDocument Text"));
    w.trigger("rtype6");
    QCOMPARE(w.s().outputKind, OutputKind::OpenDocument);
    w.script().fileNames.push_back(w.file("MailMerge/class.odt"));
    w.pickPupils({{"Adams Amy", 0}, {"Brown Tom", 0}});
    w.trigger("pone1");
    const std::string odtBytes = readFile(w.file("MailMerge/class.odt"));
    QVERIFY(odtBytes.rfind("PK", 0) == 0);  // a zip, its first member the mimetype
    QVERIFY(odtBytes.find("application/vnd.oasis.opendocument.text") != std::string::npos);
    QCOMPARE(lastMessage(w.script()), "2 reports written to " + w.file("MailMerge/class.odt"));
}

// A PageCollector stands in as the request's printer; typeset output reaches it as whole reports,
// so pages() stays empty while typesetReports() holds one report.
void PrintTypesetTest::previewPrinterGetsTheTypesetPagesAndTheJobName() {
    MenuWindow w;
    w.s().pageStyle = hillPrimary();
    ui::PageCollector collector;
    PrintRequest request = menuRequest(w.s(), false, OutputKind::Printer);
    request.printer = &collector;
    QCOMPARE(printReports(w.s(), request), RunOutcome::Written);
    QVERIFY(collector.pages().empty());
    QCOMPARE(collector.typesetReports().size(), size_t(1));
    const std::string name = collector.typesetReports()[0].pupilName;
    // The job name must equal the report's title and begin with the pupil's name, a space and an
    // en dash.
    QCOMPARE(collector.jobName(), collector.typesetReports()[0].title);
    QVERIFY(collector.jobName().rfind(name + " \u2013 ", 0) == 0);

    // The collected reports are painted onto a PDF writer in a temporary directory, to check the
    // page layout that the painter leaves on the device.
    QTemporaryDir dir;
    QPdfWriter device(dir.filePath(QStringLiteral("preview.pdf")));
    QVERIFY(ui::paintTypesetReports(collector.typesetReports(), w.s().pageStyle, device));
    // Margins of at least 15 mm whatever the page setup asked.
    const QMarginsF margins = device.pageLayout().margins(QPageLayout::Millimeter);
    QVERIFY(margins.left() >= 15 && margins.top() >= 15 && margins.right() >= 15 && margins.bottom() >= 15);
}

// The initialiser runs before main and adds this suite to the list that the suite runner executes.
static const bool registered = registerPrintingSuite<PrintTypesetTest>();
#include "print_typeset_test.moc"
