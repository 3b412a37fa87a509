#pragma once
// "OpenDocument Text": the typeset reports of a run in one editable document,
// each pupil's report starting on a new page, written through Qt's own
// OpenDocument writer. The file is made whole in memory and then put in
// place as a temporary file renamed over the chosen one, so a stopped or
// failed run keeps an older file of that name as it was.
#include <memory>
#include <string>

#include "pages/typeset_document.h"
#include "report/printer_port.h"

class QTextDocument;

namespace tallowby::print {

class OdtWriter : public PrinterPort {
public:
    OdtWriter(std::string path, PageStyle style);
    ~OdtWriter() override;

    void setDocumentTitle(const std::string& title) override { title_ = title; }
    bool beginDocument() override;
    // Lines come only for a report that is not typeset; a document is always typeset.
    void printPage(const std::vector<std::string>&) override {}
    // Throws IoError (naming no file; the caller knows it) when the file cannot be written.
    void endDocument() override;
    void abortDocument() override;
    bool typesets(const PageStyle&) const override { return true; }
    void printTypesetReport(const TypesetReport& report) override;

    const QString& logoProblem() const { return logo_.problem; }

private:
    std::string path_;
    PageStyle style_;
    LogoPicture logo_;
    std::unique_ptr<QTextDocument> document_;
    int reports_ = 0;
    std::string title_;
};

}  // namespace tallowby::print
