// Reading and writing the records of one pupil file set.
#include "store/pupil_file_set.h"

#include <span>
#include <vector>

#include "store/file_io.h"
#include "store/records_codec.h"

namespace tallowby {

namespace {

// The first count records of length bytes; a missing or short file is an IoError.
std::vector<uint8_t> readRecords(const std::string& path, std::size_t count, std::size_t length) {
    // Sized to exactly the records wanted, e.g. 61 class slots × 26 = 1586 bytes. readAt fills the
    // whole vector from offset 0.
    std::vector<uint8_t> bytes(count * length);
    fileio::readAt(path, 0, bytes);
    return bytes;
}

// A fixed-extent view of record index, starting at index × Length, e.g. pupil slot 3 starts at
// byte 357. Callers keep index below the count that was read.
template <std::size_t Length>
std::span<const uint8_t, Length> record(const std::vector<uint8_t>& bytes, std::size_t index) {
    return std::span<const uint8_t, Length>(bytes.data() + index * Length, Length);
}

// Size of a file that is a plain file, nullopt when missing or a folder.
std::optional<uint64_t> plainFileSize(const std::string& path) {
    // A folder counts as missing, so measure gives 0/0 for it rather than a size.
    if (fileio::isDirectory(path)) return std::nullopt;
    return fileio::fileSize(path);
}

}  // namespace

void PupilFileSet::useFiles(const PupilSetPaths& paths) {
    reportStorePath = paths.reportStore;
    pupilTablePath = paths.pupilTable;
    classTablePath = paths.classTable;
}

// Pupils come from the report store size and classes from the class table size; the pupil table is
// only required to exist.
SetSize PupilFileSet::measure() const {
    const auto reports = plainFileSize(reportStorePath);
    const auto pupils = plainFileSize(pupilTablePath);
    const auto classes = plainFileSize(classTablePath);
    if (!reports || !pupils || !classes) return {};
    // Integer division drops a partial tail record: a report store of 1,220,000 bytes gives 100
    // pupils, and a class table of 1586 bytes gives 61 classes.
    return {static_cast<int>(*reports / kReportRecordLength), static_cast<int>(*classes / kClassRecordLength)};
}

void PupilFileSet::loadClassTable() {
    // Reads slots 0..maxClassIndex in one read; classTable.at throws if maxClassIndex reaches
    // kClassSlots.
    const auto bytes = readRecords(classTablePath, maxClassIndex + 1, kClassRecordLength);
    for (int slot = 0; slot <= maxClassIndex; ++slot)
        classTable.at(slot) = decodeClass(record<kClassRecordLength>(bytes, slot));
}

void PupilFileSet::saveClass(int classSlot) const {
    // Rewrites just this class's 26 bytes in place at classSlot × 26.
    fileio::writeAt(classTablePath, classSlot * kClassRecordLength, encodeClass(classTable.at(classSlot)));
}

void PupilFileSet::loadPupilTable() {
    const auto bytes = readRecords(pupilTablePath, maxPupilIndex + 1, kPupilRecordLength);
    for (int slot = 0; slot <= maxPupilIndex; ++slot)
        pupilTable.at(slot) = decodePupil(record<kPupilRecordLength>(bytes, slot));
    // Validation runs only after every entry is decoded, so when it throws, pupilTable already
    // holds all decoded entries. The first faulty slot stops the load.
    for (int slot = 0; slot <= maxPupilIndex; ++slot) {
        std::string fault = validatePupil(slot);
        if (!fault.empty()) throw IoError(kDamagedRecord, fault, pupilTablePath);
    }
}

void PupilFileSet::savePupil(int pupilSlot) const {
    // One 119-byte write in place: slot 5 starts at byte 595.
    fileio::writeAt(pupilTablePath, pupilSlot * kPupilRecordLength, encodePupil(pupilTable.at(pupilSlot)));
}

PupilReports PupilFileSet::readReportRecord(int pupilSlot) const {
    PupilReports record;
    // The slot is widened to 64 bits before the multiply. Slot 600 starts at byte 7,320,000.
    fileio::readAt(reportStorePath, static_cast<uint64_t>(pupilSlot) * kReportRecordLength, record.bytes);
    return record;
}

void PupilFileSet::writeReportRecord(int pupilSlot, const PupilReports& record) const {
    fileio::writeAt(reportStorePath, static_cast<uint64_t>(pupilSlot) * kReportRecordLength, record.bytes);
}

// Keeps a reference to the set. savePupil encodes the table entry as it stands when it is called,
// so the set must outlive this object.
HeldSetFiles::HeldSetFiles(const PupilFileSet& set)
    : set_(set), reports_(set.reportStorePath), pupils_(set.pupilTablePath) {}

void HeldSetFiles::writeReportRecord(int pupilSlot, const PupilReports& record) {
    reports_.writeAt(static_cast<uint64_t>(pupilSlot) * kReportRecordLength, record.bytes);
}

void HeldSetFiles::savePupil(int pupilSlot) {
    pupils_.writeAt(static_cast<uint64_t>(pupilSlot) * kPupilRecordLength, encodePupil(set_.pupilTable.at(pupilSlot)));
}

// Reports close first, then pupils.
void HeldSetFiles::close() {
    reports_.close();
    pupils_.close();
}

bool isValidSetSize(const SetSize& size) {
    // 100 pupils with 60 classes pass; 110 pupils fail because 110 is not a multiple of 20.
    return size.pupils % 20 == 0 && size.pupils >= 20 && size.pupils <= 600 && size.classes % 10 == 0 &&
           size.classes >= 10 && size.classes <= 60;
}

std::string PupilFileSet::validatePupil(int slot) const {
    return validatePupilEntry(pupilTable.at(slot), slot, maxClassIndex);
}

std::string validatePupilEntry(const PupilEntry& pupil, int slot, int maxClassIndex) {
    // Nothing else in a free slot is looked at.
    if (pupil.inUse == 0) return {};  // a free slot is never shown or reported
    const std::string who = "Damaged record: pupil slot " + std::to_string(slot);
    // classIndex counts from 0, and the message counts from 1: index 61 with maxClassIndex 60 is
    // reported as class 62.
    if (pupil.classIndex > maxClassIndex) {
        return who + " names class " + std::to_string(pupil.classIndex + 1) + ", beyond the class table";
    }
    if (pupil.senStage > 5) return who + " has SEN stage " + std::to_string(pupil.senStage) + ", above 5";
    for (int report = 0; report < kReports; ++report) {
        if (pupil.reportStages[report] > 5) {
            return who + " report " + std::to_string(report + 1) + " has SEN stage " +
                   std::to_string(pupil.reportStages[report]) + ", above 5";
        }
    }
    return {};
}

namespace {

// Returns only the first fault found in report r, or "" when there is none.
std::string reportFault(const PupilReports& record, int r) {
    const int count = record.selectionCount(r);
    if (count < 0 || count > kMaxSelections)
        return "report " + std::to_string(r + 1) + " claims " + std::to_string(count) + " chosen comments";
    for (int k = 0; k < count; ++k) {
        const int a = record.selSubjectChoice(r, k), b = record.selItemSection(r, k);
        // a packs subject × 16 + choice and b packs item × 8 + section. For example, a = 37 is
        // subject 2, choice 5, and b = 19 is item 2, section 3. A choice of up to 10 passes, and a
        // section must be below 6.
        if (a / 16 >= kSubjects || a % 16 > kAlternatives || b / 8 >= kItems || b % 8 >= kSections)
            return "report " + std::to_string(r + 1) + " entry " + std::to_string(k + 1) +
                   " names a cell or comment that does not exist";
    }
    // Value index 6 of each test is checked against 10 for every subject and test of the report.
    for (int subject = 0; subject < kSubjects; ++subject)
        for (int test = 0; test < kTests; ++test)
            if (record.testScore(r, subject, test, 6) > 10)
                return "report " + std::to_string(r + 1) + " subject " + std::to_string(subject + 1) + " test " +
                       std::to_string(test + 1) + " names a range that does not exist";
    return {};
}

}  // namespace

// At most kReports (8) lines; empty when every report is sound.
std::vector<std::string> reportRecordProblems(const PupilReports& record, int slot) {
    std::vector<std::string> problems;
    for (int r = 0; r < kReports; ++r) {
        const std::string problem = reportFault(record, r);
        if (!problem.empty()) problems.push_back("Damaged record: report store slot " + std::to_string(slot) + " " + problem);
    }
    return problems;
}

}  // namespace tallowby
