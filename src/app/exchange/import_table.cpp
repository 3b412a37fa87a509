// Reading an exchange file into the import table with its summary lines.
#include "app/exchange/import_table.h"

#include <charconv>
#include <utility>

#include "app/shared_routines.h"
#include "app/ui_port.h"
#include "exchange/csv_fields.h"
#include "exchange/exchange_columns.h"
#include "exchange/import_values.h"
#include "store/dates.h"
#include "store/file_io.h"
#include "store/fixed_text.h"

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
// Its summary text goes to the end of summary.
StoredTestValue readRangeValue(const RangeTexts& ranges, std::string_view field, std::string& summary) {
    const std::string_view text = trimmedView(field);
    if (!text.empty()) {
        for (int d = 0; d < 8; ++d) {
            if (ranges[d] == text) {
                summary += text;
                return {static_cast<uint8_t>(d + 1), true, d};
            }
        }
    }
    StoredTestValue value = readTestValue(field);
    appendNumber(summary, value.readable ? value.number : -1);
    return value;
}

// StoredTestValue for each test column of the line, appending to its summary.
void readTestValues(const RangeTexts& ranges, const std::vector<TestColumn>& columns, CsvLineReader& fields,
                    ImportRecord& record, std::string& summary) {
    summary.reserve(summary.size() + 8 + 4 * columns.size());  // " Scores:" and " 123" a column
    summary += " Scores:";
    record.testValues.fill(0);
    for (const TestColumn& column : columns) {
        const std::string_view field = fields.next();
        summary += ' ';
        const StoredTestValue value = column.isRange() ? readRangeValue(ranges, field, summary) : readTestValue(field);
        record.testValues[ImportRecord::testIndex(column.subject, column.test, column.value)] = value.stored;
        if (!column.isRange()) appendNumber(summary, value.readable ? value.number : -1);
    }
}

ImportRecord readPupilLine(const HeadingsRecord& headings, const RangeTexts& ranges,
                           const std::vector<TestColumn>& columns, const TextLine& line, const std::string& delimiter,
                           std::string& summary) {
    CsvLineReader fields(line.text, delimiter[0], delimiter[1]);
    ImportRecord record;
    record.christianName.set(trimSpaces(fields.next()));
    record.surname.set(trimSpaces(fields.next()));
    summary.assign(record.christianName.trimmed());  // refills the caller's buffer
    summary += ' ';
    summary += record.surname.trimmed();
    if (optionOn(headings.exportFields[0])) {
        record.gender.set(trimSpaces(fields.next()));  // its first character
        summary += " " + record.gender.trimmed();
    }
    if (optionOn(headings.exportFields[1])) {
        const std::string_view field = fields.next();
        summary += " dob:";
        if (const auto date = readDateOfBirth(field)) {
            record.dateOfBirth = *date;
            summary += dateText(*date);
        } else if (!trimSpaces(field).empty()) {
            summary += kUnreadableMark;  // keeps the no-date marker
        }
    }
    if (optionOn(headings.exportFields[2])) {
        const auto stage = readStage(fields.next());
        summary += " Stage:";
        if (stage) {
            record.senStage = *stage;
            summary += std::to_string(*stage);
        } else {
            summary += kUnreadableMark;  // keeps stage 0
        }
    }
    if (optionOn(headings.exportFields[3])) readTestValues(ranges, columns, fields, record, summary);
    if (line.hadUnmappable) summary += kUnknownCharacterNote;
    return record;
}

bool isExportHeader(const TextLine& line, const std::string& delimiter) {
    CsvLineReader fields(line.text, delimiter[0], delimiter[1]);
    return trimSpaces(fields.next()) == "cname" && trimSpaces(fields.next()) == "sname";
}

}  // namespace

std::string linesNotReadNote(int count) {
    return "Not read:" + signPadded(count) + " more line(s); at most" + signPadded(kImportTableSize) +
           " pupils can be imported at once.";
}

namespace {

// The table made one line at a time.
class ImportTableBuilder {
public:
    ImportTableBuilder(const HeadingsRecord& headings, const std::string& delimiter, const SummarySink& passSummary)
        : headings_(headings),
          passSummary_(passSummary),
          quoteAndSeparator_(delimiter.size() == 2 ? delimiter : std::string("\",")),
          columns_(testColumns(headings)),
          ranges_(rangeTexts(headings)) {
        // Places for the table's limit, so that the records are never moved: the
        // pages of places a short file never fills are never touched.
        table_.records.reserve(kImportTableSize);
        if (!passSummary_) table_.summaries.reserve(kImportTableSize + 1);
    }

    void take(const TextLine& line) {
        const bool first = std::exchange(first_, false);
        if (first && isExportHeader(line, quoteAndSeparator_)) {
            table_.headerSkipped = true;
            return;
        }
        if (table_.records.size() == kImportTableSize) {
            ++table_.linesNotRead;
            return;
        }
        table_.records.push_back(readPupilLine(headings_, ranges_, columns_, line, quoteAndSeparator_, summary_));
        keep(summary_);
    }

    ImportTable finish() {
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

    const HeadingsRecord& headings_;
    const SummarySink& passSummary_;
    const std::string quoteAndSeparator_;
    const std::vector<TestColumn> columns_;
    const RangeTexts ranges_;
    ImportTable table_;
    std::string summary_;  // one line's, its buffer used again for the next
    bool first_ = true;
};

}  // namespace

ImportTable readImportFile(const HeadingsRecord& headings, std::span<const uint8_t> bytes,
                           const std::string& delimiter, const SummarySink& passSummary) {
    ImportTableBuilder builder(headings, delimiter, passSummary);
    TextLineReader reader(bytes);
    for (TextLine line; reader.next(line);) builder.take(line);  // one line at a time: never all held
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
