// Loaders and savers of the test names, headings, class table and pupil
// table. Each opens its file, moves whole records and closes it again.
#include "store/data_files.h"

#include <span>
#include <vector>

#include "app/shared_routines.h"
#include "store/records_codec.h"

namespace tallowby {

namespace {

// Reads `count` records of `length` bytes from the start of the file named by
// readingFile, after the missing-file check. A short file is a read error.
std::vector<uint8_t> readRecords(AppState& s, std::size_t count, std::size_t length) {
    fileExistsOrQuit(s, s.readingFile, true);
    // readAt fills all count * length bytes or throws kPastEndOfFile, so a short file never yields
    // a partly filled table.
    std::vector<uint8_t> bytes(count * length);
    fileio::readAt(s.readingFile, 0, bytes);
    return bytes;
}

template <std::size_t Length>
std::span<const uint8_t, Length> record(const std::vector<uint8_t>& bytes, std::size_t index) {
    // A view into `bytes` with no copy: `bytes` must outlive it and hold at least index + 1
    // records.
    return std::span<const uint8_t, Length>(bytes.data() + index * Length, Length);
}

template <typename Load>
void loading(AppState& s, const std::string& path, Load load) {
    // readRecords reads the file named by readingFile, so the path is set before load runs.
    s.readingFile = path;
    try {
        // Any IoError from the read or from a validation inside load is passed to reportReadError.
        load();
    } catch (const IoError& error) {
        reportReadError(s, error);
    }
    s.readingFile.clear();
}

template <std::size_t Length>
void saveRecord(AppState& s, const std::string& path, std::size_t index, const std::array<uint8_t, Length>& bytes) {
    s.savingFile = path;
    try {
        // Record `index` starts at index * Length; only that one record is rewritten, and the rest
        // of the file stays as it was.
        fileio::writeAt(path, index * Length, bytes);
    } catch (const IoError& error) {
        reportSaveError(s, error);
    }
    s.savingFile.clear();
}

std::string validateHeadings(const HeadingsRecord& headings) {
    // Each of the four list positions names field 0 to 3, or -1.
    for (int position = 0; position < 4; ++position) {
        const int field = headings.listOrder[position];
        if (field < -1 || field > 3) {
            return "Damaged record: pupil list position " + std::to_string(position + 1) + " names field " +
                   std::to_string(field) + ", which does not exist";
        }
    }
    return {};
}

}  // namespace

void loadtestn(AppState& s) {
    loading(s, s.testNamesPath, [&] {
        // One record per subject, kSubjects in all, read in a single pass from the start of the
        // file.
        const auto bytes = readRecords(s, kSubjects, kTestRecordLength);
        for (int subject = 0; subject < kSubjects; ++subject)
            s.testNames[subject] = decodeTestNames(record<kTestRecordLength>(bytes, subject));
    });
}

void savetestn(AppState& s, int subject) {
    saveRecord(s, s.testNamesPath, subject, encodeTestNames(s.testNames.at(subject)));
}

void loadtn(AppState& s) {
    loading(s, s.classTablePath, [&] {
        // Slots 0 to maxClassIndex, so a file shorter than maxClassIndex + 1 records fails the
        // read.
        const auto bytes = readRecords(s, s.maxClassIndex + 1, kClassRecordLength);
        for (int slot = 0; slot <= s.maxClassIndex; ++slot)
            s.classTable.at(slot) = decodeClass(record<kClassRecordLength>(bytes, slot));
    });
}

void savetn(AppState& s, int classSlot) {
    saveRecord(s, s.classTablePath, classSlot, encodeClass(s.classTable.at(classSlot)));
}

void loadpn(AppState& s) {
    loading(s, s.pupilTablePath, [&] {
        const auto bytes = readRecords(s, s.maxPupilIndex + 1, kPupilRecordLength);
        for (int slot = 0; slot <= s.maxPupilIndex; ++slot)
            s.pupilTable.at(slot) = decodePupil(record<kPupilRecordLength>(bytes, slot));
        // The class index and stages are used as indices later on: refuse a
        // damaged pupil here rather than let it reach a list or a report.
        for (int slot = 0; slot <= s.maxPupilIndex; ++slot) {
            std::string fault = validatePupil(s, slot);
            // The first damaged slot stops the load and is reported like a failed read.
            if (!fault.empty()) throw IoError(kDamagedRecord, fault);
        }
    });
}

void savepn(AppState& s, int pupilSlot) {
    // Unlike the other savers, this one neither sets savingFile nor catches, so the caller decides
    // how the error is reported.
    fileio::writeAt(s.pupilTablePath, pupilSlot * kPupilRecordLength, encodePupil(s.pupilTable.at(pupilSlot)));
}

void loadheadn(AppState& s) {
    loading(s, s.headingsPath, [&] {
        const auto bytes = readRecords(s, 1, kHeadingsRecordLength);
        HeadingsRecord headings = decodeHeadings(record<kHeadingsRecordLength>(bytes, 0));
        std::string fault = validateHeadings(headings);
        // Checked before assignment, so a damaged record leaves the headings already held
        // untouched.
        if (!fault.empty()) throw IoError(kDamagedRecord, fault);
        s.headings = headings;
    });
}

void saveheadn(AppState& s) {
    saveRecord(s, s.headingsPath, 0, encodeHeadings(s.headings));
}

void mainfnames(AppState& s) {
    // All three paths sit in the SENDATA folder of the program folder.
    s.reportStorePath = s.programFolder + "/SENDATA/senchild";
    s.pupilTablePath = s.programFolder + "/SENDATA/senpname";
    s.classTablePath = s.programFolder + "/SENDATA/sentname";
}

std::string validatePupil(const AppState& s, int slot) {
    const PupilEntry& pupil = s.pupilTable.at(slot);
    if (pupil.inUse == 0) return {};  // a free slot is never shown or reported
    const std::string who = "Damaged record: pupil slot " + std::to_string(slot);
    // Shown 1-based: classIndex 4 with maxClassIndex 3 reads "names class 5".
    if (pupil.classIndex > s.maxClassIndex) {
        return who + " names class " + std::to_string(pupil.classIndex + 1) + ", beyond the class table";
    }
    // Stages run from 0 to 5; both this check and the per-report one below reject anything higher.
    if (pupil.senStage > 5) return who + " has SEN stage " + std::to_string(pupil.senStage) + ", above 5";
    for (int report = 0; report < kReports; ++report) {
        if (pupil.reportStages[report] > 5) {
            return who + " report " + std::to_string(report + 1) + " has SEN stage " +
                   std::to_string(pupil.reportStages[report]) + ", above 5";
        }
    }
    return {};
}

}  // namespace tallowby
