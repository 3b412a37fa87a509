/*
 * Builds the Report Details form for one report of a pupil and stores it on OK: the date and stage
 * go into the pupil entry, the notes into the report buffer. alterReport passes transferReport to
 * the dialog as a callback, so a whole report can be copied over the open one while the dialog is
 * up. deleteReport clears one report and redraws the grid and the report list.
 */
#include "app/editing/editing_reports.h"

#include <stdexcept>

#include "app/data_files.h"
#include "app/editing/editing_dialogs.h"
#include "app/editing/editing_rules.h"
#include "app/editing/report_notes.h"
#include "app/report_buffer.h"
#include "app/window/main_lists.h"
#include "store/dates.h"

namespace tallowby {

namespace {

// Copies every selection place, every test value of every subject and test, the notes and the
// selection count within the same buffer; dates and stages belong to the pupil entry and are left
// alone.
void copyReport(PupilReports& buffer, int from, int to) {
    for (int k = 0; k <= kMaxSelections; ++k)  // all 350 places, used or not
        buffer.setSelection(to, k, buffer.selSubjectChoice(from, k), buffer.selItemSection(from, k));
    for (int subject = 0; subject < kSubjects; ++subject)
        for (int test = 0; test < kTests; ++test)
            for (int value = 0; value < kTestValues; ++value)
                buffer.setTestScore(to, subject, test, value, buffer.testScore(from, subject, test, value));
    buffer.setNotes(to, buffer.notes(from));
    buffer.setSelectionCount(to, buffer.selectionCount(from));
}

// A report without a date is most often being written today: its boxes
// propose today's date, unless the two-digit year would read back as another
// century.
DateBoxes proposedDate() {
    const double today = todayDate();
    DateBoxes boxes = dateBoxes(today);
    // An empty DateBoxes leaves all three boxes blank.
    if (validDate(boxes.day, boxes.month, boxes.year) != today) return {};
    return boxes;
}

}  // namespace

ReportForm reportFormFrom(const AppState& s, int pupilSlot, int report) {
    const PupilEntry& pupil = s.set.pupilTable.at(pupilSlot);
    ReportForm form;
    form.report = report;
    form.frameCaption = "Report " + signPadded(report + 1) + ": ";
    DateBoxes written = dateBoxes(pupil.reportDates.at(report));
    // An empty day box means no date is stored yet, and only then is today's date proposed.
    if (written.day.empty()) written = proposedDate();
    form.day = written.day;
    form.month = written.month;
    form.year = written.year;
    // Padding is stripped so the box shows only the typed text.
    form.notes = notesForEditing(s.session.reportBuffer.notes(report));
    form.stage = std::to_string(pupil.reportStages.at(report));
    for (int i = 0; i < kReports; ++i)
        form.transferCaptions[i] = "Report " + signPadded(i + 1) + ": " + dates(pupil.reportDates[i]);
    return form;
}

void storeReportForm(AppState& s, int pupilSlot, int report, const ReportForm& form) {
    PupilEntry& pupil = s.set.pupilTable.at(pupilSlot);
    // A date or stage that fails its rule leaves the stored value unchanged; the notes are always
    // taken as typed.
    if (auto written = validDate(form.day, form.month, form.year)) pupil.reportDates.at(report) = *written;
    if (auto stage = stageFromBox(form.stage)) pupil.reportStages.at(report) = *stage;
    s.session.reportBuffer.setNotes(report, form.notes);
}

std::string transferReport(AppState& s, int from) {
    const int to = s.session.currentReport;
    // A report out of range, or a transfer onto itself, throws instead of being ignored.
    if (from < 0 || from >= kReports || to < 0 || to >= kReports || from == to)
        throw std::out_of_range("transfer between reports");
    copyReport(s.session.reportBuffer, from, to);
    // Redrawn at once, so the copied choices appear while the dialog is still open.
    showReportInGrid(s);
    drawSubjectGrid(s, false);
    return notesForEditing(s.session.reportBuffer.notes(to));
}

void alterReport(AppState& s, EditingDialogs& dialogs, int pupilSlot) {
    const int report = s.session.currentReport;
    ReportForm form = reportFormFrom(s, pupilSlot, report);
    const bool confirmed = dialogs.showReportForm(form, [&](int from) { return transferReport(s, from); });
    if (!confirmed) return;
    storeReportForm(s, pupilSlot, report, form);
    // Date and stage live in the entry, so it is written now. A cancel above writes nothing, but a
    // transfer made while the dialog was open stays in the buffer.
    writePupilEntry(s, pupilSlot);
    fillReportList(s, report);
}

void deleteReport(AppState& s, int pupilSlot, int report) {
    // After clearPupilReport the entry is written, then the grid and list are redrawn so they show
    // the emptied report.
    clearPupilReport(s, pupilSlot, report);
    writePupilEntry(s, pupilSlot);
    showReportInGrid(s);
    drawSubjectGrid(s, false);
    fillReportList(s, report);
}

}  // namespace tallowby
