#pragma once
// Borrowing reportBuffer for other pupils' records. The current pupil's record
// has been saved before the loan starts; when the loan ends the buffer is given
// back, and if an error cuts the work short the borrowed contents are marked as
// saved and unowned, so that no later save can write them over any pupil.
#include "app/app_state.h"
#include "app/report_buffer.h"

namespace tallowby {

class ReportBufferLoan {
public:
    explicit ReportBufferLoan(AppState& s) : s_(s) {}
    ReportBufferLoan(const ReportBufferLoan&) = delete;
    ReportBufferLoan& operator=(const ReportBufferLoan&) = delete;
    ~ReportBufferLoan() {
        if (!returned_) forget();
    }

    // Loads the current pupil's record again at once (print run, export).
    void giveBackByLoading() {
        returned_ = true;
        if (s_.session.currentPupil >= 0) {
            loadPupilReports(s_, s_.session.currentPupil);
        } else {
            forget();
        }
    }
    // Leaves the next selection in the pupil list to load from the file.
    void giveBackByForgetting() {
        returned_ = true;
        forget();
    }

private:
    void forget() {
        s_.session.previousPupil = -1;
        s_.session.reportBufferSaved = true;
    }

    AppState& s_;
    bool returned_ = false;
};

}  // namespace tallowby
