#pragma once
// The print run: one report of the current pupil ("One") or the reports of
// pupilReportList ("Selection") to a text file, a CSV file (with or without a
// header row) or the printer, as outputKind says.
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "app/app_state.h"
#include "report/printer_port.h"

namespace tallowby {

// done reports composed so far of total; returning false stops the run
// between two reports. A stopped file run writes nothing at all.
using RunProgress = std::function<bool(int done, int total)>;

struct PrintRunHooks {
    PrinterPort* printer = nullptr;  // outputKind 3
    RunProgress progress;            // optional
};

enum class RunOutcome { Written, Cancelled, Stopped };

// senpmagicall: doall false for "One", true for "Selection". Follows the report
// buffer rules: the current pupil is saved first and loaded again afterwards.
// A failure to write the file ends the program through reportSaveError; the
// file is replaced whole, so an old file is never left half-written.
RunOutcome senpmagicall(AppState& s, bool doall, const PrintRunHooks& hooks = {});

// What one run produces, for the file kinds and the batch tool.
enum class RunFormat { ScreenLines, TextFile, Csv, CsvWithHeader };

// Composes each (pupil, report) entry and returns the bytes of the whole
// output; with fromStore each pupil's record is loaded from the report store
// first (the caller gives the buffer back), otherwise the buffer and grid on
// screen are used. Entries whose report is not 0..7 or whose slot is outside
// the set are skipped. nullopt when progress stopped the run.
std::optional<std::string> composeRun(AppState& s, std::span<const PupilReportPair> entries, bool fromStore,
                                      RunFormat format, const RunProgress& progress = {});

// The same run handing its output on in pieces of about a megabyte, so a run
// of hundreds of reports never holds the whole file in memory. false when
// progress stopped the run.
using RunOutput = std::function<void(const std::string& piece)>;
bool composeRunTo(AppState& s, std::span<const PupilReportPair> entries, bool fromStore, RunFormat format,
                  const RunProgress& progress, const RunOutput& output);

// The report just composed, sent to the printer page by page.
void senlpreport(AppState& s, PrinterPort& printer);

}  // namespace tallowby
