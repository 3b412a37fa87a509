// Reading an exchange file into the import table with its summary lines.
#include "app/import_table.h"

#include "app/shared_routines.h"
#include "app/ui_port.h"
#include "exchange/csv_fields.h"
#include "exchange/exchange_columns.h"
#include "exchange/import_values.h"
#include "store/dates.h"

namespace tallowby {

namespace {

// A range field holding the text of one of the eight ranges gives that range;
// anything else is read like a score, as files from elsewhere may number them.
StoredTestValue readRangeValue(const HeadingsRecord& headings, const std::string& field, std::string& shown) {
    // A match is on trimmed text against each trimmed range and gives stored d+1, so the range
    // text rangeText wrote reads back as the same index. For example, " Above " matching
    // testRanges[2] stores 3 and shows "Above".
    const std::string text = trimSpaces(field);
    if (!text.empty()) {
        for (int d = 0; d < 8; ++d) {
            if (headings.testRanges[d].trimmed() == text) {
                shown = text;
                return {static_cast<uint8_t>(d + 1), true, d};
            }
        }
    }
    StoredTestValue value = readTestValue(field);
    shown = std::to_string(value.number);
    return value;
}

// impbget for each test column of the line, appending to its summary.
void readTestValues(const HeadingsRecord& headings, const std::vector<TestColumn>& columns, CsvLineReader& fields,
                    ImportRecord& record, std::string& summary) {
    // The values are cleared first, so any test not in the columns stays 0 (nothing stored). One
    // field is taken per column, in column order, so the columns must match the order the export
    // wrote.
    summary += " Scores:";
    record.testValues.fill(0);
    for (const TestColumn& column : columns) {
        const std::string field = fields.next();
        std::string shown;
        StoredTestValue value;
        if (column.isRange()) {
            value = readRangeValue(headings, field, shown);
        } else {
            value = readTestValue(field);
            shown = std::to_string(value.number);
        }
        record.testValues[ImportRecord::testIndex(column.subject, column.test, column.value)] = value.stored;
        summary += ' ';
        summary += value.readable ? shown : kUnreadableMark;
    }
}

// delimiter[0] is the quote and delimiter[1] the separator; readImportLines ensures there are two
// characters. The fields are read in the order exportPupilFields writes them, and test values only
// when exportFields[3] is on.
ImportRecord readPupilLine(const HeadingsRecord& headings, const std::vector<TestColumn>& columns,
                           const TextLine& line, const std::string& delimiter, std::string& summary) {
    CsvLineReader fields(line.text, delimiter[0], delimiter[1]);
    ImportRecord record;
    record.christianName.set(trimSpaces(fields.next()));
    record.surname.set(trimSpaces(fields.next()));
    summary = record.christianName.trimmed() + " " + record.surname.trimmed();
    if (optionOn(headings.exportFields[0])) {
        record.gender.set(trimSpaces(fields.next()));  // its first character
        summary += " " + record.gender.trimmed();
    }
    if (optionOn(headings.exportFields[1])) {
        const std::string field = fields.next();
        summary += " dob:";
        // A readable date is kept. An empty field leaves the record's date as it was built and the
        // summary at " dob:". Anything else is marked as unreadable.
        if (const auto date = readDateOfBirth(field)) {
            record.dateOfBirth = *date;
            summary += makedate(*date);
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
    if (optionOn(headings.exportFields[3])) readTestValues(headings, columns, fields, record, summary);
    if (line.hadUnmappable) summary += kUnknownCharacterNote;
    return record;
}

bool isExportHeader(const TextLine& line, const std::string& delimiter) {
    // Only a line whose first two trimmed fields are "cname" and "sname" counts as the header.
    CsvLineReader fields(line.text, delimiter[0], delimiter[1]);
    return trimSpaces(fields.next()) == "cname" && trimSpaces(fields.next()) == "sname";
}

}  // namespace

std::string linesNotReadNote(int count) {
    return "Not read:" + signPadded(count) + " more line(s); at most" + signPadded(kImportTableSize) +
           " pupils can be imported at once.";
}

ImportTable readImportLines(const HeadingsRecord& headings, const std::vector<TextLine>& lines,
                            const std::string& delimiter) {
    // A delimiter that is not exactly two characters falls back to a double quote and a comma.
    const std::string quoteAndSeparator = delimiter.size() == 2 ? delimiter : std::string("\",");
    const std::vector<TestColumn> columns = testColumns(headings);
    ImportTable table;
    std::size_t first = 0;
    // Only the first line is checked for a header.
    if (!lines.empty() && isExportHeader(lines[0], quoteAndSeparator)) {
        table.headerSkipped = true;
        first = 1;
    }
    for (std::size_t k = first; k < lines.size(); ++k) {
        // Once the table holds kImportTableSize records, the remaining lines are counted without
        // being read. The count includes line k: out of N lines, N-k go unread.
        if (table.records.size() == kImportTableSize) {
            table.linesNotRead = static_cast<int>(lines.size() - k);
            break;
        }
        std::string summary;
        table.records.push_back(readPupilLine(headings, columns, lines[k], quoteAndSeparator, summary));
        table.summaries.push_back(std::move(summary));
    }
    // The note is added as an extra summary after the records, so summaries then has one more
    // entry than records.
    if (table.linesNotRead > 0) table.summaries.push_back(linesNotReadNote(table.linesNotRead));
    return table;
}

ImportTable readImportFile(const HeadingsRecord& headings, std::span<const uint8_t> bytes,
                           const std::string& delimiter) {
    return readImportLines(headings, splitTextLines(bytes), delimiter);
}

bool importcsv(AppState& s, ImportTable& table) {
    const std::string chosen = chooseOpenFile(s);
    // A cancelled dialog returns false and leaves table as it was.
    if (chosen.empty()) return false;
    // The file name is recorded before the read, so it stays even when reading fails.
    s.outputFileName = chosen;
    s.view->setBusy(true);
    std::vector<uint8_t> bytes;
    try {
        bytes = fileio::readAll(chosen);
    } catch (const IoError& error) {
        s.view->setBusy(false);
        // The teacher's file, not a data file: say so and carry on, so that no
        // unsaved work of the pupil on screen is lost.
        s.ui->showMessage("Unexpected error :" + signPadded(error.code) + " occurred: " + error.description +
                              " while reading file: '" + chosen + "'",
                          kProgramTitle, MessageIcon::Error);
        // On a read error table is left as it was.
        return false;
    }
    table = readImportFile(s.settings.headings, bytes, s.importDelimiter);
    s.view->setBusy(false);
    return true;
}

}  // namespace tallowby
