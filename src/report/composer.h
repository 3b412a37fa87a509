#pragma once
// The report composer: one report of one pupil becomes lines of text (an
// empty line is a paragraph break) and, when given a CSV row writer, one CSV
// row. It is built from what every report reads (headings, test names, the
// comment bank, the class table, the pronouns) and holds its own working
// values: the lines, the name counter, the pupil's name and gender and the
// test place. Every composed line is kept; nothing is dropped after any count.
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "comments/comment_bank.h"
#include "report/names.h"
#include "store/records.h"
#include "store/selection_grid.h"

namespace tallowby {

class CsvRowWriter;
struct TestDisplay;

// What each composed line is, for page styles that set a report as
// paragraphs and headings rather than as lines.
enum class LineKind : unsigned char {
    Title,         // the report title
    Heading,       // a section, subject or test section heading
    HeaderItem,    // label and value of the report header
    Notes,         // the report's notes, their line breaks kept inside the line
    Sentence,      // a chosen comment or a narrated test: runs on in a paragraph
    TestLine,      // a test shown as a line of its own
    Break,         // the empty line of a paragraph break
};

// The sections and subjects composed, first to last.
struct ReportScope {
    int firstSection = 0;
    int lastSection = kSections - 1;
    int firstSubject = 0;
    int lastSubject = kSubjects - 1;

    static constexpr ReportScope wholeReport() { return {}; }                                    // "View All"
    static constexpr ReportScope oneSubject(int subject) { return {0, kSections - 1, subject, subject}; }  // "View Part"
};

// Made for one run (or one view): the headings, test names and ranges are read
// as they stand when it is made.
class ReportComposer {
public:
    ReportComposer(const HeadingsRecord& headings, const std::array<TestNames, kSubjects>& testNames,
                   const CommentBank& bank, const std::array<ClassEntry, kClassSlots>& classTable,
                   const PronounTable& pronouns);

    // composeReport: report r of the pupil; record is the pupil's report record
    // and grid the choices of report r. With a CSV row writer the report also
    // becomes one row (without its row end); paragraph breaks then make no
    // lines. A report number outside 0..7 gives no lines.
    const std::vector<std::string>& compose(const PupilEntry& pupil, const PupilReports& record,
                                            const SelectionGrid& grid, int r, const ReportScope& scope,
                                            CsvRowWriter* csvRow = nullptr);
    const std::vector<std::string>& composeWholeReport(const PupilEntry& pupil, const PupilReports& record,
                                                       const SelectionGrid& grid, int r,
                                                       CsvRowWriter* csvRow = nullptr) {
        return compose(pupil, record, grid, r, ReportScope::wholeReport(), csvRow);
    }

    // reportLines: the lines of the report composed last.
    const std::vector<std::string>& lines() const { return lines_; }
    // What each of those lines is, one for each line.
    const std::vector<LineKind>& lineKinds() const { return kinds_; }

    // Where each comment line of the report composed last came from: the
    // window's preview goes from a sentence back to its grid cell.
    struct CommentLine {
        std::size_t line;
        int subject;
        int section;
        int item;
        int alternative;
    };
    const std::vector<CommentLine>& commentLines() const { return commentLines_; }

    // The alternative (0..9) chosen at a grid cell, or -1 when none. A cell
    // value outside 1..10 can only come from a damaged record and counts as no choice.
    static int chosenAlternative(const SelectionGrid& grid, int subject, int section, int item);

private:
    // The report being composed.
    struct Current {
        const PupilEntry* pupil = nullptr;
        const PupilReports* record = nullptr;
        const SelectionGrid* grid = nullptr;
        int report = 0;
    };

    // The test headings and ranges as a report words them, trimmed, and
    // whether each heading takes "an" in a sentence.
    struct TestWords {
        std::array<std::string, 8> headings;
        std::array<bool, 8> takesAn{};
        std::array<std::string, std::tuple_size_v<decltype(HeadingsRecord::testRanges)>> ranges;
    };

    void writeHeader();
    void headerItem(const std::string& label, const std::string& value, LineKind kind);
    bool cellHasContent(int item, int section, int subject) const;
    bool subjectHasContent(int section, int subject) const;
    bool sectionHasContent(int section, int firstSubject, int lastSubject) const;
    void heading(std::string_view a, LineKind kind = LineKind::Heading);
    void comment(int alternative, int item, int section, int subject);
    void line(std::string_view a, LineKind kind);
    void paragraphBreak();
    void startLines();
    std::string& nextLine(LineKind kind);
    void storeLine(std::string_view line, LineKind kind);
    std::string& startDraft();
    void openField();
    void closeField();
    void emptyField();

    // Test narration (test_narration.cpp).
    int scoreByte(int test, int subject, int kind) const;
    bool testHasValues(int test, int subject) const;                     // at testPlace
    void writeTest(int test, int subject, int place);
    void testSentence(int test, int subject);
    void testLines(int test, int subject, int place);
    void appendValuePhrase(std::string& out, TestDisplay& d, int kind) const;
    void separateTestSection(int firstSubject, int lastSubject);
    const std::string& testHeading(int k) const { return typedTestWords_.headings[k]; }
    static TestWords testWords(const HeadingsRecord& h, bool lowerCased);
    const TestWords& sentenceWords() const;  // lower-cased when the place asks for it
    static const std::string& rangeText(const TestWords& words, int byte);
    void appendAgeText(std::string& out, int years, int months) const;

    const HeadingsRecord& headings_;
    const std::array<TestNames, kSubjects>& testNames_;
    const CommentBank& bank_;
    const std::array<ClassEntry, kClassSlots>& classTable_;
    const PronounTable& pronouns_;
    // Worded once when the composer is made: a run narrates tens of
    // thousands of tests from these few fields.
    std::vector<CommentLine> commentLines_;
    TestWords typedTestWords_;  // as typed
    TestWords lowerTestWords_;  // lower-cased, for a place that asks for it
    std::array<std::array<std::string, kTests>, kSubjects> testNameTexts_;

    Current current_;
    CsvRowWriter* csv_ = nullptr;
    std::vector<std::string> lines_;
    std::vector<LineKind> kinds_;
    // The strings of earlier reports' lines, emptied, for the lines to come
    // (see startLines).
    std::vector<std::string> spareLines_;
    std::string draft_;  // the line being built
    CommentWording wording_;
    CommentPupil pupilWords_;    // pupilName and genderIndex
    int commentsSinceName_ = 0;  // commentsSinceName
    int testPlace_ = 0;          // testPlace: 0 main body, 1 the separate test section
};


}  // namespace tallowby
