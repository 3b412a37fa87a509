// Storing imported pupils in the free slots of the open pupil file set.
#include "app/exchange/import_store.h"

#include <algorithm>

#include "app/data_files.h"
#include "app/report_buffer.h"
#include "app/report_buffer_loan.h"
#include "app/safety/set_guard.h"
#include "app/shared_routines.h"
#include "app/ui_port.h"
#include "app/window/main_lists.h"
#include "exchange/exchange_columns.h"
#include "store/dates.h"

namespace tallowby {

namespace {

// The test columns of the options in force, made again only when the options
// change: an import stores hundreds of pupils under the same ones.
const std::vector<TestColumn>& columnsInForce(const HeadingsRecord& h) {
    static HeadingsRecord seen;  // only its exchange options matter here
    static std::vector<TestColumn> columns = testColumns(seen);
    if (seen.exportFields != h.exportFields || seen.exportScoreKinds != h.exportScoreKinds ||
        seen.exportTests != h.exportTests) {
        seen.exportFields = h.exportFields;
        seen.exportScoreKinds = h.exportScoreKinds;
        seen.exportTests = h.exportTests;
        columns = testColumns(seen);
    }
    return columns;
}

}  // namespace

void storeImportedPupil(AppState& s, const ImportRecord& record, int p, HeldSetFiles& files) {
    clearPupilReports(s, p);
    clearPupil(s, p);
    PupilEntry& pupil = s.set.pupilTable[p];
    const auto& fields = s.settings.headings.exportFields;
    pupil.christianName.set(record.christianName.trimmed());
    pupil.surname.set(record.surname.trimmed());
    pupil.classIndex = static_cast<uint8_t>(s.session.currentClass);
    pupil.inUse = -1;
    if (optionOn(fields[0])) pupil.gender = record.gender;
    if (optionOn(fields[1])) pupil.dateOfBirth = record.dateOfBirth;
    if (optionOn(fields[2])) pupil.senStage = record.senStage;
    for (const TestColumn& c : columnsInForce(s.settings.headings)) {
        s.session.reportBuffer.setTestScore(0, c.subject, c.test, c.value,
                                    record.testValues[ImportRecord::testIndex(c.subject, c.test, c.value)]);
    }
    // The slot's record first and its pupil entry last: until the entry is
    // written the slot stays free, so a failed or stopped import never leaves
    // a pupil beside another pupil's reports.
    files.writeReportRecord(p, s.session.reportBuffer);
    files.savePupil(p);
    s.session.reportBufferSaved = true;
}

ImportStoreResult storeImportTable(AppState& s, const ImportTable& table) {
    ImportStoreResult result;
    result.refused = table.refusedCount();
    const int total = static_cast<int>(table.records.size()) - result.refused;
    if (total == 0) {
        result.notStored = table.linesNotRead;
        return result;
    }
    savePupilReports(s, s.session.currentPupil, true);
    beforeSetChange(s, SetChange::Import);
    {
        ReportBufferLoan loan(s);
        try {
            HeldSetFiles files(s.set);
            const int lastSlot = std::min(s.set.maxPupilIndex, kPupilSlots - 1);
            auto next = table.records.begin();  // the next record to store, refused ones passed over
            for (int p = 0; p <= lastSlot && result.stored < total; ++p) {
                if (s.set.pupilTable[p].inUse != 0) continue;
                while (next->refused) ++next;
                storeImportedPupil(s, *next++, p, files);
                ++result.stored;
            }
            files.close();
        } catch (const IoError& error) {
            reportSaveError(s, error);
        }
        loan.giveBackByForgetting();
    }
    result.notStored = total - result.stored + table.linesNotRead;
    fillPupilList(s, 0);
    return result;
}

std::string importStoredMessage(const ImportStoreResult& result) {
    std::string message = "Pupils stored:" + signPadded(result.stored) + ".";
    if (result.notStored > 0) {
        message += " Lines not stored:" + signPadded(result.notStored) +
                   ", as the maximum number of pupils has been exceeded. Please delete any unwanted pupil names, "
                   "or create an additional file using Setup, and import the remaining lines.";
    }
    if (result.refused > 0) {
        message += " Lines refused:" + signPadded(result.refused) +
                   ", as something in them could not be stored as written; the list names the line and column "
                   "of each problem.";
    }
    return message;
}

ImportStoreResult storeImportedPupils(AppState& s, const ImportTable& table) {
    if (table.importLast() < 0) return {};
    const ImportStoreResult result = storeImportTable(s, table);
    s.ui->showMessage(importStoredMessage(result), kProgramTitle, MessageIcon::Information);
    return result;
}

}  // namespace tallowby
