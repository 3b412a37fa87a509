#pragma once
// A PDF file that receives the same pages as the printer. It is written to a
// temporary file beside the chosen one and put in place only when the run is
// complete, so a stopped run or a failed write leaves no half-written file
// and keeps any older file of that name as it was.
#include <memory>
#include <string>

#include "pages/page_painter.h"
#include "pages/replacing_device.h"
#include "pages/typeset_painter.h"
#include "report/printer_port.h"

class QPdfWriter;

namespace tallowby::print {

class PdfPrinter : public PrinterPort {
public:
    // In the typewriter style the pages come ready cut (printPage); in the
    // typeset style whole reports come (printTypesetReport).
    PdfPrinter(const std::string& path, int charsPerLine, int linesPerPage, const PageStyle& style = {});
    ~PdfPrinter() override;

    // These throw IoError (naming no file; the caller knows it) when the file
    // cannot be created or written.
    void setDocumentTitle(const std::string& title) override { title_ = title; }
    bool beginDocument() override;
    void printPage(const std::vector<std::string>& lines) override;
    void endDocument() override;
    void abortDocument() override;
    bool typesets(const PageStyle& style) const override { return style.typeset() && typeset_; }
    void printTypesetReport(const TypesetReport& report) override;

    int pagesWritten() const { return typeset_ ? typesetPainter_.pagesPainted() : painter_.pagesPainted(); }
    // Why the school's logo is not on the pages; empty when it is or none was asked for.
    const QString& logoProblem() const { return typesetPainter_.logoProblem(); }

private:
    [[noreturn]] void fail();

    ReplacingDevice file_;
    std::unique_ptr<QPdfWriter> writer_;
    PagePainter painter_;
    bool typeset_;
    TypesetPainter typesetPainter_;
    std::string title_;
    QString author_;
};

}  // namespace tallowby::print
