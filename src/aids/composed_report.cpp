/*
 * Composes report r of pupil p with the composer a print run uses, from the buffer and grid
 * already loaded.
 */
#include "aids/composed_report.h"

#include "app/printing/print_run.h"

namespace tallowby {

std::vector<std::string> composeLoadedReport(AppState& s, int pupil, int report) {
    ReportComposer composer = composerFor(s);
    return composer.composeWholeReport(s.set.pupilTable[pupil], s.session.reportBuffer, s.session.selectionGrid,
                                       report);
}

}  // namespace tallowby
