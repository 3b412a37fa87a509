#pragma once
// The print run: reports of pupils, one after another, to a text file, a CSV
// file (with or without a header row) or a printer, as its request says.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/printing/output_encoding.h"
#include "report/composer.h"
#include "report/output_kind.h"
#include "report/printer_port.h"

namespace tallowby {

// The composer over the open set's tables and the shared settings.
ReportComposer composerFor(const AppState& s);

// done reports composed so far of total; returning false stops the run
// between two reports. A stopped file run writes nothing at all.
using RunProgress = std::function<bool(int done, int total)>;

struct PrintRequest {
    std::vector<PupilReportPair> entries;  // pupil slot and report 0..7, in run order
    // Each pupil's record read from the report store ("Selection"); otherwise
    // the record and grid on screen are used ("One").
    bool fromStore = false;
    OutputKind kind = OutputKind::TextFile;
    // Of the file kinds and ScreenLines; a text the encoding cannot write
    // stops the run (UnwritableTextError).
    OutputEncoding encoding = OutputEncoding::Utf8;
    // Destination of the file kinds; empty: the user is asked for it ("Report").
    std::string file;
    PrinterPort* printer = nullptr;  // destination of Printer and Pdf
    RunProgress progress;            // optional
};

// The request of the Report menu: "One" (forSelection false) is the current report
// of the current pupil as it stands on screen, "Selection" the entries chosen
// in Select Pupils, composed from the stored records.
PrintRequest menuRequest(const AppState& s, bool forSelection, OutputKind kind);
// A run of entries composed from the stored records, as the batch tool runs them.
PrintRequest storedReportsRequest(std::vector<PupilReportPair> entries, OutputKind kind,
                                  OutputEncoding encoding = OutputEncoding::Utf8);

// NotWritable: a text could not be written in the chosen encoding and the
// teacher did not take UTF-8 instead; nothing was written.
enum class RunOutcome { Written, Cancelled, Stopped, NotWritable };

// Follows the report buffer rules: for a request from the store
// the current pupil is saved first and loaded again afterwards. A failure to
// write the file ends the program through reportSaveError; the file is
// replaced whole, so an old file is never left half-written. Entries whose
// report is not 0..7 or whose slot is outside the set are skipped. A text the
// request's encoding cannot write is named in a question offering UTF-8
// instead: Yes writes the run in UTF-8, No writes nothing.
RunOutcome printReports(AppState& s, const PrintRequest& request);

// How many reports that request composes: its entries with a report 0..7 of a slot in the set.
int reportsInRun(const AppState& s, const PrintRequest& request);

// The bytes a run of a file kind (or ScreenLines) produces in the request's
// encoding, handed on in pieces of about a megabyte so a run of hundreds of
// reports never holds the whole file in memory. The caller gives the buffer
// back after a run from the store. false when progress stopped the run;
// UnwritableTextError, before the report holding it is handed on, when the
// encoding cannot write a text.
using RunOutput = std::function<void(const std::string& piece)>;
bool composeRunTo(AppState& s, const PrintRequest& request, const RunOutput& output);
// The same, whole; nullopt when progress stopped the run.
std::optional<std::string> composeRun(AppState& s, const PrintRequest& request);
// The same run written into the file at path while it is composed, through a
// temporary file renamed over path when the run has ended: a stopped or
// failed run leaves an old file as it was. A failure to write ends through
// reportSaveError naming path. false when progress stopped the run;
// UnwritableTextError, leaving any old file as it was, when the encoding
// cannot write a text.
bool composeRunToFile(AppState& s, const std::string& path, const PrintRequest& request);

}  // namespace tallowby
