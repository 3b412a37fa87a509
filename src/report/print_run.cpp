// The print run. File output goes to a temporary file beside the chosen one
// and is renamed over it when the run ends, so a failed or stopped run never
// leaves a half-written file over an old one.
#include "report/print_run.h"

#include "app/shared_routines.h"
#include "app/ui_port.h"
#include "report/composer.h"
#include "report/csv_writer.h"
#include "report/page_layout.h"
#include "app/report_buffer.h"

namespace tallowby {

namespace {

bool validEntry(const AppState& s, const PupilReportPair& e) {
    return e.report >= 0 && e.report < kReports && e.pupil >= 0 && e.pupil <= s.set.maxPupilIndex &&
           e.pupil < kPupilSlots;
}

// Brings pupil p's stored record and the choices of report r into the buffer.
void loadStored(AppState& s, int p, int r) {
    const int shown = s.session.currentReport;
    s.session.currentReport = r;
    loadpup(s, p);
    s.session.currentReport = shown;
}

// Clears the run's CSV state however the run ends.
struct CsvScope {
    AppState& s;
    CsvScope(AppState& state, bool csv, std::string* out) : s(state) {
        s.csvMode = csv;
        s.csvOut = out;
    }
    ~CsvScope() {
        s.csvMode = false;
        s.csvOut = nullptr;
    }
};

bool keepGoing(const RunProgress& progress, int done, int total) { return !progress || progress(done, total); }

std::vector<PupilReportPair> runEntries(const AppState& s, bool doall) {
    if (!doall) return {{s.session.currentPupil, s.session.currentReport}};
    const int n = s.pupilReportCount;
    if (n < 0) return {};
    const int count = n + 1 < kPupilSlots ? n + 1 : kPupilSlots;
    return {s.pupilReportList.begin(), s.pupilReportList.begin() + count};
}

RunFormat formatOf(int outputKind) {
    switch (outputKind) {
        case 1: return RunFormat::Csv;
        case 2: return RunFormat::CsvWithHeader;
        default: return RunFormat::TextFile;
    }
}

RunOutcome printRun(AppState& s, const std::vector<PupilReportPair>& entries, bool fromStore,
                    const PrintRunHooks& hooks) {
    PrinterPort* printer = hooks.printer;
    if (!printer || !printer->beginDocument()) return RunOutcome::Cancelled;
    const int total = static_cast<int>(entries.size());
    for (int i = 0; i < total; ++i) {
        if (!keepGoing(hooks.progress, i, total)) {
            printer->abortDocument();
            return RunOutcome::Stopped;
        }
        const PupilReportPair& e = entries[i];
        if (!validEntry(s, e)) continue;
        if (fromStore) loadStored(s, e.pupil, e.report);
        senreport(s, e.pupil, e.report, 0, 5, 0, 14, false);
        senlpreport(s, *printer);
    }
    printer->endDocument();
    return RunOutcome::Written;
}

RunOutcome fileRun(AppState& s, const std::vector<PupilReportPair>& entries, bool fromStore,
                   const PrintRunHooks& hooks) {
    s.outputFileName = chooseSaveFile(s, "Report");
    if (s.outputFileName.empty()) return RunOutcome::Cancelled;
    if (s.view) s.view->setBusy(true);
    struct Idle {
        AppState& s;
        ~Idle() { if (s.view) s.view->setBusy(false); }
    } idle{s};
    // The file is written while the reports are composed; until the run has
    // ended it is a temporary file, so a stopped or failed run leaves no trace.
    try {
        fileio::ReplacingWriter file(s.outputFileName);
        const auto write = [&](const std::string& piece) {
            file.append(std::span(reinterpret_cast<const uint8_t*>(piece.data()), piece.size()));
        };
        if (!composeRunTo(s, entries, fromStore, formatOf(s.outputKind), hooks.progress, write))
            return RunOutcome::Stopped;
        file.commit();
    } catch (const IoError& error) {
        reportSaveError(s, error);
    }
    return RunOutcome::Written;
}

}  // namespace

void senlpreport(AppState& s, PrinterPort& printer) {
    for (const Page& page :
         layoutReport(s.reportLines, effectiveCharsPerLine(s.settings.headings), effectiveLinesPerPage(s.settings.headings))) {
        senpage(s);
        printer.printPage(page);
        s.pageLineCount = static_cast<int>(page.size());
    }
}

bool composeRunTo(AppState& s, std::span<const PupilReportPair> entries, bool fromStore, RunFormat format,
                  const RunProgress& progress, const RunOutput& output) {
    constexpr std::size_t kPieceSize = 1 << 20;
    std::string out;
    out.reserve(2 * kPieceSize);  // cleared, never shrunk: the run reuses the same memory
    const bool csv = format == RunFormat::Csv || format == RunFormat::CsvWithHeader;
    CsvScope scope(s, csv, &out);
    if (format == RunFormat::CsvWithHeader) sencsvheads(s, 0, 5, 0, 14);
    const int total = static_cast<int>(entries.size());
    for (int i = 0; i < total; ++i) {
        if (!keepGoing(progress, i, total)) return false;
        const PupilReportPair& e = entries[i];
        if (!validEntry(s, e)) continue;
        if (fromStore) loadStored(s, e.pupil, e.report);
        senreport(s, e.pupil, e.report, 0, 5, 0, 14, false);
        switch (format) {
            case RunFormat::ScreenLines: out += screenText(s); break;
            case RunFormat::TextFile: senascreport(s, out); break;
            case RunFormat::Csv:
            case RunFormat::CsvWithHeader: newrecord(s); break;
        }
        if (out.size() >= kPieceSize) {
            output(out);
            out.clear();
        }
    }
    if (!keepGoing(progress, total, total)) return false;
    if (!out.empty()) output(out);
    return true;
}

std::optional<std::string> composeRun(AppState& s, std::span<const PupilReportPair> entries, bool fromStore,
                                      RunFormat format, const RunProgress& progress) {
    std::string whole;
    if (!composeRunTo(s, entries, fromStore, format, progress, [&](const std::string& piece) { whole += piece; }))
        return std::nullopt;
    return whole;
}

RunOutcome senpmagicall(AppState& s, bool doall, const PrintRunHooks& hooks) {
    if (doall) savepup(s, s.session.currentPupil, true);
    const std::vector<PupilReportPair> entries = runEntries(s, doall);
    const RunOutcome outcome = s.outputKind == 3 ? printRun(s, entries, doall, hooks)
                                                 : fileRun(s, entries, doall, hooks);
    // Give the buffer back to the pupil on screen, with its report in the grid.
    if (doall && s.session.currentPupil >= 0 && outcome != RunOutcome::Cancelled) loadpup(s, s.session.currentPupil);
    return outcome;
}

}  // namespace tallowby
