#pragma once
// A PDF file that receives the same pages as the printer. It is written to a
// temporary file beside the chosen one and put in place only when the run is
// complete, so a stopped run or a failed write leaves no half-written file
// and keeps any older file of that name as it was.
#include <memory>
#include <string>

#include "pages/page_painter.h"
#include "pages/replacing_device.h"
#include "report/printer_port.h"

class QPdfWriter;

namespace tallowby::print {

class PdfPrinter : public PrinterPort {
public:
    PdfPrinter(const std::string& path, int charsPerLine, int linesPerPage);
    ~PdfPrinter() override;

    // These throw IoError (naming no file; the caller knows it) when the file
    // cannot be created or written.
    bool beginDocument() override;
    void printPage(const std::vector<std::string>& lines) override;
    void endDocument() override;
    void abortDocument() override;

    int pagesWritten() const { return painter_.pagesPainted(); }

private:
    [[noreturn]] void fail();

    ReplacingDevice file_;
    std::unique_ptr<QPdfWriter> writer_;
    PagePainter painter_;
};

}  // namespace tallowby::print
