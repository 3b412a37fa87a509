#pragma once
// Where a print run's reports go. The first five are the window's "Print to"
// choices, in menu order; ScreenLines is the batch tool's plain line dump;
// MergeCsv and OpenDocument follow "PDF File" in the menu.

namespace tallowby {

enum class OutputKind {
    TextFile,       // "ASCII File"
    Csv,            // "CSV File": one row per report
    CsvWithHeader,  // "CSV File + Header": a row of field names first
    Printer,        // "Default Printer": pages to a printer
    Pdf,            // "PDF File": the printer's pages kept in a PDF file
    ScreenLines,    // every line as the "Report output" window shows it
    MergeCsv,       // "Mail Merge CSV File": plain columns for a mail merge
    OpenDocument,   // "OpenDocument Text": the typeset report as an editable document
};

// The kinds whose rows the composer writes field by field.
inline constexpr bool isCsv(OutputKind kind) { return kind == OutputKind::Csv || kind == OutputKind::CsvWithHeader; }
// Every kind that makes a CSV file.
inline constexpr bool isCsvFile(OutputKind kind) { return isCsv(kind) || kind == OutputKind::MergeCsv; }
// The kinds whose reports go to a PrinterPort rather than into a file of lines.
inline constexpr bool isPaged(OutputKind kind) {
    return kind == OutputKind::Printer || kind == OutputKind::Pdf || kind == OutputKind::OpenDocument;
}

}  // namespace tallowby
