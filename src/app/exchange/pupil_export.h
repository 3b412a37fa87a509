#pragma once
// Export of pupil data to an exchange file: names and, as the exchange options
// of the headings record choose, gender, date of birth, SEN stage and test
// values of one report per pupil.
#include <functional>
#include <string>

#include "app/app_state.h"
#include "app/printing/output_encoding.h"
#include "exchange/csv_fields.h"
#include "store/file_io.h"

namespace tallowby {

enum class ExportScope { One, Selection };

// The field writers, each adding to the line being built in out.
void exportText(CsvLineWriter& out, const std::string& text);
void exportTestHeading(CsvLineWriter& out, int test, int value, int subject);
void exportTestValue(CsvLineWriter& out, const PupilReports& record, int report, int test, int value, int subject);
void exportPupilFields(CsvLineWriter& out, const AppState& s, int pupilSlot);
void exportHeaderLine(CsvLineWriter& out, const HeadingsRecord& headings);  // ends with CR LF
// One data line's fields, test values taken from the record in reportBuffer.
void exportPupilLine(CsvLineWriter& out, const AppState& s, int pupilSlot, int report);

// The whole file for the scope in the encoding (s.outputEncoding when not
// given), without asking or writing anything: used by exportPupils and by
// the batch tool, which has its own list of entries. "Selection" loads each
// entry's record with loadPupilReports; the caller gives the buffer back
// afterwards. A text the encoding cannot write throws UnwritableTextError
// naming the pupil and field.
std::string exportBytes(AppState& s, ExportScope scope);
std::string exportBytes(AppState& s, ExportScope scope, OutputEncoding encoding);

// The same file handed on in pieces of about a megabyte while it is made, so
// that an export of hundreds of pupils never holds the whole file in memory.
// A line the encoding cannot write throws before it is handed on.
using ExportOutput = std::function<void(const std::string& piece)>;
void exportTo(AppState& s, ExportScope scope, const ExportOutput& output);
void exportTo(AppState& s, ExportScope scope, OutputEncoding encoding, const ExportOutput& output);

// How many pupils exportBytes writes for the scope.
int pupilsInExport(const AppState& s, ExportScope scope);

// exportPupils: asks for the file ("SENexport", CSV proposed), writes it whole,
// gives the buffer back and says how many pupils went where. A file that
// cannot be written is reported and the program goes on. A text the chosen
// encoding cannot write is named before anything is written, in a question
// offering UTF-8 instead (No writes nothing). Returns true when the file was
// written.
bool exportPupils(AppState& s, ExportScope scope);

// "Unexpected error : 13 occurred: ... when trying to save file <path>."
std::string exchangeSaveErrorMessage(const std::string& path, const IoError& error);

// Writes bytes as the whole file at path; on failure shows the save-error
// message naming path and returns false.
bool writeExchangeFile(AppState& s, const std::string& path, const std::string& bytes);

}  // namespace tallowby
