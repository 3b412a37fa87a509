// Taking, naming and restoring what undo keeps of the pupil on screen.
#include "app/editing/undo_snapshot.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "app/data_files.h"
#include "app/report_buffer.h"
#include "app/safety/set_guard.h"
#include "app/ui_port.h"
#include "app/window/main_lists.h"
#include "store/records_codec.h"
#include "store/selection_grid.h"

namespace tallowby {

namespace {

bool bytesDiffer(const PupilReports& a, const PupilReports& b, std::size_t from, std::size_t to) {
    return !std::equal(a.bytes.begin() + from, a.bytes.begin() + to, b.bytes.begin() + from);
}

// The lists as they stand for the restored pupil, without selecting anything
// again: selecting would fold and unfold the grid and could reorder a record.
void showRestoredPupil(AppState& s, int pupil) {
    EditingSession& session = s.session;
    session.currentClass = s.set.pupilTable.at(pupil).classIndex;
    fillClassList(s, session.currentClass);  // the class is current already: only the entries are refreshed
    session.lists.pupilEntries.clear();
    for (int slot : pupilsOfClassInListOrder(s, session.currentClass))
        session.lists.pupilEntries.push_back(pupilLine(s, slot));
    session.lists.pupilSelected = pupilListIndex(s, pupil);
    s.view->pupilListChanged();
    session.lists.reportEntries.clear();
    for (int report = 0; report <= session.maxReportIndex; ++report)
        session.lists.reportEntries.push_back(reportLine(s, pupil, report));
    session.lists.reportSelected = session.currentReport;
    s.view->reportListChanged();
    drawSubjectGrid(s, false);
}

}  // namespace

std::optional<PupilSnapshot> snapshotOfPupilOnScreen(const AppState& s) {
    const EditingSession& session = s.session;
    const int pupil = session.currentPupil;
    if (pupil < 0 || pupil > s.set.maxPupilIndex || session.previousPupil != pupil || session.storedSlot != pupil ||
        session.reportBufferSaved || session.currentReport < 0 || session.currentReport >= kReports ||
        session.gridReport != session.currentReport || setIsReadOnly(s))
        return std::nullopt;
    PupilSnapshot snapshot;
    snapshot.reportStorePath = s.set.reportStorePath;
    snapshot.slot = pupil;
    snapshot.report = session.currentReport;
    snapshot.recordLoads = session.recordLoads;
    snapshot.record = session.reportBuffer;
    foldGrid(session.selectionGrid, snapshot.record, session.currentReport);
    snapshot.entry = encodePupil(s.set.pupilTable.at(pupil));
    return snapshot;
}

std::string nameOfChange(const PupilSnapshot& before, const PupilSnapshot& after) {
    const PupilReports& a = before.record;
    const PupilReports& b = after.record;
    using R = PupilReports;  // the record's parts: counts, notes, selections, test values
    const bool choice = bytesDiffer(a, b, 0, R::kNotesStart) || bytesDiffer(a, b, R::kSelectionsStart, R::kTestsStart);
    const bool note = bytesDiffer(a, b, R::kNotesStart, R::kSelectionsStart);
    const bool score = bytesDiffer(a, b, R::kTestsStart, kReportRecordLength);

    // The entry's report dates and stages are the report's details; the rest the pupil's.
    const PupilEntry old = decodePupil(before.entry);
    const PupilEntry now = decodePupil(after.entry);
    PupilEntry nowWithOldReports = now;
    nowWithOldReports.reportDates = old.reportDates;
    nowWithOldReports.reportStages = old.reportStages;
    const bool reportDetails = encodePupil(nowWithOldReports) != encodePupil(now);
    const bool pupilDetails = encodePupil(nowWithOldReports) != encodePupil(old);

    if (reportDetails && !choice && !score && !pupilDetails) return "Report Details";  // with or without its notes
    std::vector<const char*> kinds;
    if (choice) kinds.push_back("Choice");
    if (score) kinds.push_back("Test Score");
    if (note) kinds.push_back("Note");
    if (reportDetails) kinds.push_back("Report Details");
    if (pupilDetails) kinds.push_back("Pupil Details");
    return kinds.size() == 1 ? kinds.front() : "Changes";
}

void restorePupilSnapshot(AppState& s, const PupilSnapshot& snapshot) {
    EditingSession& session = s.session;
    const int pupil = snapshot.slot;
    if (pupil < 0 || pupil != session.currentPupil || snapshot.report < 0 || snapshot.report >= kReports)
        throw std::logic_error("an undo step for a pupil who is not on screen");
    PupilEntry& entry = s.set.pupilTable.at(pupil);
    const bool entryChanged = encodePupil(entry) != snapshot.entry;
    entry = decodePupil(snapshot.entry);
    session.reportBuffer = snapshot.record;
    session.currentReport = snapshot.report;
    showReportInGrid(s);
    // The entry first, as editing the details writes it; then the record,
    // written in place when it differs from what the report store holds.
    if (entryChanged) writePupilEntry(s, pupil);
    savePupilAsYouGo(s);
    showRestoredPupil(s, pupil);
}

}  // namespace tallowby
