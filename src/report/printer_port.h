#pragma once
// The seam to the default printer and to the documents made like it (PDF,
// OpenDocument). The GUI implements it (Qt); the core hands over laid-out
// pages (layoutReport), or whole reports for the typeset page style.
#include <string>
#include <vector>

namespace tallowby {

struct PageStyle;
struct TypesetReport;

class PrinterPort {
public:
    virtual ~PrinterPort() = default;
    // The document's (or print job's) title, given before beginDocument.
    virtual void setDocumentTitle(const std::string&) {}
    // Starts the print job; false when there is no printer to print on.
    virtual bool beginDocument() = 0;
    // One page of already wrapped Windows-1252 lines.
    virtual void printPage(const std::vector<std::string>& lines) = 0;
    virtual void endDocument() = 0;
    // The run was stopped part-way: drop the job instead of printing half of it.
    virtual void abortDocument() { endDocument(); }
    // Whether the device sets whole reports itself (printTypesetReport) in
    // that page style; otherwise it is given the typewriter style's pages.
    virtual bool typesets(const PageStyle&) const { return false; }
    // One whole report, each starting on a new page.
    virtual void printTypesetReport(const TypesetReport&) {}
};

}  // namespace tallowby
