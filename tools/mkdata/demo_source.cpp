/*
 * Builds a demo data set from a readable source file and writes it out as three binary files.
 * readDemoSet passes each line to a Reader: a line starting with "[" opens a class, pupil or
 * report block, and any other line is a key = value field handled according to the open block. The
 * slots and classes sizes must come before any block, because they size the class, pupil and
 * report arrays. Classes must be given before pupils refer to them, pupils before their reports,
 * and each choice must name a text the comment bank holds. A report's choices gather in a grid,
 * which is folded into its selection list when the next header or the end of the file closes it.
 */
#include "demo_source.h"

#include <algorithm>
#include <map>

#include "app/app_state.h"
#include "output_files.h"
#include "source_text.h"
#include "store/dates.h"
#include "store/records_codec.h"

namespace mkdata {

using namespace tallowby;

namespace {

// Gregorian rule: 2024 is a leap year, and so is 2000 although it divides by 100.
bool isLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

double parseDate(const SourceFile& file, const SourceLine& line, const std::string& text) {
    int y = 0, m = 0, d = 0;
    // The shape is checked first: exactly ten characters with dashes at 4 and 7, so "2024-3-05" is
    // refused.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-' || !parseInt(text.substr(0, 4), y) ||
        !parseInt(text.substr(5, 2), m) || !parseInt(text.substr(8, 2), d))
        file.fail(line, "expected a date as YYYY-MM-DD");
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // February gains a day in leap years, so 2024-02-29 passes and 2023-02-29 fails.
    if (y < 1931 || y > 2099 || m < 1 || m > 12 || d < 1 || d > kDays[m - 1] + (m == 2 && isLeapYear(y) ? 1 : 0))
        file.fail(line, "\"" + text + "\" is not a date between 1931 and 2099");
    return dateValue(y, m, d);
}

int parseNumber(const SourceFile& file, const SourceLine& line, const std::string& text, int min, int max) {
    int n = 0;
    if (!parseInt(text, n)) file.fail(line, "\"" + text + "\" is not a whole number");
    if (n < min || n > max) file.fail(line, std::to_string(n) + " is outside " + std::to_string(min) + ".." + std::to_string(max));
    return n;
}

template <std::size_t N>
void setText(const SourceFile& file, const SourceLine& line, FixedText<N>& field, const std::string& value) {
    // The length checked is the string's byte count, against the field width N.
    if (value.size() > N)
        file.fail(line, "text is " + std::to_string(value.size()) + " characters long; the field holds " + std::to_string(N));
    field.set(value);
}

// Test value kinds in stored order (value 0..6 of a test).
const std::vector<std::string> kKinds = {"raw", "standardised", "second", "percentile", "years", "months", "range"};

void parseTest(const SourceFile& file, const SourceLine& line, const std::string& value, PupilReports& rec, int report) {
    const auto words = splitWords(value);
    if (words.size() < 3) file.fail(line, "expected `test = subject test kind=value ...`");
    const int subject = parseNumber(file, line, words[0], 1, kSubjects) - 1;
    const int test = parseNumber(file, line, words[1], 1, kTests) - 1;
    for (std::size_t w = 2; w < words.size(); ++w) {
        const auto eq = words[w].find('=');
        const auto kind = std::find(kKinds.begin(), kKinds.end(), words[w].substr(0, eq));
        // A word without '=' makes substr take the whole word as the kind; the npos test refuses
        // it either way.
        if (eq == std::string::npos || kind == kKinds.end())
            file.fail(line, "\"" + words[w] + "\" is not one of raw=, standardised=, second=, percentile=, years=, months=, range=");
        const int k = static_cast<int>(kind - kKinds.begin());
        const std::string number = words[w].substr(eq + 1);
        // Scores are stored plus one (0 = nothing entered); a range is its line 1..8 of the range list.
        const uint8_t stored = k == 6 ? static_cast<uint8_t>(parseNumber(file, line, number, 1, 8))
                                      : static_cast<uint8_t>(parseNumber(file, line, number, 0, 253) + 1);
        // raw=0 is stored as 1 and raw=253 as 254, while range=3 is stored as 3.
        rec.setTestScore(report, subject, test, k, stored);
    }
}

// Folds chosen cells into the stored selection list: item outermost, then
// section, then subject, as the program itself stores them.
void storeChoices(const SourceFile& file, const SourceLine& at, const SelectionGrid& grid, PupilReports& rec, int report) {
    // k is the next free place in the selection list and ends as the number of choices.
    int k = 0;
    for (int i = 0; i < kItems; ++i)
        for (int c = 0; c < kSections; ++c)
            for (int s = 0; s < kSubjects; ++s) {
                const uint8_t v = grid[gridIndex(s, c, i)];
                if (v == 0) continue;
                // The limit is checked before each store, so the error comes at the first choice
                // past kMaxSelections.
                if (k == kMaxSelections) file.fail(at, "a report holds at most 349 choices");
                // The alternative 1..10 fills the low four bits below the subject, and the section
                // 0..5 the low three bits below the item: subject index 2 with alternative 4 gives
                // 36, item index 4 with section index 5 gives 37.
                rec.setSelection(report, k++, static_cast<uint8_t>(s * 16 + v), static_cast<uint8_t>(i * 8 + c));
            }
    rec.setSelectionCount(report, static_cast<int16_t>(k));
}

// Parsing state for one source file: block tells which kind of block later fields belong to, index
// is the class or pupil index of that block, report the report index, and grid the choices of the
// open report.
struct Reader {
    const SourceFile& file;
    const CommentBank& bank;
    DemoSet set;
    int slots = 0, classes = 0;
    enum class Block { None, Class, Pupil, Report } block = Block::None;
    int index = -1, report = -1;
    SelectionGrid grid{};
    const SourceLine* reportStart = nullptr;
    // Keyed by 1-based pupil and report numbers, to refuse a report given twice.
    std::map<std::pair<int, int>, bool> reportsSeen;
    std::vector<bool> classesSeen, pupilsSeen;

    // Stores the grid only when a report block is open, then clears it so the next report starts
    // with no choices.
    void finishReport() {
        if (block == Block::Report) storeChoices(file, *reportStart, grid, set.reports[index], report);
        grid.fill(0);
    }

    void sizes(const SourceLine& line, const std::string& key, const std::string& value) {
        if (key == "slots") {
            // Pupil slots come in steps of 20: 40 passes, 50 fails.
            slots = parseNumber(file, line, value, 20, 600);
            if (slots % 20) file.fail(line, "slots must be a multiple of 20");
        } else if (key == "classes") {
            classes = parseNumber(file, line, value, 10, 60);
            if (classes % 10) file.fail(line, "classes must be a multiple of 10");
        } else {
            file.fail(line, "unknown key \"" + key + "\" before the first block");
        }
        // The arrays are made once, as soon as both sizes are known, and every report of every
        // slot then gets empty notes.
        if (slots && classes && set.pupils.empty()) {
            set.classes.assign(classes, ClassEntry{});
            set.pupils.assign(slots, PupilEntry{});
            set.reports.assign(slots, PupilReports{});
            for (auto& rec : set.reports)
                for (int r = 0; r < kReports; ++r) rec.setNotes(r, "");
            classesSeen.assign(classes, false);
            pupilsSeen.assign(slots, false);
        }
    }

    void header(const SourceLine& line) {
        if (set.pupils.empty()) file.fail(line, "give `slots =` and `classes =` before the first block");
        // The open report is stored before index and report change, so its choices land under the
        // report they were made for.
        finishReport();
        std::vector<int> n;
        if (parseBlockHeader(line.text, {"class"}, n)) {
            index = checkedIndex(line, n[0], classes, classesSeen, "class");
            block = Block::Class;
        } else if (parseBlockHeader(line.text, {"pupil"}, n)) {
            index = checkedIndex(line, n[0], slots, pupilsSeen, "pupil");
            block = Block::Pupil;
        } else if (parseBlockHeader(line.text, {"pupil", "report"}, n)) {
            // pupilsSeen means the pupil's own block came earlier, so a report must follow its
            // pupil.
            if (n[0] < 1 || n[0] > slots || !pupilsSeen[n[0] - 1]) file.fail(line, "report of a pupil not given above");
            if (n[1] < 1 || n[1] > kReports) file.fail(line, "report must be 1..8");
            if (!reportsSeen.try_emplace({n[0], n[1]}, true).second) file.fail(line, "this report is given twice");
            index = n[0] - 1;
            report = n[1] - 1;
            reportStart = &line;
            block = Block::Report;
        } else {
            file.fail(line, "expected [class c], [pupil p] or [pupil p, report r]");
        }
    }

    // Turns a 1-based number into an index, refusing one out of range or already seen, and marks
    // it seen.
    int checkedIndex(const SourceLine& line, int number, int count, std::vector<bool>& seen, const std::string& what) {
        if (number < 1 || number > count) file.fail(line, what + " must be 1.." + std::to_string(count));
        if (seen[number - 1]) file.fail(line, what + " " + std::to_string(number) + " is given twice");
        seen[number - 1] = true;
        return number - 1;
    }

    void classField(const SourceLine& line, const std::string& key, const std::string& value) {
        if (key != "name") file.fail(line, "unknown key \"" + key + "\" in a class block");
        setText(file, line, set.classes[index].className, value);
    }

    void pupilField(const SourceLine& line, const std::string& key, const std::string& value) {
        PupilEntry& p = set.pupils[index];
        // Any field of a pupil block marks the slot in use, which the final check in readDemoSet
        // relies on.
        p.inUse = -1;
        if (key == "christianName") setText(file, line, p.christianName, value);
        else if (key == "surname") setText(file, line, p.surname, value);
        else if (key == "gender") {
            if (value != "B" && value != "G") file.fail(line, "gender is B or G");
            p.gender.set(value);
        } else if (key == "dateOfBirth") p.dateOfBirth = parseDate(file, line, value);
        else if (key == "class") {
            const int c = parseNumber(file, line, value, 1, classes) - 1;
            // A pupil may only refer to a class whose block came earlier.
            if (!classesSeen[c]) file.fail(line, "class " + value + " is not given above");
            p.classIndex = static_cast<uint8_t>(c);
        } else if (key == "senStage") p.senStage = static_cast<uint8_t>(parseNumber(file, line, value, 0, 5));
        else file.fail(line, "unknown key \"" + key + "\" in a pupil block");
    }

    void reportField(const SourceLine& line, const std::string& key, const std::string& value) {
        PupilEntry& p = set.pupils[index];
        PupilReports& rec = set.reports[index];
        if (key == "date") p.reportDates[report] = parseDate(file, line, value);
        else if (key == "stage") p.reportStages[report] = static_cast<uint8_t>(parseNumber(file, line, value, 0, 5));
        else if (key == "notes") {
            if (value.size() > PupilReports::kNotesWidth) file.fail(line, "notes hold at most 298 characters");
            rec.setNotes(report, value);
        } else if (key == "choose") choose(line, value);
        else if (key == "test") parseTest(file, line, value, rec, report);
        else file.fail(line, "unknown key \"" + key + "\" in a report block");
    }

    // The grid keeps the 1-based alternative, so 0 stays free to mean no choice in that cell.
    void choose(const SourceLine& line, const std::string& value) {
        const auto w = splitWords(value);
        if (w.size() != 4) file.fail(line, "expected `choose = subject section item alternative`");
        const int s = parseNumber(file, line, w[0], 1, kSubjects) - 1;
        const int c = parseNumber(file, line, w[1], 1, kSections) - 1;
        const int i = parseNumber(file, line, w[2], 1, kItems) - 1;
        const int a = parseNumber(file, line, w[3], 1, kAlternatives);
        if (bank.text(s, c, i, a - 1).empty()) file.fail(line, "the comment bank has no text for this choice");
        uint8_t& cell = grid[gridIndex(s, c, i)];
        // One alternative per subject, section and item within a report.
        if (cell) file.fail(line, "this cell is already chosen in this report");
        cell = static_cast<uint8_t>(a);
    }

    void field(const SourceLine& line) {
        const auto eq = line.text.find('=');
        if (eq == std::string::npos) file.fail(line, "expected `key = value`");
        // The split is at the first '=', so a value may itself hold '='; both sides are trimmed.
        const std::string key = trim(line.text.substr(0, eq)), value = trim(line.text.substr(eq + 1));
        switch (block) {
            case Block::None: sizes(line, key, value); break;
            case Block::Class: classField(line, key, value); break;
            case Block::Pupil: pupilField(line, key, value); break;
            case Block::Report: reportField(line, key, value); break;
        }
    }
};

}  // namespace

DemoSet readDemoSet(const std::string& path, const CommentBank& bank) {
    SourceFile file(path);
    // Aggregate initialisation in the order of Reader's members: no sizes yet, no block, no open
    // report, an empty grid.
    Reader reader{file, bank, {}, 0, 0, Reader::Block::None, -1, -1, {}, nullptr, {}, {}, {}};
    for (const SourceLine& line : file.lines()) {
        // Headers are recognised after trimming, so an indented "[" line still opens a block.
        if (trim(line.text).starts_with("[")) reader.header(line);
        else reader.field(line);
    }
    // Closes the report still open at the end of the file.
    reader.finishReport();
    if (reader.set.pupils.empty()) file.fail("give `slots =` and `classes =`");
    for (std::size_t p = 0; p < reader.set.pupils.size(); ++p) {
        const PupilEntry& e = reader.set.pupils[p];
        // Only slots in use need a christianName and a gender, both checked after trimming.
        if (e.inUse && (e.christianName.trimmed().empty() || e.gender.trimmed().empty()))
            file.fail("pupil " + std::to_string(p + 1) + " needs a christianName and a gender");
    }
    return reader.set;
}

void writeDemoSet(const DemoSet& set, const std::string& folder) {
    makeFolder(folder);
    std::vector<uint8_t> reports, pupils, classes;
    // Each file is its records laid end to end in slot or class order: report records as their raw
    // bytes, pupils and classes through their encoders.
    for (const PupilReports& r : set.reports) reports.insert(reports.end(), r.bytes.begin(), r.bytes.end());
    for (const PupilEntry& p : set.pupils) {
        const auto bytes = encodePupil(p);
        pupils.insert(pupils.end(), bytes.begin(), bytes.end());
    }
    for (const ClassEntry& c : set.classes) {
        const auto bytes = encodeClass(c);
        classes.insert(classes.end(), bytes.begin(), bytes.end());
    }
    writeFile(folder + "/senchild", reports);
    writeFile(folder + "/senpname", pupils);
    writeFile(folder + "/sentname", classes);
}

}  // namespace mkdata
