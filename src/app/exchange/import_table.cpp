// Reading an exchange file into the import table with its summary lines.
#include "app/exchange/import_table.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "app/shared_routines.h"
#include "app/ui_port.h"
#include "exchange/csv_records.h"
#include "exchange/exchange_columns.h"
#include "exchange/import_values.h"
#include "store/dates.h"
#include "store/file_io.h"
#include "store/fixed_text.h"
#include "store/unicode_text.h"

namespace tallowby {

namespace {

// A test value as its summary shows it: the number, or the unreadable mark for -1.
void appendNumber(std::string& summary, int number) {
    if (number < 0) {
        summary += kUnreadableMark;
        return;
    }
    char digits[12];
    summary.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
}

// The eight range texts, trimmed once for a whole file rather than per field.
using RangeTexts = std::array<std::string, 8>;

RangeTexts rangeTexts(const HeadingsRecord& headings) {
    RangeTexts texts;
    for (int d = 0; d < 8; ++d) texts[d] = headings.testRanges[d].trimmed();
    return texts;
}

// A range field holding the text of one of the eight ranges gives that range;
// anything else is read like a score, as files from elsewhere may number them.
// Its summary text goes to the end of summary; byText tells which it was.
StoredTestValue readRangeValue(const RangeTexts& ranges, std::string_view field, std::string& summary, bool& byText) {
    const std::string_view text = trimmedView(field);
    byText = false;
    if (!text.empty()) {
        // Compared in the composed form the range texts are typed in.
        const std::string composed = isAscii(text) ? std::string(text) : composedForm(text);
        for (int d = 0; d < 8; ++d) {
            if (ranges[d] == composed) {
                summary += ranges[d];
                byText = true;
                return {static_cast<uint8_t>(d + 1), true, d};
            }
        }
    }
    StoredTestValue value = readTestValue(field);
    appendNumber(summary, value.readable ? value.number : -1);
    return value;
}

// A pupil line's reading: its values into the record, its summary, and any
// problem, each naming the column it was found in.
class PupilLineReader {
public:
    PupilLineReader(const HeadingsRecord& headings, const RangeTexts& ranges, const std::vector<TestColumn>& columns)
        : headings_(headings), ranges_(ranges), columns_(columns), columnNames_(headerFieldNames(headings)) {}

    // The record of one line, its summary into summary and its problems
    // appended to problems; date is how its date of birth read (cleared when
    // the options take none), for the file-wide rule on dates month first.
    ImportRecord read(const CsvRecord& line, std::string& summary, std::vector<ImportProblem>& problems,
                      DateReading& date);
    // The file's own header line: a column it names other than the options
    // choose is noted in problems. Its further columns (a spreadsheet's notes)
    // are then not read, in any line, and their fields are no problem.
    void readHeader(const CsvRecord& header, std::vector<ImportProblem>& problems);

private:
    void problem(const std::string& column, std::string text) {
        if (!brokenQuote_) problems_->push_back({line_, column, std::move(text)});
    }
    // The field of column i: its text, and a problem for anything the reader
    // had to guess at.
    const std::string& field(const CsvRecord& line, std::size_t i);
    template <std::size_t N>
    void readName(const CsvRecord& line, std::size_t i, FixedText<N>& name);
    void readTestValues(const CsvRecord& line, std::size_t first, ImportRecord& record, std::string& summary);
    void checkFieldCount(const CsvRecord& line);

    const HeadingsRecord& headings_;
    const RangeTexts& ranges_;
    const std::vector<TestColumn>& columns_;
    const std::vector<std::string> columnNames_;
    std::vector<ImportProblem>* problems_ = nullptr;
    int line_ = 0;
    bool brokenQuote_ = false;  // its one problem said: what the broken field holds is no one's guess
    std::size_t headerFields_ = 0;
};

const std::string& PupilLineReader::field(const CsvRecord& line, std::size_t i) {
    const std::string& text = line.text(i);
    if (i < line.keptCount()) {
        const CsvField& f = line.fields[i];
        if (f.textAfterQuote) problem(columnNames_[i], quotedField(text) + " has text after its closing quote");
        if (f.unreadableBytes) {
            problem(columnNames_[i], quotedField(text) + " holds bytes that are not UTF-8 (shown as \uFFFD)");
        }
    }
    return text;
}

// A name in its composed form, whole: a line break, a control character
// other than a tab, or a name too long for its field is a problem, never cut
// or changed.
template <std::size_t N>
void PupilLineReader::readName(const CsvRecord& line, std::size_t i, FixedText<N>& name) {
    const std::string text = composedForm(trimSpaces(field(line, i)));
    bool control = false;
    for (std::size_t k = 0; k < text.size();) {
        char32_t codePoint = 0;
        const std::size_t length = decodeUtf8At(text, k, codePoint);
        if (length == 0) break;  // composedForm gives well-formed UTF-8
        // A tab is kept as written: every listing shows it as a space.
        control = control || (codePoint < 0x20 && codePoint != '\t') || (codePoint >= 0x7F && codePoint <= 0x9F);
        k += length;
    }
    if (text.find_first_of("\r\n") != std::string::npos) {
        problem(columnNames_[i], quotedField(text) + " holds a line break");
    } else if (control) {
        problem(columnNames_[i], quotedField(text) + " holds a control character");
    }
    if (!name.set(text)) {
        problem(columnNames_[i], quotedField(text) + " is too long for the field: it would be cut to " +
                                     quotedField(name.trimmed()));
    }
}

void PupilLineReader::readTestValues(const CsvRecord& line, std::size_t first, ImportRecord& record,
                                     std::string& summary) {
    summary.reserve(summary.size() + 8 + 4 * columns_.size());  // " Scores:" and " 123" a column
    summary += " Scores:";
    record.testValues.fill(0);
    char digits[12];
    for (std::size_t k = 0; k < columns_.size(); ++k) {
        const TestColumn& column = columns_[k];
        const std::size_t i = first + k;
        const std::string& text = field(line, i);
        summary += ' ';
        bool byText = false;
        const StoredTestValue value =
            column.isRange() ? readRangeValue(ranges_, text, summary, byText) : readTestValue(text);
        if (!column.isRange()) appendNumber(summary, value.readable ? value.number : -1);
        record.testValues[ImportRecord::testIndex(column.subject, column.test, column.value)] = value.stored;
        // Stored as written only when the field is empty, a range's text, or
        // the whole number itself ("12", not "12kg", "12.4" or "abc").
        const std::string_view written = trimmedView(text);
        if (written.empty()) continue;
        if (byText) continue;
        const std::string_view number(digits, std::to_chars(digits, digits + sizeof digits, value.number).ptr - digits);
        if (value.readable && written == number && (!column.isRange() || value.number < 8)) continue;
        problem(columnNames_[i], column.isRange()
                                     ? quotedField(written) + " is neither one of the ranges nor a number 0..7"
                                     : quotedField(written) + " is not a whole number 0..254");
    }
}

void PupilLineReader::checkFieldCount(const CsvRecord& line) {
    const std::size_t needed = columnNames_.size();
    if (line.unclosedQuote) {
        const std::size_t last = line.fieldCount - 1;
        problem(last < needed ? columnNames_[last] : std::string(),
                "a quote opened here is never closed: the rest of the file was read as this one field");
        brokenQuote_ = true;
        return;
    }
    if (line.isEmptyLine()) {
        problem({}, "an empty line");
        return;
    }
    if (line.fieldCount < needed) {
        problem({}, "the line has " + std::to_string(line.fieldCount) + " fields; the chosen columns need " +
                        std::to_string(needed));
        return;
    }
    // Empty fields after the last column (a spreadsheet's ragged rows) hold
    // nothing that could be lost; nor do columns the header named.
    bool textBeyond = line.textBeyondKept;
    for (std::size_t i = std::max(needed, headerFields_); i < line.keptCount(); ++i) {
        textBeyond = textBeyond || !line.fields[i].text.empty();
    }
    if (textBeyond) {
        problem({}, "the line has " + std::to_string(line.fieldCount) + " fields; the chosen columns are only " +
                        std::to_string(needed) + ", and the others hold text");
    }
}

ImportRecord PupilLineReader::read(const CsvRecord& line, std::string& summary, std::vector<ImportProblem>& problems,
                                   DateReading& date) {
    problems_ = &problems;
    line_ = line.line;
    brokenQuote_ = false;
    const std::size_t problemsBefore = problems.size();
    checkFieldCount(line);
    ImportRecord record;
    readName(line, 0, record.christianName);
    readName(line, 1, record.surname);
    summary.assign(shownOnOneLine(record.christianName.trimmed()));  // refills the caller's buffer
    summary += ' ';
    summary += shownOnOneLine(record.surname.trimmed());
    std::size_t i = 2;
    date = {};
    if (optionOn(headings_.exportFields[0])) {
        const std::string gender = trimSpaces(field(line, i));
        record.gender.set(gender);  // its first character, for the summary
        summary += " " + record.gender.trimmed();
        if (!gender.empty() && gender != "B" && gender != "G") {
            problem(columnNames_[i], quotedField(gender) + " is not B or G");
        }
        ++i;
    }
    if (optionOn(headings_.exportFields[1])) {
        const std::string& text = field(line, i);
        date = readDateField(text);
        summary += " dob:";
        if (date.value) {
            record.dateOfBirth = *date.value;
            summary += dateText(*date.value);
        } else if (!date.problem.empty()) {
            summary += kUnreadableMark;  // keeps the no-date marker
            problem(columnNames_[i], date.problem);
        }
        ++i;
    }
    if (optionOn(headings_.exportFields[2])) {
        const std::string& text = field(line, i);
        const auto stage = readStage(text);
        summary += " Stage:";
        if (stage) {
            record.senStage = *stage;
            summary += std::to_string(*stage);
        } else {
            summary += kUnreadableMark;  // keeps stage 0
            if (!trimmedView(text).empty()) {
                problem(columnNames_[i],
                        quotedField(trimmedView(text)) + " is not a stage 0.." + std::to_string(kHighestStage));
            }
        }
        ++i;
    }
    if (optionOn(headings_.exportFields[3])) readTestValues(line, i, record, summary);
    record.refused = problems.size() > problemsBefore;
    return record;
}

void PupilLineReader::readHeader(const CsvRecord& header, std::vector<ImportProblem>& problems) {
    const std::size_t needed = columnNames_.size();
    for (std::size_t i = 2; i < std::min(needed, header.keptCount()); ++i) {
        const std::string name = trimSpaces(header.text(i));
        if (name != columnNames_[i]) {
            problems.push_back({header.line, columnNames_[i],
                                "the file's header has " + quotedField(name) +
                                    " here: it may have been written with other columns chosen",
                                false});
        }
    }
    for (std::size_t i = needed; i < header.keptCount(); ++i) {
        const std::string name = trimSpaces(header.text(i));
        if (!name.empty()) problems.push_back({header.line, name, "not one of the chosen columns: not read", false});
    }
    headerFields_ = std::min(header.fieldCount, kCsvFieldsKept);
}

bool isExportHeader(const CsvRecord& line) {
    return trimSpaces(line.text(0)) == "cname" && trimSpaces(line.text(1)) == "sname";
}

}  // namespace

std::string linesNotReadNote(int count) {
    return "Not read:" + signPadded(count) + " more line(s); at most" + signPadded(kImportTableSize) +
           " pupils can be imported at once.";
}

std::string problemListLine(const ImportProblem& problem) {
    std::string text = "Line" + signPadded(problem.line);
    if (!problem.column.empty()) text += ", " + problem.column;
    return text + ": " + problem.text + (problem.refusesLine ? " - not stored" : "");
}

int ImportTable::refusedCount() const {
    return static_cast<int>(
        std::count_if(records.begin(), records.end(), [](const ImportRecord& r) { return r.refused; }));
}

namespace {

// The table made one line at a time.
class ImportTableBuilder {
public:
    ImportTableBuilder(const HeadingsRecord& headings, const SummarySink& passSummary)
        : passSummary_(passSummary),
          columns_(testColumns(headings)),
          ranges_(rangeTexts(headings)),
          reader_(headings, ranges_, columns_) {
        // Places for the table's limit, so that the records are never moved: the
        // pages of places a short file never fills are never touched.
        table_.records.reserve(kImportTableSize);
        if (!passSummary_) table_.summaries.reserve(kImportTableSize + 1);
    }

    void take(const CsvRecord& line) {
        const bool first = std::exchange(first_, false);
        if (first && isExportHeader(line)) {
            table_.headerSkipped = true;
            reader_.readHeader(line, table_.problems);
            return;
        }
        if (table_.records.size() == kImportTableSize) {
            ++table_.linesNotRead;
            return;
        }
        DateReading date;
        table_.records.push_back(reader_.read(line, summary_, table_.problems, date));
        monthFirstSeen_ = monthFirstSeen_ || date.monthFirst;
        if (date.dayMonthAmbiguous) {
            eitherWayRound_.push_back({table_.records.size() - 1, line.line, dateText(*date.value)});
        }
        keep(summary_);
    }

    // No line read: the whole file's one problem.
    ImportTable refuseWhole(std::string problem) {
        table_.problems.push_back({1, {}, std::move(problem)});
        return finish();
    }

    ImportTable finish() {
        // A file with a date that is one only month first ("01/23/16") was
        // written month first: its dates that read either way round are
        // refused too, rather than stored with day and month swapped.
        if (monthFirstSeen_) {
            for (const EitherWayRound& d : eitherWayRound_) {
                table_.records[d.record].refused = true;
                table_.problems.push_back({d.line, "dob", "could be day or month first, and this file has dates "
                                                          "written month first"});
            }
            std::stable_sort(table_.problems.begin(), table_.problems.end(),
                             [](const ImportProblem& a, const ImportProblem& b) { return a.line < b.line; });
        }
        if (!passSummary_) {
            for (const ImportProblem& problem : table_.problems) table_.summaries.push_back(problemListLine(problem));
        }
        if (table_.linesNotRead > 0) keep(linesNotReadNote(table_.linesNotRead));
        return std::move(table_);
    }

private:
    void keep(std::string_view summary) {
        if (passSummary_)
            passSummary_(summary);
        else
            table_.summaries.emplace_back(summary);
    }

    struct EitherWayRound {
        std::size_t record;
        int line;
        std::string date;
    };

    const SummarySink& passSummary_;
    const std::vector<TestColumn> columns_;
    const RangeTexts ranges_;
    PupilLineReader reader_;
    ImportTable table_;
    std::string summary_;  // one line's, its buffer used again for the next
    std::vector<EitherWayRound> eitherWayRound_;
    bool monthFirstSeen_ = false;
    bool first_ = true;
};

}  // namespace

ImportTable readImportFile(const HeadingsRecord& headings, std::span<const uint8_t> bytes,
                           const std::string& delimiter, const SummarySink& passSummary) {
    ImportTableBuilder builder(headings, passSummary);
    // A spreadsheet's "Unicode text" is UTF-16: read byte by byte it would
    // give a problem in every field of every line; one clear word instead.
    if (bytes.size() >= 2 && ((bytes[0] == 0xFF && bytes[1] == 0xFE) || (bytes[0] == 0xFE && bytes[1] == 0xFF))) {
        return builder.refuseWhole("the file is UTF-16 text, not comma-separated: save it as CSV (UTF-8) and "
                                   "import that");
    }
    const char quote = delimiter.size() == 2 ? delimiter[0] : '"';
    const char separator = delimiter.size() == 2 ? delimiter[1] : ',';
    CsvRecordReader reader(bytes, quote, separator);
    for (CsvRecord line; reader.next(line);) builder.take(line);  // one line at a time: never all held
    return builder.finish();
}

ImportTable readImportFileFromDisc(const HeadingsRecord& headings, const std::string& path,
                                   const std::string& delimiter, const SummarySink& passSummary) {
    return readImportFile(headings, fileio::readAllUpTo(path, kLargestImportFile), delimiter, passSummary);
}

bool chooseAndReadImportFile(AppState& s, ImportTable& table) {
    const std::string chosen = chooseOpenFile(s);
    if (chosen.empty()) return false;
    s.outputFileName = chosen;
    s.view->setBusy(true);
    ImportTable read;
    try {
        read = readImportFileFromDisc(s.settings.headings, chosen);
    } catch (const IoError& error) {
        s.view->setBusy(false);
        // The teacher's file, not a data file: say so and carry on, so that no
        // unsaved work of the pupil on screen is lost.
        s.ui->showMessage("Unexpected error :" + signPadded(error.code) + " occurred: " + error.description +
                              " while reading file: '" + chosen + "'",
                          kProgramTitle, MessageIcon::Error);
        return false;
    }
    table = std::move(read);
    s.view->setBusy(false);
    return true;
}

}  // namespace tallowby
