/*
 * Lends each listed pupil's stored record to a visitor. The pupil on screen is saved first, and
 * each valid slot is then loaded with the asked report's choices in the grid. The pupil on screen
 * is loaded again at the end.
 */
#include "aids/stored_reports.h"

#include "app/report_buffer.h"

namespace tallowby {

void visitStoredReports(AppState& s, std::span<const int> pupils, int report,
                        const std::function<void(int pupil)>& visit) {
    if (report < 0 || report >= kReports) return;
    savePupilReports(s, s.session.currentPupil, true);
    const int shownReport = s.session.currentReport;
    for (const int pupil : pupils) {
        if (pupil < 0 || pupil > s.set.maxPupilIndex || pupil >= kPupilSlots) continue;
        s.session.currentReport = report;  // loadPupilReports unfolds the current report into the grid
        loadPupilReports(s, pupil);
        // The shown report is put back before visit runs, so the visitor sees the session's report
        // number unchanged.
        s.session.currentReport = shownReport;
        visit(pupil);
    }
    if (s.session.currentPupil >= 0) loadPupilReports(s, s.session.currentPupil);
}

}  // namespace tallowby
