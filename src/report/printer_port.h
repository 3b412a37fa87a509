#pragma once
// The seam to the default printer. The GUI implements it (Qt print support);
// the core only hands over laid-out pages (layoutReport).
#include <string>
#include <vector>

namespace tallowby {

class PrinterPort {
public:
    virtual ~PrinterPort() = default;
    // Starts the print job; false when there is no printer to print on.
    virtual bool beginDocument() = 0;
    // One page of already wrapped Windows-1252 lines.
    virtual void printPage(const std::vector<std::string>& lines) = 0;
    virtual void endDocument() = 0;
    // The run was stopped part-way: drop the job instead of printing half of it.
    virtual void abortDocument() { endDocument(); }
};

}  // namespace tallowby
