#pragma once
// The typeset page style as a Qt text document: the school's name, address
// and logo at the top, the report's title and headings set larger and bold,
// its paragraphs wrapped to the page and the notes' lines kept. The PDF and
// printer pages and the OpenDocument file are all made from these documents.
#include <QFont>
#include <QImage>
#include <QString>
#include <string>

#include "report/page_style.h"
#include "report/report_blocks.h"

class QTextCursor;
class QTextDocument;

namespace tallowby::print {

// The body font: the system's proportional font, with the DejaVu fonts that
// ship with every Debian desktop behind it.
QFont typesetBodyFont(int pointSize);

// A logo read from a picture file the teacher named; every byte of it is
// untrusted: a missing, damaged or huge picture gives a problem, never a crash.
struct LogoPicture {
    QImage image;     // null when there is none to show
    QString problem;  // in words, naming the file; empty when all is well
};
LogoPicture loadLogo(const std::string& path);

// Appends one report at the cursor; with pageBreakBefore it starts on a new
// page (a class in one document). The logo is put in the document's resources.
void appendTypesetReport(QTextCursor& cursor, const TypesetReport& report, const PageStyle& style,
                         const LogoPicture& logo, bool pageBreakBefore);

// Readies a document for typeset reports: its default font from style, laid
// out at 96 dots an inch (kLayoutDpi) whatever the screen, so a page breaks
// in the same place on every computer. Painting scales it to the device.
inline constexpr double kLayoutDpi = 96.0;
void startTypesetDocument(QTextDocument& document, const PageStyle& style);

// Text as the core holds it (UTF-8).
QString qtText(const std::string& utf8);

}  // namespace tallowby::print
