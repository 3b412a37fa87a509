#pragma once
// One pupil file set, the open document: its three files, their sizes, and
// the class and pupil tables in memory. Records move whole between memory and
// file; every failure is thrown as IoError naming the file.
#include <array>
#include <string>
#include <vector>

#include "store/file_io.h"
#include "store/program_files.h"
#include "store/records.h"

namespace tallowby {

// One report of one pupil, as a print run, an export or a selection names it.
struct PupilReportPair {
    int pupil = 0;
    int report = 0;
};

struct SetSize {
    int pupils = 0;
    int classes = 0;
};
// 20..600 pupil slots by 20 and 10..60 classes by 10.
bool isValidSetSize(const SetSize& size);

// What is wrong with one pupil entry of a set whose last class is
// maxClassIndex: "" when sound (or free), else the words that say so.
std::string validatePupilEntry(const PupilEntry& pupil, int slot, int maxClassIndex);
// What is wrong with the reports of one report store record, one line per
// report at fault: a count beyond the stored places, an entry naming a cell
// or comment that does not exist, a test range beyond the range list.
std::vector<std::string> reportRecordProblems(const PupilReports& record, int slot);

struct PupilFileSet {
    std::string reportStorePath, pupilTablePath, classTablePath;
    int maxPupilIndex = 99;
    int maxClassIndex = 60;
    std::array<ClassEntry, kClassSlots> classTable{};
    std::array<PupilEntry, kPupilSlots> pupilTable{};

    void useFiles(const PupilSetPaths& paths);

    // Pupils and classes the files have room for; 0/0 when a file is missing.
    SetSize measure() const;

    void loadClassTable();
    void saveClass(int classSlot) const;
    // Refuses a damaged pupil (a class beyond the table, a stage above 5)
    // with IoError(kDamagedRecord): class and stage bytes are used as indices.
    void loadPupilTable();
    void savePupil(int pupilSlot) const;

    PupilReports readReportRecord(int pupilSlot) const;
    void writeReportRecord(int pupilSlot, const PupilReports& record) const;

    // "" when the pupil in the slot is sound, else what is wrong.
    std::string validatePupil(int pupilSlot) const;
};

// Writes of many pupils in one run (an import): the report store and pupil
// table stay open between them, each record and entry one write in place, as
// writeReportRecord and savePupil would make it. close() reports a failed
// write-back.
class HeldSetFiles {
public:
    explicit HeldSetFiles(const PupilFileSet& set);
    void writeReportRecord(int pupilSlot, const PupilReports& record);
    void savePupil(int pupilSlot);
    void close();

private:
    const PupilFileSet& set_;
    fileio::HeldFile reports_, pupils_;
};

}  // namespace tallowby
