// Writing the exchange file: header line, data lines and the run over the entries.
#include "app/exchange/pupil_export.h"

#include <optional>
#include <span>

#include "app/printing/output_messages.h"
#include "app/printing/text_origin.h"
#include "app/report_buffer.h"
#include "app/report_buffer_loan.h"
#include "app/shared_routines.h"
#include "app/ui_port.h"
#include "exchange/exchange_columns.h"
#include "store/dates.h"

namespace tallowby {

namespace {

// The text of a stored range index: its range's text, or for an index with
// no range text (only from a damaged or foreign file) its number, which the
// import reads back as the same index.
std::string rangeText(const HeadingsRecord& headings, uint8_t stored) {
    // A stored value is one above the range's index. For example, 3 gives the text of
    // testRanges[2], and with eight ranges a stored 12 gives "11".
    if (stored == 0) return {};
    if (stored <= headings.testRanges.size()) return headings.testRanges[stored - 1].trimmed();
    return std::to_string(stored - 1);
}

// Both the export run and pupilsInExport use this test, so the count in the closing message
// matches the lines written. The slot must be within the set's highest index and the slot count,
// and the report must be 0..kReports-1.
bool entryIsExportable(const AppState& s, int pupil, int report) {
    return pupil >= 0 && pupil <= s.set.maxPupilIndex && pupil < kPupilSlots && report >= 0 && report < kReports;
}

}  // namespace

void exportText(CsvLineWriter& out, const std::string& text) { out.field(text); }

// The arguments come in the order test, value, subject, but the column key is built as {subject,
// test, value}.
void exportTestHeading(CsvLineWriter& out, int test, int value, int subject) {
    out.field(testColumnName({subject, test, value}));
}

void exportTestValue(CsvLineWriter& out, const PupilReports& record, int report, int test, int value, int subject) {
    const uint8_t stored = record.testScore(report, subject, test, value);
    // A stored 0 is an empty field; any other value is written one lower, so a stored 1 gives "0".
    out.field(stored == 0 ? std::string() : std::to_string(stored - 1));
}

// The two names always come first, then the optional fields in the order exportFields[0..2].
// readPupilLine checks the same flags in the same order, so the two must change together.
void exportPupilFields(CsvLineWriter& out, const AppState& s, int pupilSlot) {
    const PupilEntry& pupil = s.set.pupilTable[pupilSlot];
    const auto& fields = s.settings.headings.exportFields;
    out.field(pupil.christianName.trimmed());
    out.field(pupil.surname.trimmed());
    if (optionOn(fields[0])) out.field(pupil.gender.trimmed());
    if (optionOn(fields[1])) out.field(dateText(pupil.dateOfBirth));
    if (optionOn(fields[2])) out.field(std::to_string(pupil.senStage));
}

void exportHeaderLine(CsvLineWriter& out, const HeadingsRecord& headings) {
    // The header line ends itself, while a data line is left open for exportTo to end or not.
    out.startLine();
    for (const std::string& name : headerFieldNames(headings)) out.field(name);
    out.endLine();
}

// Every test value comes from s.session.reportBuffer, whatever pupilSlot is, so the buffer must
// already hold this pupil's record. Range columns are written as text through rangeText and the
// others as numbers. No line end is added here.
void exportPupilLine(CsvLineWriter& out, const AppState& s, int pupilSlot, int report) {
    out.startLine();
    exportPupilFields(out, s, pupilSlot);
    for (const TestColumn& column : testColumns(s.settings.headings)) {
        if (column.isRange()) {
            out.field(rangeText(s.settings.headings, s.session.reportBuffer.testScore(report, column.subject, column.test, column.value)));
        } else {
            exportTestValue(out, s.session.reportBuffer, report, column.test, column.value, column.subject);
        }
    }
}

namespace {

// One pupil's line, built in UTF-8, goes into the file's bytes in the encoding.
void appendLineEncoded(std::string& bytes, CsvLineWriter& line, const AppState& s, int pupilSlot, OutputEncoding encoding) {
    // The throw happens before this line reaches output. Clearing the writer afterwards lets the
    // same CsvLineWriter start the next line empty.
    if (const auto unwritable = appendEncoded(bytes, line.bytes(), encoding))
        throw UnwritableTextError({whereInExport(s, pupilSlot, *unwritable), *unwritable, encoding});
    line.bytes().clear();
}

}  // namespace

// Bytes build up and are handed to output once they reach kPieceSize (1 MiB). Each piece therefore
// ends after a whole line and can be larger than kPieceSize by up to one line.
void exportTo(AppState& s, ExportScope scope, OutputEncoding encoding, const ExportOutput& output) {
    constexpr std::size_t kPieceSize = 1 << 20;
    std::string bytes(fileStart(encoding, true));
    CsvLineWriter out;
    if (optionOn(s.settings.headings.exportHeader)) {
        exportHeaderLine(out, s.settings.headings);
        bytes += out.bytes();  // the columns' own names
        out.bytes().clear();
    }
    // The One scope uses the buffer as it stands, with no loadPupilReports, so it writes whatever
    // record is loaded for the current pupil.
    if (scope == ExportScope::One) {
        if (entryIsExportable(s, s.session.currentPupil, s.session.currentReport)) {
            exportPupilLine(out, s, s.session.currentPupil, s.session.currentReport);
            appendLineEncoded(bytes, out, s, s.session.currentPupil, encoding);
        }
    } else {
        // With a single entry in the list its line gets no line end; with more, every line gets
        // one, the last included.
        const bool endEachLine = s.pupilReportList.size() > 1;
        for (const PupilReportPair& entry : s.pupilReportList) {
            if (!entryIsExportable(s, entry.pupil, entry.report)) continue;
            // This replaces the buffer's contents, which is why exportPupils holds a
            // ReportBufferLoan around a Selection export.
            loadPupilReports(s, entry.pupil);
            exportPupilLine(out, s, entry.pupil, entry.report);
            if (endEachLine) out.endLine();
            appendLineEncoded(bytes, out, s, entry.pupil, encoding);
            if (bytes.size() >= kPieceSize) {
                output(bytes);
                bytes.clear();
            }
        }
    }
    // The remainder after the last flush; output is not called when nothing is left.
    if (!bytes.empty()) output(bytes);
}

void exportTo(AppState& s, ExportScope scope, const ExportOutput& output) {
    exportTo(s, scope, s.outputEncoding, output);
}

std::string exportBytes(AppState& s, ExportScope scope, OutputEncoding encoding) {
    std::string whole;
    // The pieces are joined into one string; an UnwritableTextError leaves the function and drops
    // what was collected.
    exportTo(s, scope, encoding, [&](const std::string& piece) { whole += piece; });
    return whole;
}

std::string exportBytes(AppState& s, ExportScope scope) { return exportBytes(s, scope, s.outputEncoding); }

// This applies the same entry test as exportTo without loading any record, so it can run after the
// buffer has been given back.
int pupilsInExport(const AppState& s, ExportScope scope) {
    if (scope == ExportScope::One) return entryIsExportable(s, s.session.currentPupil, s.session.currentReport) ? 1 : 0;
    int pupils = 0;
    for (const PupilReportPair& entry : s.pupilReportList)
        pupils += entryIsExportable(s, entry.pupil, entry.report) ? 1 : 0;
    return pupils;
}

std::string exchangeSaveErrorMessage(const std::string& path, const IoError& error) {
    return "Unexpected error :" + signPadded(error.code) + " occurred: " + error.description +
           " when trying to save file " + path + ".";
}

bool writeExchangeFile(AppState& s, const std::string& path, const std::string& bytes) {
    try {
        // The string's bytes are passed as a byte span to replace the file whole. Only an IoError
        // is turned into a message and false.
        fileio::replaceFile(path, std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
        return true;
    } catch (const IoError& error) {
        // The exchange file is the teacher's own file, not a data file: the
        // program goes on, so nothing unsaved on screen is lost.
        s.ui->showMessage(exchangeSaveErrorMessage(path, error), kProgramTitle, MessageIcon::Error);
        return false;
    }
}

namespace {

// The file in the chosen encoding; when a text does not fit it, the teacher
// is asked whether to write UTF-8 instead: nothing when not.
std::optional<std::string> exportBytesOrAsk(AppState& s, ExportScope scope) {
    try {
        // The first attempt uses s.outputEncoding.
        return exportBytes(s, scope);
    } catch (const UnwritableTextError& error) {
        // Busy is cleared while the question is on screen and set again only after Yes.
        s.view->setBusy(false);
        if (!s.ui->askYesNo(utf8InsteadQuestion(error.problem()), MessageIcon::Stop))
            return std::nullopt;
        s.view->setBusy(true);
    }
    // After Yes the whole file is made again from the start in UTF-8, not just the failing line.
    return exportBytes(s, scope, OutputEncoding::Utf8);
}

}  // namespace

bool exportPupils(AppState& s, ExportScope scope) {
    // For a Selection, an empty list ends the export before any file dialog. Otherwise the current
    // pupil's reports are saved first, because the export reloads each entry's record.
    if (scope == ExportScope::Selection) {
        if (s.pupilReportList.empty()) return false;
        savePupilReports(s, s.session.currentPupil, true);
    }
    const std::string chosen = chooseCsvSaveFile(s, "SENexport");
    // An empty choice means the dialog was cancelled.
    if (chosen.empty()) return false;
    s.outputFileName = chosen;
    s.view->setBusy(true);
    std::optional<std::string> bytes;
    if (scope == ExportScope::Selection) {
        // Giving the buffer back by loading undoes the loadPupilReports calls the export made.
        ReportBufferLoan loan(s);
        bytes = exportBytesOrAsk(s, scope);
        loan.giveBackByLoading();
    } else {
        bytes = exportBytesOrAsk(s, scope);
    }
    // The teacher answered No to UTF-8: nothing is written.
    if (!bytes) {
        s.view->setBusy(false);
        return false;
    }
    const bool written = writeExchangeFile(s, chosen, *bytes);
    s.view->setBusy(false);
    // The count is worked out again with pupilsInExport, after the buffer has been given back.
    if (written)
        s.ui->showMessage(pupilsExportedMessage(pupilsInExport(s, scope), chosen), kProgramTitle,
                          MessageIcon::Information);
    return written;
}

}  // namespace tallowby
