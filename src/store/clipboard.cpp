// Copy, cut and paste of pupils through the clipboard files.
#include "store/clipboard.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <vector>

#include "app/main_lists.h"
#include "app/shared_routines.h"
#include "app/ui_port.h"
#include "store/data_files.h"
#include "store/file_io.h"
#include "store/records_codec.h"
#include "store/report_store.h"

namespace tallowby {

namespace {

// Errors of copy and paste name no file.
[[noreturn]] void clipboardError(AppState& s, const IoError& error) {
    // Clearing savingFile first is what keeps the file name out of the message; reportSaveError
    // does not return, so none of this file's helpers goes on after a failed read or write.
    s.savingFile.clear();
    reportSaveError(s, error);
}

// Fills a buffer of exactly `length` bytes from `offset`; a file that ends early fails like any
// other read.
std::vector<uint8_t> readRecords(AppState& s, const std::string& path, uint64_t offset, std::size_t length) {
    std::vector<uint8_t> bytes(length);
    try {
        fileio::readAt(path, offset, bytes);
    } catch (const IoError& error) {
        clipboardError(s, error);
    }
    return bytes;
}

void writeRecords(AppState& s, const std::string& path, uint64_t offset, std::span<const uint8_t> bytes) {
    try {
        fileio::writeAt(path, offset, bytes);
    } catch (const IoError& error) {
        clipboardError(s, error);
    }
}

// copyCount is the index of the last chosen entry, not the count, so `<=` checks every one of the
// copyCount + 1 entries; at() throws if copyList is shorter.
void checkCopyList(const AppState& s) {
    for (int k = 0; k <= s.copyCount; ++k) {
        const int p = s.copyList.at(k);
        // Thrown before any file is touched, and not an IoError, so it does not go through
        // clipboardError.
        if (p < 0 || p > s.maxPupilIndex) throw std::out_of_range("copy list names no pupil slot");
    }
}

// Writes slot p's pupil entry and the cleared record in reportBuffer.
void writeClearedSlot(AppState& s, int p) {
    try {
        savepn(s, p);
    } catch (const IoError& error) {
        clipboardError(s, error);
    }
    // Record p of the report store starts at p * kReportRecordLength, the same layout savecopy
    // reads from.
    writeRecords(s, s.reportStorePath, static_cast<uint64_t>(p) * kReportRecordLength, s.reportBuffer.bytes);
}

// A damaged clipboard must not put a pupil into the set that the set's own
// check would later reject; each entry is checked in its destination slot.
void checkPastedPupils(AppState& s, const std::vector<int>& slots, const std::vector<PupilEntry>& pupils) {
    for (std::size_t k = 0; k < slots.size(); ++k) {
        // Each candidate is put in its slot only long enough for validatePupil to see it there,
        // then the old entry goes back, so the table is unchanged whether the check passes or
        // fails.
        const PupilEntry before = s.pupilTable[slots[k]];
        s.pupilTable[slots[k]] = pupils[k];
        const std::string fault = validatePupil(s, slots[k]);
        s.pupilTable[slots[k]] = before;
        // The slot has already been restored, so a failed check leaves the open set as it was.
        if (!fault.empty()) clipboardError(s, IoError(kDamagedRecord, "Clipboard: " + fault));
    }
}

}  // namespace

std::string fullWarningText(const std::string& what) {
    return "Sorry, but it was not possible to " + what +
           ", as the maximum number of pupils has been exceeded. Please delete any unwanted pupil names, or "
           "create an additional file using Setup before trying again.";
}

void fullwarning(AppState& s, const std::string& what) {
    s.ui->showMessage(fullWarningText(what), kProgramTitle, MessageIcon::None);
}

void copyChosenPupils(AppState& s, int index) {
    // A cancelled dialog or an empty choice copies nothing; index 1 selects cut, any other index a
    // plain copy.
    if (!s.dialogResult || s.copyCount < 0) return;
    savecopy(s, index == 1);
}

void savecopy(AppState& s, bool cut) {
    checkCopyList(s);
    s.savingFile.clear();
    // Called before the report store is read, so whatever it writes there reaches the clipboard.
    savepup(s, s.currentPupil, true);
    const int count = s.copyCount + 1;

    std::vector<uint8_t> entries;
    // The clipboard pupil file holds the entries back to back in copy-list order, and the report
    // file holds their records in the same order; loadcopy finds entry k at k *
    // kPupilRecordLength.
    entries.reserve(count * kPupilRecordLength);
    for (int k = 0; k < count; ++k) {
        const auto bytes = encodePupil(s.pupilTable[s.copyList[k]]);
        entries.insert(entries.end(), bytes.begin(), bytes.end());
    }
    std::vector<uint8_t> records;
    records.reserve(count * kReportRecordLength);
    for (int k = 0; k < count; ++k) {
        const auto bytes = readRecords(s, s.reportStorePath, s.copyList[k] * kReportRecordLength, kReportRecordLength);
        records.insert(records.end(), bytes.begin(), bytes.end());
    }
    // Both writes start at offset 0 and do not shorten the file, so bytes of a larger earlier
    // clipboard can remain after these; loadcopy reads only as many records as copyCount says.
    writeRecords(s, s.clipboardPupilPath, 0, entries);
    writeRecords(s, s.clipboardReportPath, 0, records);
    s.ui->setPasteEnabled(true);

    if (!cut) {
        // -1 means no pupil is open, so there is nothing to reload.
        if (s.currentPupil != -1) loadpup(s, s.currentPupil);
        return;
    }
    // Only now, with both clipboard files whole, are the pupils taken out of the set.
    for (int k = 0; k < count; ++k) {
        const int p = s.copyList[k];
        clpupil(s, p);
        clallreports(s, p);
        writeClearedSlot(s, p);
    }
    s.previousPupil = -1;
    s.reportBufferSaved = true;  // the buffer holds a cleared record, no pupil's
    senpupud(s, 0);
}

int pastepup(AppState& s) {
    // Returns 0 when the paste is declined or nothing was ever copied.
    if (!confirm(s, kPasteQuestion) || s.copyCount < 0) return 0;
    return loadcopy(s);
}

int loadcopy(AppState& s) {
    s.savingFile.clear();
    std::vector<int> destinations;
    const int wanted = s.copyCount + 1;
    // Takes the first free slots (inUse 0) in index order, stopping once `wanted` are found; with
    // copyCount 2 and only slots 4 and 9 free, destinations is {4, 9}, a warning is shown and two
    // pupils are pasted.
    for (int p = 0; p <= s.maxPupilIndex && p < kPupilSlots && static_cast<int>(destinations.size()) < wanted; ++p) {
        if (s.pupilTable[p].inUse == 0) destinations.push_back(p);
    }
    if (static_cast<int>(destinations.size()) < wanted) {
        fullwarning(s, kPasteAllWhat);
        s.copyCount = static_cast<int>(destinations.size()) - 1;  // the rest is never pasted
        if (destinations.empty()) return 0;
    }
    const int count = static_cast<int>(destinations.size());
    // copyList is overwritten with the slots the pupils land in.
    for (int k = 0; k < count; ++k) s.copyList[k] = destinations[k];

    savepup(s, s.currentPupil, true);
    // Everything is read and checked before the open set is written.
    const auto entries = readRecords(s, s.clipboardPupilPath, 0, count * kPupilRecordLength);
    const auto records = readRecords(s, s.clipboardReportPath, 0, count * kReportRecordLength);
    std::vector<PupilEntry> pupils;
    for (int k = 0; k < count; ++k) {
        PupilEntry pupil = decodePupil(std::span<const uint8_t, kPupilRecordLength>(
            entries.data() + k * kPupilRecordLength, kPupilRecordLength));
        // A nonzero inUse marks the slot as taken; every pasted pupil joins the open class,
        // whatever class it was copied from.
        pupil.inUse = -1;
        pupil.classIndex = static_cast<uint8_t>(s.currentClass);
        pupils.push_back(pupil);
    }
    // Runs before the pupil table or the report store is written.
    checkPastedPupils(s, destinations, pupils);

    for (int k = 0; k < count; ++k) {
        s.pupilTable[destinations[k]] = pupils[k];
        try {
            savepn(s, destinations[k]);
        } catch (const IoError& error) {
            clipboardError(s, error);
        }
    }
    for (int k = 0; k < count; ++k) {
        const auto first = records.begin() + static_cast<long>(k * kReportRecordLength);
        // Each record passes through reportBuffer on its way to the store, so the buffer ends up
        // holding the last one.
        std::copy(first, first + static_cast<long>(kReportRecordLength), s.reportBuffer.bytes.begin());
        writeRecords(s, s.reportStorePath, static_cast<uint64_t>(destinations[k]) * kReportRecordLength,
                     s.reportBuffer.bytes);
    }
    s.previousPupil = -1;
    s.reportBufferSaved = true;  // the buffer holds the last pasted record
    senpupud(s, 0);
    // The number actually pasted, which can be fewer than were copied when the set is nearly full.
    return count;
}

}  // namespace tallowby
