// A report store record read with loadPupilReports and each of its reports unfolded
// with showReportInGrid; a report that unfolds must fold back to the same entries.
#include "app/fatal_error.h"
#include "app/report_buffer.h"
#include "app/startup/startup.h"
#include "fuzz_support.h"

using namespace tallowby;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    static NullUi ui;
    AppState& s = fuzz::freshState(ui, fuzz::scratch().root);
    const int slots = in.ConsumeIntegralInRange(1, 3);
    const int slot = in.ConsumeIntegralInRange(0, slots - 1);
    s.session.currentReport = in.ConsumeIntegralInRange(0, kReports - 1);
    fuzz::ScratchFolder::write(s.set.reportStorePath, fuzz::fuzzedFile(in, slots * kReportRecordLength));
    try {
        loadPupilReports(s, slot);
    } catch (const FatalError&) {
        return 0;
    }
    for (int report = 0; report < kReports; ++report) fuzz::checkFieldRoundTrip(s.session.reportBuffer.notesField(report));
    for (int report = 0; report < kReports; ++report) {
        s.session.currentReport = report;
        try {
            showReportInGrid(s);
        } catch (const FatalError&) {
            continue;
        }
        // Folding what was unfolded keeps every chosen cell: a count that
        // grew or a cell that moved would mean the record was misread.
        const SelectionGrid unfolded = s.session.selectionGrid;
        storeGridInReport(s);
        showReportInGrid(s);
        if (s.session.selectionGrid != unfolded) __builtin_trap();
    }
    return 0;
}
