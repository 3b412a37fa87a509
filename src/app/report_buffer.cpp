// The working report record of the pupil on screen and its report in the grid.
#include "app/report_buffer.h"

#include <stdexcept>

#include "app/data_files.h"
#include "app/safety/set_guard.h"
#include "app/shared_routines.h"
#include "app/window/main_lists.h"

namespace tallowby {

void storeGridInReport(AppState& s) {
    if (s.session.currentReport == -1) return;
    foldGrid(s.session.selectionGrid, s.session.reportBuffer, s.session.currentReport);
}

namespace {

void unfoldBufferReport(AppState& s, int report) {
    try {
        unfoldReport(s.session.reportBuffer, report, s.session.selectionGrid, s.set.reportStorePath);
    } catch (const IoError& error) {
        reportReadError(s, error);
    }
    s.session.gridReport = report;
}

// The working record now matches the report store's record of the slot.
void notePupilStored(AppState& s, int pupilSlot) {
    s.session.storedRecord = s.session.reportBuffer;
    s.session.storedSlot = pupilSlot;
}

}  // namespace

void showReportInGrid(AppState& s) { unfoldBufferReport(s, s.session.currentReport); }

bool reportIsFull(const AppState& s) { return chosenCellCount(s.session.selectionGrid) >= kMaxSelections; }

void clearPupilReport(AppState& s, int pupilSlot, int report) {
    clearReport(s.session.reportBuffer, s.set.pupilTable.at(pupilSlot), report);
}

void clearPupilReports(AppState& s, int pupilSlot) {
    clearAllReports(s.session.reportBuffer, s.set.pupilTable.at(pupilSlot));
}

void clearPupil(AppState& s, int pupilSlot) { clearPupilEntry(s.set.pupilTable.at(pupilSlot)); }

void loadPupilReports(AppState& s, int pupilSlot) { loadPupilReports(s, pupilSlot, s.session.currentReport); }

void loadPupilReports(AppState& s, int pupilSlot, int report) {
    fileExistsOrQuit(s, s.set.reportStorePath, true);
    try {
        s.session.reportBuffer = s.set.readReportRecord(pupilSlot);
    } catch (const IoError& error) {
        reportReadError(s, error);
    }
    notePupilStored(s, pupilSlot);
    ++s.session.recordLoads;
    unfoldBufferReport(s, report);
    s.session.reportBufferSaved = false;
}

void writeRecordAt(AppState& s, int pupilSlot) {
    try {
        s.set.writeReportRecord(pupilSlot, s.session.reportBuffer);
    } catch (const IoError& error) {
        reportSaveError(s, error);
    }
    notePupilStored(s, pupilSlot);
    s.session.reportBufferSaved = true;
}

void freeSlot(AppState& s, int pupilSlot) {
    clearPupilReports(s, pupilSlot);
    clearPupil(s, pupilSlot);
    s.set.savePupil(pupilSlot);
    s.set.writeReportRecord(pupilSlot, s.session.reportBuffer);
    notePupilStored(s, pupilSlot);
    s.session.reportBufferSaved = true;
}

void clearSlotOnDisc(AppState& s, int pupilSlot) {
    try {
        freeSlot(s, pupilSlot);
    } catch (const IoError& error) {
        reportSaveError(s, error);
    }
}

void savePupilReports(AppState& s, int pupilSlot, bool fold) {
    // A set open to read only keeps its files as they are; the choices on screen stay on screen.
    if (pupilSlot == -1 || s.session.reportBufferSaved || setIsReadOnly(s)) return;
    if (fold) storeGridInReport(s);
    writeRecordAt(s, pupilSlot);
}

// Only the pupil on screen's own record is written, and only when it is
// whole: loaded for that pupil, with the report on screen spread over the
// grid. A record lent to a print run or export, or cleared for another slot,
// is never written here.
void savePupilAsYouGo(AppState& s, const std::function<void()>& beforeWriting) {
    const EditingSession& session = s.session;
    const int pupil = session.currentPupil;
    if (pupil < 0 || session.previousPupil != pupil || session.storedSlot != pupil || session.reportBufferSaved ||
        session.currentReport < 0 || session.gridReport != session.currentReport || setIsReadOnly(s))
        return;
    storeGridInReport(s);
    if (s.session.reportBuffer.bytes == s.session.storedRecord.bytes) return;
    if (beforeWriting) {
        beforeWriting();
        if (setIsReadOnly(s)) return;
    }
    try {
        s.set.writeReportRecord(pupil, s.session.reportBuffer);
    } catch (const IoError& error) {
        reportSaveError(s, error);
    }
    notePupilStored(s, pupil);
}

void goToPupilLine(AppState& s, int line, bool saveFirst) {
    const int slot = slotOfLine(s.session.lists.pupilEntries.at(line));
    if (slot < 0 || slot > s.set.maxPupilIndex) throw std::out_of_range("pupil list line names no pupil slot");
    s.session.currentPupil = slot;
    if (slot != s.session.previousPupil) {
        if (saveFirst && s.session.previousPupil >= 0) savePupilReports(s, s.session.previousPupil, true);
        s.session.currentReport = 0;
        loadPupilReports(s, slot);
        drawSubjectGrid(s, false);
    }
    s.session.previousPupil = s.session.currentPupil;
}

}  // namespace tallowby
