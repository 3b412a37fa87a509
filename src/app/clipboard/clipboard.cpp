// Copy, cut and paste of pupils through the clipboard files.
#include "app/clipboard/clipboard.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <vector>

#include "app/clipboard/clipboard_count.h"
#include "app/data_files.h"
#include "app/report_buffer.h"
#include "app/safety/set_guard.h"
#include "app/shared_routines.h"
#include "app/ui_port.h"
#include "app/window/main_lists.h"
#include "store/dates.h"
#include "store/file_io.h"
#include "store/records_codec.h"

namespace tallowby {

namespace {

// Errors of copy and paste name no file.
[[noreturn]] void clipboardError(AppState& s, const IoError& error) {
    // Only the code and description are kept, so the message names no file. clipboardError is
    // declared not to return, so each caller below stops at the first failure.
    reportSaveError(s, IoError(error.code, error.description));
}

// readRecords and writeRecords turn any IoError into the clipboard error, so their callers need no
// try blocks of their own.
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

void checkCopyList(const AppState& s, const std::vector<int>& pupils) {
    // The list may be no longer than a set's slot count, and each entry must lie in
    // 0..maxPupilIndex. A bad list throws out_of_range before anything is saved or written.
    if (pupils.size() > static_cast<std::size_t>(kPupilSlots)) throw std::out_of_range("copy list longer than a set");
    for (const int p : pupils) {
        if (p < 0 || p > s.set.maxPupilIndex) throw std::out_of_range("copy list names no pupil slot");
    }
}

// A damaged clipboard must not put a pupil into the set that the set's own
// check would later reject; each entry is checked in its destination slot.
void checkPastedPupils(AppState& s, const std::vector<int>& slots, const std::vector<PupilEntry>& pupils) {
    // Each pupil sits in its destination slot only long enough for validatePupil to judge it
    // there. The old entry is then restored, so the table ends unchanged whether the check passes
    // or fails.
    for (std::size_t k = 0; k < slots.size(); ++k) {
        const PupilEntry before = s.set.pupilTable[slots[k]];
        s.set.pupilTable[slots[k]] = pupils[k];
        const std::string fault = s.set.validatePupil(slots[k]);
        s.set.pupilTable[slots[k]] = before;
        if (!fault.empty()) clipboardError(s, IoError(kDamagedRecord, "Clipboard: " + fault));
    }
}

// "Amy Adams, born 5/3/14", as the teacher knows the pupil.
std::string pupilWords(const PupilEntry& pupil) {
    // The trimmed names are joined; a pupil with neither name nor date reads "A pupil without a
    // name, with no date of birth".
    std::string name = pupil.christianName.trimmed();
    appendWord(name, pupil.surname.trimmed());
    const std::string born = dateText(pupil.dateOfBirth);
    return (name.empty() ? std::string("A pupil without a name") : name) +
           (born.empty() ? ", with no date of birth" : ", born " + born);
}

// A slot of the open set holding this very pupil: the same entry, class and
// all, and the same eight reports, byte for byte.
bool standsWhole(AppState& s, std::span<const uint8_t> entry, std::span<const uint8_t> record) {
    // The encoded entry of each slot in use is compared first. That slot's record is read from the
    // store only when the entry matches, so most slots cost no read.
    for (int p = 0; p <= s.set.maxPupilIndex && p < kPupilSlots; ++p) {
        if (s.set.pupilTable[p].inUse == 0) continue;
        const auto bytes = encodePupil(s.set.pupilTable[p]);
        if (!std::equal(bytes.begin(), bytes.end(), entry.begin(), entry.end())) continue;
        const auto stored = readRecords(s, s.set.reportStorePath, static_cast<uint64_t>(p) * kReportRecordLength,
                                        kReportRecordLength);
        if (std::equal(stored.begin(), stored.end(), record.begin(), record.end())) return true;
    }
    return false;
}

}  // namespace

std::string fullWarningText(const std::string& what) {
    return "Sorry, but it was not possible to " + what +
           ", as the maximum number of pupils has been exceeded. Please delete any unwanted pupil names, or "
           "create an additional file using Setup before trying again.";
}

void showFullWarning(AppState& s, const std::string& what) {
    s.ui->showMessage(fullWarningText(what), kProgramTitle, MessageIcon::None);
}

void copyToClipboard(AppState& s, const std::vector<int>& pupils, bool cut) {
    // The list is checked before the shown pupil is saved, so a bad list throws with the set
    // untouched.
    checkCopyList(s, pupils);
    // The shown pupil is saved first so that the records copied from the store hold its latest
    // edits.
    savePupilReports(s, s.session.currentPupil, true);
    if (cut) beforeSetChange(s, SetChange::Cut);
    const int count = static_cast<int>(pupils.size());

    std::vector<uint8_t> entries;
    // Entries are laid end to end in the order of pupils. The records below follow the same order,
    // so entry k and record k always belong to the same pupil.
    entries.reserve(count * kPupilRecordLength);
    for (int k = 0; k < count; ++k) {
        const auto bytes = encodePupil(s.set.pupilTable[pupils[k]]);
        entries.insert(entries.end(), bytes.begin(), bytes.end());
    }
    std::vector<uint8_t> records;
    records.reserve(count * kReportRecordLength);
    for (int k = 0; k < count; ++k) {
        const auto bytes = readRecords(s, s.set.reportStorePath, pupils[k] * kReportRecordLength, kReportRecordLength);
        records.insert(records.end(), bytes.begin(), bytes.end());
    }
    // Both files are written from offset 0. s.clipboardPupils, not the file size, says how many
    // records count.
    writeRecords(s, s.files.clipboardPupilPath(), 0, entries);
    writeRecords(s, s.files.clipboardReportPath(), 0, records);
    s.clipboardPupils = count;
    keepClipboardCount(s, cut);
    s.view->setPasteEnabled(true);

    // After a copy the set is unchanged, so the shown pupil, if any, is simply loaded back into
    // the buffer.
    if (!cut) {
        if (s.session.currentPupil != -1) loadPupilReports(s, s.session.currentPupil);
        return;
    }
    // Only now, with both clipboard files whole, are the pupils taken out of the set.
    for (int k = 0; k < count; ++k) {
        try {
            // A failure partway leaves the earlier pupils freed and the later ones still in the
            // set, with every one of them already on the clipboard.
            freeSlot(s, pupils[k]);
        } catch (const IoError& error) {
            clipboardError(s, error);
        }
    }
    s.session.previousPupil = -1;  // the buffer holds a cleared record, no pupil's
    fillPupilList(s, 0);
}

int pastePupils(AppState& s) {
    // Returns the number pasted. It is 0 when the teacher declines, when the clipboard is empty,
    // or when a second copy of pupils already in the set is refused.
    if (!confirm(s, kPasteQuestion) || s.clipboardPupils == 0) return 0;
    if (!mayPastePupilsAlreadyInSet(s)) return 0;
    return pasteIntoClass(s);
}

std::vector<PupilEntry> clipboardPupilsInSet(AppState& s) {
    // The count is clamped to 0..kPupilSlots, so a stored count of -2 reads nothing and one above
    // a set's size reads no more than a set holds.
    const int count = std::clamp(s.clipboardPupils, 0, kPupilSlots);
    const auto entries = readRecords(s, s.files.clipboardPupilPath(), 0, count * kPupilRecordLength);
    std::vector<PupilEntry> found;
    for (int k = 0; k < count; ++k) {
        const PupilEntry pupil = decodePupil(std::span<const uint8_t, kPupilRecordLength>(
            entries.data() + k * kPupilRecordLength, kPupilRecordLength));
        for (int p = 0; p <= s.set.maxPupilIndex && p < kPupilSlots; ++p) {
            const PupilEntry& there = s.set.pupilTable[p];
            // A match needs the same christian name, surname and date of birth in a slot in use.
            // Class and reports are not compared here, unlike in standsWhole.
            if (there.inUse != 0 && there.christianName == pupil.christianName && there.surname == pupil.surname &&
                there.dateOfBirth == pupil.dateOfBirth) {
                found.push_back(pupil);
                // The break lists each clipboard pupil at most once, however many slots match it.
                break;
            }
        }
    }
    return found;
}

bool mayPastePupilsAlreadyInSet(AppState& s) {
    const std::vector<PupilEntry> there = clipboardPupilsInSet(s);
    if (there.empty()) return true;
    constexpr std::size_t kNamed = 3;
    std::string named;
    // At most three pupils are named. With five found, three are named and "; and 2 more" follows.
    for (std::size_t k = 0; k < there.size() && k < kNamed; ++k) named += (k ? "; " : "") + pupilWords(there[k]);
    if (there.size() > kNamed) named += "; and " + std::to_string(there.size() - kNamed) + " more";
    const std::string question =
        there.size() == 1
            ? named + ", is already in these pupil files with the same names and date of birth. "
                      "Paste a second copy of this pupil all the same?"
            : std::to_string(there.size()) + " of the pupils on the clipboard are already in these pupil files with "
                  "the same names and dates of birth: " + named + ". Paste a second copy of them all the same?";
    return confirm(s, question);
}

// Only pupils the set holds exactly as they were cut are let go: one changed
// since the backup stays on the clipboard, and Paste asks before a second copy.
bool forgetCutPupilsBackInSet(AppState& s) {
    const int waiting = cutPupilsNotPasted(s);
    // Nothing is let go unless every pupil on the clipboard is an unpasted cut one; with none
    // waiting, false is returned at once.
    if (waiting == 0 || waiting != s.clipboardPupils) return false;
    const auto entries = readRecords(s, s.files.clipboardPupilPath(), 0, waiting * kPupilRecordLength);
    const auto records = readRecords(s, s.files.clipboardReportPath(), 0, waiting * kReportRecordLength);
    for (int k = 0; k < waiting; ++k) {
        const std::span<const uint8_t> entry(entries.data() + k * kPupilRecordLength, kPupilRecordLength);
        const std::span<const uint8_t> record(records.data() + k * kReportRecordLength, kReportRecordLength);
        // One pupil not standing whole keeps the whole clipboard, so nothing is ever forgotten in
        // part.
        if (!standsWhole(s, entry, record)) return false;
    }
    s.clipboardPupils = 0;
    keepClipboardCount(s, false);
    s.view->setPasteEnabled(false);
    return true;
}

int pasteIntoClass(AppState& s) {
    std::vector<int> destinations;
    const int wanted = s.clipboardPupils;
    // Free slots are taken lowest first until wanted are found. With wanted 3 and free slots 2, 5,
    // 9 and 12, the pupils go to 2, 5 and 9.
    for (int p = 0; p <= s.set.maxPupilIndex && p < kPupilSlots && static_cast<int>(destinations.size()) < wanted; ++p) {
        if (s.set.pupilTable[p].inUse == 0) destinations.push_back(p);
    }
    if (static_cast<int>(destinations.size()) < wanted) {
        showFullWarning(s, kPasteAllWhat);
        // Cut pupils are nowhere else: only the teacher's word lets some of them go.
        const int fitting = static_cast<int>(destinations.size());
        // Cut pupils are pasted in part only after mayPastePartOfCutPupils agrees. With no free
        // slot at all, a cut paste stops and keeps the clipboard count as it was.
        if (cutPupilsNotPasted(s) > 0 && (fitting == 0 || !mayPastePartOfCutPupils(s, fitting))) return 0;
        s.clipboardPupils = fitting;  // the rest is never pasted
        // For a copied clipboard with no free slot, the clipboard is emptied and nothing is
        // pasted.
        if (destinations.empty()) {
            keepClipboardCount(s, false);
            return 0;
        }
    }
    const int count = static_cast<int>(destinations.size());

    // The shown pupil is saved before the report buffer is reused below to carry each pasted
    // record.
    savePupilReports(s, s.session.currentPupil, true);
    beforeSetChange(s, SetChange::Paste);
    // Everything is read and checked before the open set is written.
    const auto entries = readRecords(s, s.files.clipboardPupilPath(), 0, count * kPupilRecordLength);
    const auto records = readRecords(s, s.files.clipboardReportPath(), 0, count * kReportRecordLength);
    std::vector<PupilEntry> pupils;
    for (int k = 0; k < count; ++k) {
        PupilEntry pupil = decodePupil(std::span<const uint8_t, kPupilRecordLength>(
            entries.data() + k * kPupilRecordLength, kPupilRecordLength));
        // Each pasted pupil is marked in use (-1) and moved into the class now shown, whatever
        // class it was copied from.
        pupil.inUse = -1;
        pupil.classIndex = static_cast<uint8_t>(s.session.currentClass);
        pupils.push_back(pupil);
    }
    // An entry the set would reject stops the paste here, before any byte of the set is written.
    checkPastedPupils(s, destinations, pupils);

    // Report records first, pupil entries last: a slot shows a pupil only once
    // that pupil's record is in place, however far a failed paste got.
    for (int k = 0; k < count; ++k) {
        // Record k is taken from the clipboard bytes at k * kReportRecordLength and written to the
        // place of destination slot k in the store.
        const auto first = records.begin() + static_cast<long>(k * kReportRecordLength);
        std::copy(first, first + static_cast<long>(kReportRecordLength), s.session.reportBuffer.bytes.begin());
        writeRecords(s, s.set.reportStorePath, static_cast<uint64_t>(destinations[k]) * kReportRecordLength,
                     s.session.reportBuffer.bytes);
    }
    for (int k = 0; k < count; ++k) {
        // A failure stops at the first entry it meets. Earlier pupils are then in the set and
        // later slots stay free, though their records are already written.
        s.set.pupilTable[destinations[k]] = pupils[k];
        try {
            savePupilEntry(s, destinations[k]);
        } catch (const IoError& error) {
            clipboardError(s, error);
        }
    }
    // The clipboard keeps its pupils after a paste, so Paste can be repeated. keepClipboardCount
    // is passed false whatever the clipboard came from.
    keepClipboardCount(s, false);
    s.session.previousPupil = -1;
    s.session.reportBufferSaved = true;  // the buffer holds the last pasted record
    fillPupilList(s, 0);
    // The count may be fewer than the clipboard held when the set had too few free slots.
    return count;
}

}  // namespace tallowby
