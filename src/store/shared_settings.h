#pragma once
// The settings every pupil file set shares: the test names of each subject and
// the headings and settings record. Both files live in the program's SENDATA
// folder; every failure is thrown as IoError naming the file.
#include <array>
#include <string>

#include "store/program_files.h"
#include "store/records.h"

namespace tallowby {

struct SharedSettings {
    std::array<TestNames, kSubjects> testNames{};
    HeadingsRecord headings{};

    void loadTestNames(const ProgramFiles& files);
    void saveTestNames(const ProgramFiles& files, int subject) const;
    // Refuses a record whose pupil list order names a field that does not exist.
    void loadHeadings(const ProgramFiles& files);
    void saveHeadings(const ProgramFiles& files) const;
};

}  // namespace tallowby
