// The print run. File output goes to a temporary file beside the chosen one
// and is renamed over it when the run ends, so a failed or stopped run never
// leaves a half-written file over an old one.
#include "app/printing/print_run.h"

#include "app/printing/text_origin.h"
#include "app/report_buffer.h"
#include "app/shared_routines.h"
#include "app/ui_port.h"
#include "report/composer.h"
#include "report/csv_writer.h"
#include "report/merge_csv.h"
#include "report/page_layout.h"
#include "report/report_blocks.h"

namespace tallowby {

// A fresh composer on each call; each run builds its own from the current tables.
ReportComposer composerFor(const AppState& s) {
    return ReportComposer(s.settings.headings, s.settings.testNames, s.commentBank, s.set.classTable, kPronouns);
}

namespace {

// Both the set's highest slot and the table size bound the pupil, so an entry beyond either is
// skipped rather than indexed.
bool validEntry(const AppState& s, const PupilReportPair& e) {
    return e.report >= 0 && e.report < kReports && e.pupil >= 0 && e.pupil <= s.set.maxPupilIndex &&
           e.pupil < kPupilSlots;
}

// Without a callback a run never stops; with one, false from it stops the run.
bool keepGoing(const RunProgress& progress, int done, int total) { return !progress || progress(done, total); }

// The lines of one composed report, handed to where the run writes.
using ReportSink = std::function<void(const PupilReportPair& entry, const std::vector<std::string>& lines,
                                      const std::vector<LineKind>& kinds)>;

// The one loop of every run: each valid entry composed whole and handed to
// sink, with csvRow (when given) collecting its CSV row. false when progress
// stopped the run.
bool composeEach(AppState& s, const PrintRequest& request, CsvRowWriter* csvRow, const ReportSink& sink) {
    ReportComposer composer = composerFor(s);
    const int total = static_cast<int>(request.entries.size());
    // Progress is asked before each entry with done = i, so a stop always falls between two
    // reports; skipped entries still count in done and total.
    for (int i = 0; i < total; ++i) {
        if (!keepGoing(request.progress, i, total)) return false;
        const PupilReportPair& e = request.entries[i];
        if (!validEntry(s, e)) continue;
        // In a run from the store each entry replaces the report buffer and the grid with that
        // pupil's stored record and report; printReports saves the pupil on screen before and
        // reloads them after.
        if (request.fromStore) loadPupilReports(s, e.pupil, e.report);
        sink(e, composer.composeWholeReport(s.set.pupilTable[e.pupil], s.session.reportBuffer, s.session.selectionGrid, e.report, csvRow),
             composer.lineKinds());
    }
    // A last call with done == total; false here counts as stopped even though every report was
    // composed, so a file run does not commit.
    return keepGoing(request.progress, total, total);
}

TypesetReport typesetReport(const AppState& s, const PupilReportPair& e, const std::vector<std::string>& lines,
                            const std::vector<LineKind>& kinds) {
    const PupilEntry& pupil = s.set.pupilTable[e.pupil];
    TypesetReport report;
    report.pupilName = pupil.christianName.trimmed() + " " + pupil.surname.trimmed();
    report.title = reportDocumentTitle(report.pupilName, s.settings.headings.reportTitle.trimmed(), e.report);
    report.blocks = reportBlocks(lines, kinds);
    report.lines = lines;
    return report;
}

// The title of the run's document: its first report's, and how many follow.
std::string runTitle(const AppState& s, const PrintRequest& request) {
    // Counts every valid entry but takes the title from the first only: with three valid entries
    // the title is runDocumentTitle(first's title, 3).
    int reports = 0;
    std::string first;
    for (const PupilReportPair& e : request.entries) {
        if (!validEntry(s, e)) continue;
        if (reports++ > 0) continue;
        const PupilEntry& pupil = s.set.pupilTable[e.pupil];
        first = reportDocumentTitle(pupil.christianName.trimmed() + " " + pupil.surname.trimmed(),
                                    s.settings.headings.reportTitle.trimmed(), e.report);
    }
    return reports == 0 ? std::string() : runDocumentTitle(first, reports);
}

RunOutcome pagedRun(AppState& s, const PrintRequest& request) {
    PrinterPort* printer = request.printer;
    // The title is set before beginDocument; no printer, or a refused document, cancels before
    // anything is composed.
    if (printer) printer->setDocumentTitle(runTitle(s, request));
    if (!printer || !printer->beginDocument()) return RunOutcome::Cancelled;
    // Decided once, so every report of the run is either typeset or printed as plain pages.
    const bool typeset = printer->typesets(s.pageStyle);
    const bool finished = composeEach(s, request, nullptr, [&](const PupilReportPair& e, const std::vector<std::string>& lines,
                                                               const std::vector<LineKind>& kinds) {
        if (typeset)
            printer->printTypesetReport(typesetReport(s, e, lines, kinds));
        else
            for (const Page& page : reportPages(lines, s.settings.headings)) printer->printPage(page);
    });
    // A stopped run aborts the document instead of ending it.
    if (!finished) {
        printer->abortDocument();
        return RunOutcome::Stopped;
    }
    printer->endDocument();
    return RunOutcome::Written;
}

RunOutcome fileRun(AppState& s, const PrintRequest& request) {
    // A file named in the request is used as it stands; otherwise the save dialog is asked, the
    // CSV one for the CSV kinds. An empty name cancels.
    if (!request.file.empty())
        s.outputFileName = request.file;
    else
        s.outputFileName = isCsvFile(request.kind) ? chooseCsvSaveFile(s, "Report") : chooseSaveFile(s, "Report");
    if (s.outputFileName.empty()) return RunOutcome::Cancelled;
    if (s.view) s.view->setBusy(true);
    // The destructor turns busy off on every way out of fileRun, including returns and exceptions.
    struct Idle {
        AppState& s;
        ~Idle() { if (s.view) s.view->setBusy(false); }
    } idle{s};
    try {
        return composeRunToFile(s, s.outputFileName, request) ? RunOutcome::Written : RunOutcome::Stopped;
    } catch (const UnwritableTextError& error) {
        // Busy goes off while the question is open. The throw has already left composeRunToFile
        // without commit().
        if (s.view) s.view->setBusy(false);
        if (!s.ui->askYesNo(utf8InsteadQuestion(error.problem()), MessageIcon::Stop)) return RunOutcome::NotWritable;
        if (s.view) s.view->setBusy(true);
    }
    // The whole run is composed again from its first entry; appendEncoded never reports a
    // character for UTF-8, so this attempt cannot stop on one.
    PrintRequest inUtf8 = request;
    inUtf8.encoding = OutputEncoding::Utf8;
    return composeRunToFile(s, s.outputFileName, inUtf8) ? RunOutcome::Written : RunOutcome::Stopped;
}

}  // namespace

// "One" leaves fromStore false, so the run composes the buffer and grid on screen without
// reloading; "Selection" takes the chosen list and reads each record.
PrintRequest menuRequest(const AppState& s, bool forSelection, OutputKind kind) {
    PrintRequest request;
    request.kind = kind;
    request.encoding = s.outputEncoding;
    request.fromStore = forSelection;
    if (!forSelection) {
        request.entries = {{s.session.currentPupil, s.session.currentReport}};
    } else {
        request.entries = s.pupilReportList;
    }
    return request;
}

PrintRequest storedReportsRequest(std::vector<PupilReportPair> entries, OutputKind kind, OutputEncoding encoding) {
    PrintRequest request;
    request.entries = std::move(entries);
    request.fromStore = true;
    request.kind = kind;
    request.encoding = encoding;
    return request;
}

bool composeRunTo(AppState& s, const PrintRequest& request, const RunOutput& output) {
    constexpr std::size_t kPieceSize = 256 * 1024;  // few fresh pages; still few writes
    std::string out;
    out.reserve(2 * kPieceSize);  // cleared, never shrunk: the run reuses the same memory
    // Each report is made in UTF-8 and goes into out in the run's encoding.
    std::string report;
    // csvRow writes into report, so every kind collects a report's bytes there before they are
    // encoded into out.
    CsvRowWriter csvRow(report);
    const OutputKind kind = request.kind;
    // The byte-order mark goes first, before any header row.
    out.append(fileStart(request.encoding, isCsvFile(kind)));
    if (kind == OutputKind::CsvWithHeader) {
        writeCsvHeaderRow(csvRow, s.settings.headings, ReportScope::wholeReport());
        out += report;  // the fields' own names
        report.clear();
    }
    // Declared before merge, so it is destroyed after merge, which is built from it.
    std::optional<ReportComposer> mergeComposer;
    std::optional<MergeCsvWriter> merge;
    if (kind == OutputKind::MergeCsv) {
        mergeComposer.emplace(composerFor(s));
        merge.emplace(s.settings.headings, s.set.classTable, *mergeComposer);
        merge->appendHeaderRow(report);  // names the subjects by their headings
        if (const auto unwritable = appendEncoded(out, report, request.encoding))
            throw UnwritableTextError({"a subject's heading", *unwritable, request.encoding});
        report.clear();
    }
    // Lets appendTextFilePages treat the first report of a text file differently from those after
    // it.
    bool anyReport = false;  // a report has gone into the file
    const bool finished =
        composeEach(s, request, isCsv(kind) ? &csvRow : nullptr, [&](const PupilReportPair& e, const std::vector<std::string>& lines,
                                                                     const std::vector<LineKind>&) {
            // CSV kinds only end the row composeEach already filled through csvRow; the merge file
            // writes its own row; a text file gets the report's pages.
            if (kind == OutputKind::ScreenLines)
                appendScreenText(lines, report);
            else if (isCsv(kind))
                csvRow.endRow();
            else if (merge)
                merge->appendRow(s.set.pupilTable[e.pupil], s.session.reportBuffer, s.session.selectionGrid, e.report, lines, report);
            else
                appendTextFilePages(lines, s.settings.headings, report, !anyReport);
            // On failure out is left without this report and nothing is handed on for it; the
            // place is looked up in the record the buffer holds for this entry.
            if (const auto unwritable = appendEncoded(out, report, request.encoding))
                throw UnwritableTextError({whereInReport(s, e.pupil, e.report, *unwritable), *unwritable, request.encoding});
            report.clear();
            anyReport = true;
            // Flushed only after a whole report, so pieces end on report boundaries and each piece
            // except the last holds at least kPieceSize bytes.
            if (out.size() >= kPieceSize) {
                output(out);
                out.clear();
            }
        });
    // Pieces already handed on stay with output; composeRunToFile leaves its file uncommitted in
    // this case.
    if (!finished) return false;
    if (!out.empty()) output(out);
    return true;
}

bool composeRunToFile(AppState& s, const std::string& path, const PrintRequest& request) {
    bool finished = false;
    try {
        // The writer lives only inside the try; commit runs only for a finished run, so a stop or
        // any exception leaves it uncommitted.
        fileio::ReplacingWriter file(path);
        finished = composeRunTo(s, request, [&](const std::string& piece) {
            file.append(std::span(reinterpret_cast<const uint8_t*>(piece.data()), piece.size()));
        });
        if (finished) file.commit();
    } catch (const IoError& error) {
        reportSaveError(s, error);
    }
    return finished;
}

std::optional<std::string> composeRun(AppState& s, const PrintRequest& request) {
    std::string whole;
    // Gathers every piece into one string; a stopped run discards what it had gathered.
    if (!composeRunTo(s, request, [&](const std::string& piece) { whole += piece; })) return std::nullopt;
    return whole;
}

int reportsInRun(const AppState& s, const PrintRequest& request) {
    int reports = 0;
    for (const PupilReportPair& e : request.entries) reports += validEntry(s, e) ? 1 : 0;
    return reports;
}

RunOutcome printReports(AppState& s, const PrintRequest& request) {
    // The pupil on screen is saved, with the grid folded in, before the run reuses the buffer for
    // other pupils.
    if (request.fromStore) savePupilReports(s, s.session.currentPupil, true);
    const RunOutcome outcome = isPaged(request.kind) ? pagedRun(s, request) : fileRun(s, request);
    // Give the buffer back to the pupil on screen, with its report in the grid.
    if (request.fromStore && s.session.currentPupil >= 0 && outcome != RunOutcome::Cancelled) loadPupilReports(s, s.session.currentPupil);
    return outcome;
}

}  // namespace tallowby
