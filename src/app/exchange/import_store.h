#pragma once
// Storing the import table as new pupils of the current class, each in a free
// slot of the open pupil file set, with its test values in report 0.
#include "app/app_state.h"
#include "app/exchange/import_table.h"

namespace tallowby {

struct ImportStoreResult {
    int stored = 0;
    int notStored = 0;  // lines for which no free slot was left, and lines the table could not hold
    int refused = 0;    // lines with a problem (ImportTable::problems), stored in no slot
};

// storeImportedPupil: clears slot p and its reports, fills them from the record and
// writes both through the set's files held open for the import; a failed
// write throws IoError.
void storeImportedPupil(AppState& s, const ImportRecord& record, int pupilSlot, HeldSetFiles& files);

// The stores without the message: saves the current pupil, walks the free
// slots in order, then gives the buffer back and refreshes the pupil list.
ImportStoreResult storeImportTable(AppState& s, const ImportTable& table);

// storeImportedPupils: stores the table and tells the user how many lines were stored
// and how many were not. Does nothing while nothing has been read.
ImportStoreResult storeImportedPupils(AppState& s, const ImportTable& table);

std::string importStoredMessage(const ImportStoreResult& result);

}  // namespace tallowby
