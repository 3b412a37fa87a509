#include "pages/pdf_printer.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include "store/file_io.h"

namespace tallowby::print {

namespace {

constexpr int kResolution = 300;  // dots per inch of the PDF's coordinates

QString pathToQt(const std::string& path) { return QString::fromLocal8Bit(path.data(), static_cast<qsizetype>(path.size())); }

}  // namespace

PdfPrinter::PdfPrinter(const std::string& path, int charsPerLine, int linesPerPage)
    : file_(pathToQt(path)), painter_(charsPerLine, linesPerPage) {}

PdfPrinter::~PdfPrinter() {
    if (writer_) abortDocument();
}

void PdfPrinter::fail() {
    const IoError error(static_cast<int>(file_.error()), file_.errorString().toLocal8Bit().toStdString());
    writer_.reset();
    file_.cancelWriting();
    throw error;
}

bool PdfPrinter::beginDocument() {
    if (!file_.open(QIODevice::WriteOnly)) fail();
    writer_ = std::make_unique<QPdfWriter>(&file_);
    writer_->setResolution(kResolution);
    writer_->setCreator(QStringLiteral("Tallowby"));
    writer_->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                       QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    if (!painter_.begin(*writer_)) fail();
    return true;
}

void PdfPrinter::printPage(const std::vector<std::string>& lines) { painter_.paintPage(lines); }

void PdfPrinter::endDocument() {
    if (!writer_) return;
    const bool painted = painter_.end();
    writer_.reset();
    if (!painted || file_.error() != QFileDevice::NoError) fail();
    if (!file_.commit()) {
        const IoError error(static_cast<int>(file_.error()), file_.errorString().toLocal8Bit().toStdString());
        throw error;
    }
}

void PdfPrinter::abortDocument() {
    painter_.end();
    writer_.reset();
    file_.cancelWriting();
}

}  // namespace tallowby::print
