#include "app/editing/editing_view.h"

#include "app/printing/print_run.h"
#include "app/ui_port.h"
#include "report/composer.h"

namespace tallowby {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The current report of the current pupil as it stands on screen, shown in
// "Report output" (showReportLines). Without a pupil or report there is nothing to show.
void showReport(AppState& s, const ReportScope& scope) {
    if (s.session.currentPupil < 0 || s.session.currentPupil >= kPupilSlots || s.session.currentReport < 0 || s.session.currentReport >= kReports)
        return;
    ReportComposer composer = composerFor(s);
    const auto& lines =
        composer.compose(s.set.pupilTable[s.session.currentPupil], s.session.reportBuffer, s.session.selectionGrid, s.session.currentReport, scope);
    if (s.view) s.view->showReportLines(lines);
}

}  // namespace

void viewAll(AppState& s) { showReport(s, ReportScope::wholeReport()); }

void viewPart(AppState& s) { showReport(s, ReportScope::oneSubject(s.session.currentSubject)); }

int reportWordCount(const std::vector<std::string>& lines) {
    int words = 0;
    for (const std::string& line : lines) {
        bool inWord = false;
        for (char c : line) {
            if (isBlank(c)) {
                inWord = false;
            } else if (!inWord) {
                inWord = true;
                ++words;
            }
        }
    }
    return words;
}

}  // namespace tallowby
