/*
 * Reads headings.txt into a HeadingsRecord and testnames.txt into per-subject test names,
 * rejecting any malformed, out-of-range, duplicate or missing entry through SourceFile::fail.
 * headingsFields binds each key to a Field whose setter writes straight into the record being
 * filled, so readHeadings builds the map from the same record it returns and uses it only while
 * that record lives. Each line's key shape, index, duplication and text length or number range are
 * checked before its setter runs. Only after the whole file is read are missing keys and the
 * cross-field rules in checkConsistency checked.
 */
#include "settings_source.h"

#include <functional>
#include <map>
#include <set>
#include <vector>

#include "source_text.h"

namespace mkdata {

using namespace tallowby;

namespace {

// One key of headings.txt. A key with count > 1 is written with an index
// 1..count ("subjectHeadings 3 = Spelling"); texts take the rest of the line,
// numbers take `values` numbers in [min, max] separated by spaces.
struct Field {
    // Number of indexed lines the key takes; 1 means the key is written without an index.
    int count = 1;
    std::size_t width = 0;  // text fields only
    int values = 0;         // number fields only
    int min = 0, max = 1;
    std::function<void(int index, const std::string& text)> setText;
    std::function<void(int index, const std::vector<int>& numbers)> setNumbers;
};

// One indexed text line per array element: "subjectHeadings 3 = Spelling" arrives as index 2 and
// sets target[2]. The lambda holds a reference to target, so the Field is usable only while the
// record lives.
template <std::size_t N, std::size_t W>
Field texts(std::array<FixedText<W>, N>& target) {
    Field f;
    f.count = static_cast<int>(N);
    f.width = W;
    f.setText = [&target](int i, const std::string& t) { target[i].set(t); };
    return f;
}

template <std::size_t W>
Field text(FixedText<W>& target) {
    Field f;
    f.width = W;
    f.setText = [&target](int, const std::string& t) { target.set(t); };
    return f;
}

// One line holding N numbers, all sharing the range [min, max]; setNumbers has already checked
// there are exactly N, so v[i] stays in bounds.
template <typename T, std::size_t N>
Field numbers(std::array<T, N>& target, int min = 0, int max = 1) {
    Field f;
    f.values = static_cast<int>(N);
    f.min = min;
    f.max = max;
    f.setNumbers = [&target](int, const std::vector<int>& v) {
        for (std::size_t i = 0; i < N; ++i) target[i] = static_cast<T>(v[i]);
    };
    return f;
}

Field number(int16_t& target, int min = 0, int max = 1) {
    Field f;
    f.values = 1;
    f.min = min;
    f.max = max;
    f.setNumbers = [&target](int, const std::vector<int>& v) { target = static_cast<int16_t>(v[0]); };
    return f;
}

std::map<std::string, Field> headingsFields(HeadingsRecord& h) {
    std::map<std::string, Field> fields;
    fields["subjectHeadings"] = texts(h.subjectHeadings);
    fields["sectionHeadings"] = texts(h.sectionHeadings);
    fields["testHeadings"] = texts(h.testHeadings);
    fields["testRanges"] = texts(h.testRanges);
    fields["testSectionHeading"] = text(h.testSectionHeading);
    fields["reportTitle"] = text(h.reportTitle);
    fields["headerLabels"] = texts(h.headerLabels);
    fields["testStyle"] = numbers(h.testStyle, 0, 2);
    fields["testLowerCase"] = numbers(h.testLowerCase);
    // Both places keep the default range 0..1, because min and max are left as Field sets them.
    Field flags;  // one line of seven flags per test place
    flags.count = 2;
    flags.values = kTestValues;
    flags.setNumbers = [&h](int place, const std::vector<int>& v) {
        for (int k = 0; k < kTestValues; ++k) h.testScoreFlags[place][k] = static_cast<int16_t>(v[k]);
    };
    fields["testScoreFlags"] = flags;
    fields["testDisplay"] = numbers(h.testDisplay);
    fields["testPosition"] = number(h.testPosition, 0, 6);
    fields["printSectionHeading"] = numbers(h.printSectionHeading);
    fields["printSubjectHeadings"] = numbers(h.printSubjectHeadings);
    fields["printSection"] = numbers(h.printSection);
    fields["newParagraphPerSection"] = number(h.newParagraphPerSection);
    fields["newParagraphPerSubject"] = number(h.newParagraphPerSubject);
    fields["charsPerLine"] = number(h.charsPerLine, 20, 160);
    fields["linesPerPage"] = number(h.linesPerPage, 20, 120);
    fields["headerPrint"] = numbers(h.headerPrint);
    fields["exportFields"] = numbers(h.exportFields);
    fields["exportScoreKinds"] = numbers(h.exportScoreKinds);
    // Stored flat: the subject written as s+1 fills exportTests[kTests*s] through
    // exportTests[kTests*s + kTests - 1], so with five tests "exportTests 3" fills entries 10 to
    // 14.
    Field tests;  // one line of five flags per subject
    tests.count = kSubjects;
    tests.values = kTests;
    tests.setNumbers = [&h](int subject, const std::vector<int>& v) {
        for (int t = 0; t < kTests; ++t) h.exportTests[kTests * subject + t] = static_cast<uint8_t>(v[t]);
    };
    fields["exportTests"] = tests;
    fields["linkFlags"] = numbers(h.linkFlags);
    fields["nameAtSectionStart"] = number(h.nameAtSectionStart);
    fields["nameAtSubjectStart"] = number(h.nameAtSubjectStart);
    // -1 is allowed here; checkConsistency treats it as a slot that shows no field.
    fields["listOrder"] = numbers(h.listOrder, -1, 3);
    // Keeps the default range 0..1 but is stored as uint8_t, so it needs its own setter instead of
    // number(), which writes an int16_t.
    Field header;
    header.values = 1;
    header.setNumbers = [&h](int, const std::vector<int>& v) { h.exportHeader = static_cast<uint8_t>(v[0]); };
    fields["exportHeader"] = header;
    return fields;
}

// Every word is parsed and range-checked before the count is compared, so a bad value is reported
// ahead of a wrong count; "charsPerLine = 200" stops with "200 is outside 20..160".
void setNumbers(const SourceFile& file, const SourceLine& line, const Field& field, int index, const std::string& value) {
    std::vector<int> values;
    for (const std::string& word : splitWords(value)) {
        int n = 0;
        if (!parseInt(word, n)) file.fail(line, "\"" + word + "\" is not a whole number");
        if (n < field.min || n > field.max)
            file.fail(line, std::to_string(n) + " is outside " + std::to_string(field.min) + ".." + std::to_string(field.max));
        values.push_back(n);
    }
    if (static_cast<int>(values.size()) != field.values)
        file.fail(line, "expected " + std::to_string(field.values) + " numbers, found " + std::to_string(values.size()));
    field.setNumbers(index, values);
}

// Rules that tie several fields together, checked once the whole file is read.
void checkConsistency(const SourceFile& file, const HeadingsRecord& h) {
    for (int place = 0; place < 2; ++place)
        if (h.testScoreFlags[place][5] != h.testScoreFlags[place][4])
            file.fail("testScoreFlags " + std::to_string(place + 1) + ": the months flag (6th) must equal the age flag (5th)");
    // Negative entries are skipped; each non-negative field number may appear once, and at least
    // one must appear, so a listOrder of all -1 is rejected.
    std::set<int> shown;
    for (int16_t field : h.listOrder) {
        if (field < 0) continue;
        if (!shown.insert(field).second) file.fail("listOrder shows field " + std::to_string(field) + " twice");
    }
    if (shown.empty()) file.fail("listOrder must show at least one field");
}

}  // namespace

HeadingsRecord readHeadings(const std::string& path) {
    SourceFile file(path);
    HeadingsRecord h{};
    auto fields = headingsFields(h);
    std::set<std::pair<std::string, int>> seen;
    for (const SourceLine& line : file.lines()) {
        // The line is split at the first '=', so a text value may itself hold '='.
        const auto eq = line.text.find('=');
        if (eq == std::string::npos) file.fail(line, "expected `key = value`");
        const auto key = splitWords(line.text.substr(0, eq));
        const std::string value = trim(line.text.substr(eq + 1));
        if (key.empty() || key.size() > 2) file.fail(line, "expected `key = value` or `key index = value`");
        const auto it = fields.find(key[0]);
        if (it == fields.end()) file.fail(line, "unknown key \"" + key[0] + "\"");
        const Field& field = it->second;
        // Unindexed keys are recorded under index 1, which the missing-key check below relies on.
        int index = 1;
        if (field.count > 1) {
            if (key.size() != 2 || !parseInt(key[1], index) || index < 1 || index > field.count)
                file.fail(line, key[0] + " needs an index 1.." + std::to_string(field.count));
        } else if (key.size() != 1) {
            file.fail(line, key[0] + " takes no index");
        }
        // Duplicates are caught per key and index, so "subjectHeadings 1" and "subjectHeadings 2"
        // are distinct but a repeat of either fails.
        if (!seen.insert({key[0], index}).second) file.fail(line, "\"" + key[0] + "\" is given twice");
        if (field.setText) {
            // The width is checked against the converted Windows-1252 bytes, so each character
            // counts as one even when its UTF-8 form was longer.
            if (value.size() > field.width)
                file.fail(line, "text is " + std::to_string(value.size()) + " characters long; the field holds " +
                                    std::to_string(field.width));
            field.setText(index - 1, value);
        } else {
            setNumbers(file, line, field, index - 1, value);
        }
    }
    // Every key, and every index of an indexed key, must appear; a single absent line fails, so
    // headings.txt must give every field of the record.
    for (const auto& [name, field] : fields)
        for (int index = 1; index <= field.count; ++index)
            if (!seen.count({name, index}))
                file.fail("missing \"" + name + (field.count > 1 ? " " + std::to_string(index) : "") + "\"");
    checkConsistency(file, h);
    return h;
}

std::array<TestNames, kSubjects> readTestNames(const std::string& path) {
    SourceFile file(path);
    std::array<TestNames, kSubjects> names{};
    std::array<int, kSubjects> counts{};
    std::array<bool, kSubjects> seen{};
    int subject = -1;
    const SourceLine* blockStart = nullptr;
    // Runs when a new header starts and once after the last line, so each finished block must hold
    // exactly kTests names; the error points at that block's header line.
    auto closeBlock = [&] {
        if (subject >= 0 && counts[subject] != kTests)
            file.fail(*blockStart, "subject " + std::to_string(subject + 1) + " has " + std::to_string(counts[subject]) +
                                       " test names; it needs " + std::to_string(kTests));
    };
    for (const SourceLine& line : file.lines()) {
        std::vector<int> n;
        if (parseBlockHeader(line.text, {"subject"}, n)) {
            closeBlock();
            if (n[0] < 1 || n[0] > kSubjects) file.fail(line, "subject must be 1.." + std::to_string(kSubjects));
            subject = n[0] - 1;
            if (seen[subject]) file.fail(line, "subject " + std::to_string(n[0]) + " is given twice");
            seen[subject] = true;
            // The pointer stays valid because file.lines() is not changed after the file is read.
            blockStart = &line;
            continue;
        }
        if (subject < 0) file.fail(line, "expected a [subject n] line first");
        const std::string name = trim(line.text);
        // Checked before the length, so an extra name is reported as one too many even if it is
        // also too long.
        if (counts[subject] == kTests) file.fail(line, "more than " + std::to_string(kTests) + " test names");
        if (name.size() > 80) file.fail(line, "test name is " + std::to_string(name.size()) + " characters long; the field holds 80");
        names[subject].testName[counts[subject]++].set(name);
    }
    closeBlock();
    for (int s = 0; s < kSubjects; ++s)
        if (!seen[s]) file.fail("missing [subject " + std::to_string(s + 1) + "]");
    return names;
}

}  // namespace mkdata
