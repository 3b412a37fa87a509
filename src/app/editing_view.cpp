#include "app/editing_view.h"

#include "app/ui_port.h"
#include "report/composer.h"

namespace tallowby {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The current report of the current pupil as it stands on screen, shown in
// "Report output" (senscreenrep). Without a pupil or report there is nothing to show.
void showReport(AppState& s, const ReportScope& scope) {
    if (s.currentPupil < 0 || s.currentPupil >= kPupilSlots || s.currentReport < 0 || s.currentReport >= kReports)
        return;
    ReportComposer composer = composerFor(s);
    const auto& lines =
        composer.compose(s.pupilTable[s.currentPupil], s.reportBuffer, s.selectionGrid, s.currentReport, scope);
    if (s.ui) s.ui->showReportLines(lines);
}

}  // namespace

void viewAll(AppState& s) { showReport(s, ReportScope::wholeReport()); }

void viewPart(AppState& s) { showReport(s, ReportScope::oneSubject(s.currentSubject)); }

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
