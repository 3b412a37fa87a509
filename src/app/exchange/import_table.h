#pragma once
// The import table: the lines of an exchange file read under the exchange
// options, each with its one-line summary for the options dialog's list, and
// every problem met, by line and column. A pupil line is stored only when
// each of its values can be stored as the file writes it: a line with any
// problem is refused whole (a date that cannot be read, a gender other than
// B or G, a stage or score out of range, a name too long for its field, too
// few or too many fields, a broken quote). Reading never touches the data
// files; storing is in import_store.h.
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/app_state.h"

namespace tallowby {

inline constexpr int kImportTableSize = 601;

struct ImportRecord {
    FixedText<16> christianName;
    FixedText<16> surname;
    FixedText<1> gender;
    double dateOfBirth = kNoDate;
    uint8_t senStage = 0;
    // Stored form of testScores: values 0..5 as value + 1, value 6 the range index.
    std::array<uint8_t, kSubjects * kTests * kTestValues> testValues{};
    bool refused = false;  // a problem in the line: it is not stored


    static constexpr int testIndex(int subject, int test, int value) {
        return (subject * kTests + test) * kTestValues + value;
    }
};

// Something in a pupil line that keeps it from being stored as written.
struct ImportProblem {
    int line = 0;        // the file's line the pupil line starts on, from 1
    std::string column;  // the column's header name ("dob", "Sub2T1S5"); empty for the line as a whole
    std::string text;    // what is wrong, quoting the field
    bool refusesLine = true;  // false for a note on the header line: a column that is not read
};
// "Line 4, dob: ... - not stored", as the options dialog's list shows it.
std::string problemListLine(const ImportProblem& problem);

struct ImportTable {
    std::vector<ImportRecord> records;     // one per pupil line, in file order
    // Entry k summarises record k; then a line for each problem, then any
    // note on lines beyond the table.
    std::vector<std::string> summaries;
    std::vector<ImportProblem> problems;   // in the order of their lines
    int linesNotRead = 0;                  // pupil lines beyond the table's 601 places
    bool headerSkipped = false;            // the file began with the export's own header line
    int importLast() const { return static_cast<int>(records.size()) - 1; }  // -1 when none
    int refusedCount() const;
};

// Marks in a line's summary.
inline constexpr const char* kUnreadableMark = "!";
std::string linesNotReadNote(int count);

// The quote character and the field separator of an exchange file.
inline constexpr const char* kImportDelimiter = "\",";

// Reads the file's pupil lines under the exchange options of headings. The
// file's own header line (first fields "cname" and "sname") is passed over.
// Given passSummary, each summary goes there as its line is read instead of
// into the table (and the problems stay in table.problems only): the batch
// tool prints them and need not hold them all.
using SummarySink = std::function<void(std::string_view summary)>;
ImportTable readImportFile(const HeadingsRecord& headings, std::span<const uint8_t> bytes,
                           const std::string& delimiter = kImportDelimiter, const SummarySink& passSummary = {});
// An exchange file of 600 pupils with every column is some 200 KB: one of
// more than 32 MB is refused (IoError) rather than read into memory.
inline constexpr uint64_t kLargestImportFile = 32u << 20;
// The same for the file at path, read whole; IoError when it cannot be read.
ImportTable readImportFileFromDisc(const HeadingsRecord& headings, const std::string& path,
                                   const std::string& delimiter = kImportDelimiter, const SummarySink& passSummary = {});

// chooseAndReadImportFile: asks for the file and reads it into table. Cancelling leaves the
// table as it was. A file that cannot be read is reported and leaves the table
// as it was; the program goes on. True when the table was read anew.
bool chooseAndReadImportFile(AppState& s, ImportTable& table);

}  // namespace tallowby
