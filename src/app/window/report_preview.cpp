/*
 * Composes the current pupil's current report with the composer from composerFor, copies each
 * line, and tags comment lines with their subject and grid cell from the composer's comment list.
 * Between refreshes it keeps the comments composed last. When the same pupil and report are
 * refreshed again, the first comment absent before becomes the marked line.
 */
#include "app/window/report_preview.h"

#include <algorithm>

#include "app/printing/print_run.h"
#include "report/composer.h"
#include "report/page_layout.h"

namespace tallowby {

void ReportPreview::refresh(const AppState& s) {
    const int pupil = s.session.currentPupil, report = s.session.currentReport;
    // samePage must be taken before pupil_ and report_ are overwritten; afterwards they would
    // always match.
    const bool samePage = pupil == pupil_ && report == report_;
    pupil_ = pupil;
    report_ = report;
    std::vector<Choice> old = std::move(choices_);
    lines_.clear();
    choices_.clear();
    marked_ = -1;
    if (pupil < 0 || pupil >= kPupilSlots || report < 0 || report >= kReports) return;

    ReportComposer composer = composerFor(s);
    const std::vector<std::string>& composed =
        composer.composeWholeReport(s.set.pupilTable[pupil], s.session.reportBuffer, s.session.selectionGrid, report);
    lines_.reserve(composed.size());
    for (const std::string& line : composed) lines_.push_back({line});
    for (const ReportComposer::CommentLine& from : composer.commentLines()) {
        PreviewLine& line = lines_[from.line];
        line.subject = from.subject;
        // For example, item 2, section 1 gives cell 13, which matches the grid's own numbering.
        line.cell = from.item * kSections + from.section;
        choices_.push_back({from.subject, line.cell, from.alternative});
        // The first comment that was not there before is the one just added.
        if (samePage && marked_ < 0 && std::find(old.begin(), old.end(), choices_.back()) == old.end())
            marked_ = static_cast<int>(from.line);
    }
}

std::string ReportPreview::text() const {
    std::vector<std::string> texts;
    texts.reserve(lines_.size());
    for (const PreviewLine& line : lines_) texts.push_back(line.text);
    return screenText(texts);
}

int ReportPreview::lineOfCell(int subject, int cell) const {
    for (std::size_t n = 0; n < lines_.size(); ++n)
        if (lines_[n].subject == subject && lines_[n].cell == cell) return static_cast<int>(n);
    return -1;
}

}  // namespace tallowby
