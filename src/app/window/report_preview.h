#pragma once
// The report beside the grid: the current pupil's current report as it stands
// on screen, composed as "Report output" and the batch tool's "lines" form
// compose it, each comment line knowing the grid cell it came from. Composed
// only when asked, after an action of the teacher, never while painting.
#include <string>
#include <vector>

#include "app/app_state.h"

namespace tallowby {

struct PreviewLine {
    std::string text;
    int subject = -1;  // of a comment line; -1 for the header, headings and tests
    int cell = -1;     // the comment's grid cell (item * 6 + section) in that subject
};

class ReportPreview {
public:
    // Composes the report again; without a pupil or report the preview is empty.
    void refresh(const AppState& s);

    const std::vector<PreviewLine>& lines() const { return lines_; }
    // The line of the sentence the last change added or changed, or -1: none
    // after another pupil or report was opened, or when nothing was added.
    int markedLine() const { return marked_; }
    // The lines as the batch tool's "lines" form writes them.
    std::string text() const;
    // The line showing the comment of `cell` of `subject`, or -1.
    int lineOfCell(int subject, int cell) const;

private:
    struct Choice {
        int subject, cell, alternative;
        bool operator==(const Choice&) const = default;
    };
    std::vector<PreviewLine> lines_;
    std::vector<Choice> choices_;  // the comments composed last, to find the one just added
    int pupil_ = -1;
    int report_ = -1;
    int marked_ = -1;
};

}  // namespace tallowby
