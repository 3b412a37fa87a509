#include "pages/pdf_printer.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include <cerrno>

#include "store/file_io.h"

namespace tallowby::print {

namespace {

constexpr int kResolution = 300;  // dots per inch of the PDF's coordinates

}  // namespace

PdfPrinter::PdfPrinter(const std::string& path, int charsPerLine, int linesPerPage, const PageStyle& style)
    : file_(path), painter_(charsPerLine, linesPerPage), typeset_(style.typeset()), typesetPainter_(style) {
    if (typeset_ && !style.schoolName.empty()) author_ = QString::fromStdString(style.schoolName);
}

PdfPrinter::~PdfPrinter() {
    if (writer_) abortDocument();
}

// The painter could not paint: the file's own error when it had one.
void PdfPrinter::fail() {
    writer_.reset();
    try {
        if (file_.failed()) file_.commit();  // throws the write error it met
    } catch (...) {
        file_.discard();
        throw;
    }
    file_.discard();
    throw IoError(EIO, "The PDF pages could not be painted");
}

bool PdfPrinter::beginDocument() {
    file_.start();
    writer_ = std::make_unique<QPdfWriter>(&file_);
    writer_->setResolution(kResolution);
    // The document's author is the school, where the typeset style names one.
    writer_->setCreator(author_.isEmpty() ? QStringLiteral("Tallowby") : author_);
    if (!title_.empty()) writer_->setTitle(QString::fromStdString(title_));  // before painting, or it is not kept
    writer_->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                       QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    if (!(typeset_ ? typesetPainter_.begin(*writer_) : painter_.begin(*writer_))) fail();
    return true;
}

void PdfPrinter::printTypesetReport(const TypesetReport& report) { typesetPainter_.paintReport(report); }

void PdfPrinter::printPage(const std::vector<std::string>& lines) { painter_.paintPage(lines); }

void PdfPrinter::endDocument() {
    if (!writer_) return;
    const bool painted = typeset_ ? typesetPainter_.end() : painter_.end();
    writer_.reset();  // writes the PDF's last objects
    if (!painted) fail();
    try {
        file_.commit();
    } catch (...) {
        file_.discard();
        throw;
    }
}

void PdfPrinter::abortDocument() {
    painter_.end();
    typesetPainter_.end();
    writer_.reset();
    file_.discard();
}

}  // namespace tallowby::print
