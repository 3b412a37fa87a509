// report (--pupil SLOT | --class N) --report R --to FORMAT [--out FILE]
// [--encoding utf-8|windows-1252] [--printer NAME]: reports composed from the
// stored records, as a print run writes them, and through the same path: a
// temporary file renamed over FILE at the end. Without --out a run goes to
// standard output (a PDF too); --to printer sends it to the print service.
#include <array>
#include <iostream>
#include <map>

#include "app/printing/print_run.h"
#include "app/report_buffer.h"
#include "app/startup/comment_bank_files.h"
#include "app/window/main_lists.h"
#include "cli/cli_support.h"
#include "cli/report_pdf.h"
#include "cli/safety.h"
#include "report/composer.h"

namespace tallowby::cli {

namespace {

// Reads the comment files the entries' chosen cells need, and no others: the
// report of one pupil needs perhaps half of the 450, a class soon all of them,
// at which point the rest of the entries need not be looked at.
void loadNeededComments(AppState& s, const std::vector<PupilReportPair>& entries) {
    std::array<bool, kSubjects * kItems> needed{};
    std::size_t count = 0;
    const int shown = s.session.currentReport;
    for (const PupilReportPair& e : entries) {
        if (count == needed.size()) break;
        s.session.currentReport = e.report;
        loadPupilReports(s, e.pupil);  // the report's choices into the grid
        for (int subject = 0; subject < kSubjects; ++subject)
            for (int section = 0; section < kSections; ++section)
                for (int item = 0; item < kItems; ++item) {
                    bool& file = needed[subject * kItems + item];
                    if (!file && ReportComposer::chosenAlternative(s.session.selectionGrid, subject, section, item) >= 0) {
                        file = true;
                        ++count;
                    }
                }
    }
    s.session.currentReport = shown;
    for (int subject = 0; subject < kSubjects; ++subject)
        for (int item = 0; item < kItems; ++item)
            if (needed[subject * kItems + item]) loadCommentFile(s, item, subject);
}

}  // namespace

int cmdReport(CliContext& ctx, const std::vector<std::string>& args) {
    const Options options(args, {"--pupil", "--class", "--report", "--to", "--out", "--encoding", "--printer"}, {});
    const auto reportText = options.value("--report");
    const auto to = options.value("--to");
    if (!reportText || !to) throw UsageError{"report needs --report and --to"};
    const int report = numberOption("--report", *reportText, 1, 8) - 1;
    static const std::map<std::string, OutputKind> formats = {{"lines", OutputKind::ScreenLines},
                                                              {"text", OutputKind::TextFile},
                                                              {"csv", OutputKind::Csv},
                                                              {"csv-header", OutputKind::CsvWithHeader},
                                                              {"merge", OutputKind::MergeCsv}};
    const bool pdf = *to == "pdf", printer = *to == "printer", odt = *to == "odt";
    if (options.value("--printer") && !printer) throw UsageError{"--printer goes with --to printer"};
    if (printer && options.value("--out")) throw UsageError{"--to printer takes no --out"};
    if (odt) requireOutputFile(options.value("--out"), "odt");
    // The Qt half of the tool makes these.
    if (pdf || printer || odt) {
        if (const auto handedOver = handOverPdfRun(ctx)) return *handedOver;
    }
    const auto format = formats.find(*to);
    if (!pdf && !printer && !odt && format == formats.end())
        throw UsageError{"--to must be lines, text, csv, csv-header, merge, pdf, odt or printer"};
    const OutputEncoding encoding = encodingOption(options);
    const auto chosen = chosenPupils(ctx, options, "report");
    if (!chosen) return kExitDataProblem;
    AppState& s = *ctx.state;
    if (const auto out = options.value("--out"); out && !(pdf && pdfToStandardOutput(out))) refuseProgramFile(ctx, *out);
    requireCommentFolder(s);
    std::vector<PupilReportPair> entries;
    for (int slot : *chosen) entries.push_back({slot, report});
    loadNeededComments(s, entries);
    if (odt) return writeOdtReports(s, entries, *options.value("--out"));
    if (pdf) return writePdfReports(s, entries, options.value("--out"));
    if (printer) return printReportsOn(s, entries, options.value("--printer").value_or(""));
    // Written while composed, so that memory does not grow with the number of reports.
    const PrintRequest request = storedReportsRequest(entries, format->second, encoding);
    try {
        if (const auto out = options.value("--out")) {
            composeRunToFile(s, *out, request);
        } else {
            // Standard output cannot be taken back: a run that might meet a
            // text the encoding cannot write is made once without output first.
            if (encoding != OutputEncoding::Utf8) composeRunTo(s, request, [](const std::string&) {});
            composeRunTo(s, request, writeStandardOutput);
        }
    } catch (const UnwritableTextError& error) {
        std::cerr << unwritableTextMessage(error) << "\n";
        return kExitDataProblem;
    }
    return kExitOk;
}

}  // namespace tallowby::cli
