// Names from other languages and a file that went through a spreadsheet: what
// the import stores, and what it refuses with the line and column named.
#include "app/exchange/exchange_fixture.h"
#include "app/exchange/import_store.h"
#include "app/exchange/import_table.h"
#include "exchange/import_values.h"
#include "store/unicode_text.h"

namespace tallowby {
namespace {

// Hands a string's bytes to the reader unchanged, so files can be written as literals with escaped
// bytes.
ImportTable readText(const HeadingsRecord& h, const std::string& text) {
    return readImportFile(h, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

// Each test starts with the fixture's pupils in slots 0, 2 and 3 of a 20-slot set, so imports fill
// slot 1, then slot 4 and on.
struct ImportNames : test::ExchangeProgram {
    ImportNames() { openSet(); }
};

struct Name {
    std::string christian;
    std::string surname;
};

// Stored as they are written; the composed form of a decomposed "Zoë".
const std::vector<Name> kNames = {
    {"Łucja", "Wiśniewska"}, {"Antonín", "Dvořák"},  {"Elif", "Yılmaz"},     {"Ștefan", "Popescu"},
    {"Văn An", "Nguyễn"},    {"Siân", "Evans"},      {"Aoife", "Ní Bhriain"}, {"Seán", "O’Brien"},
    {"Zoë", "Brown"},
};

// Builds two files. One is UTF-8 with all nine names, a byte-order mark and Zoë decomposed. The
// other is Windows-1252 with just the names that code page can write. Each file must store every
// one of its names as kNames lists it.
TEST_F(ImportNames, EveryNameIsStoredWholeFromUtf8AndWindows1252Files) {
    std::string utf8 = "\xEF\xBB\xBF";
    std::string windows1252;  // the names that code page can write
    std::vector<Name> in8Bit;
    for (const Name& name : kNames) {
        // Only the UTF-8 file gets the decomposed form, and the stored name must still come back
        // composed.
        const std::string christian = name.christian == "Zoë" ? "Zoe\xCC\x88" : name.christian;  // decomposed
        utf8 += "\"" + christian + "\",\"" + name.surname + "\"\r\n";
        const auto c = windows1252FromUtf8(name.christian);
        const auto s8 = windows1252FromUtf8(name.surname);
        // A name goes into the 8-bit file only when both its parts convert.
        if (c && s8) {
            windows1252 += "\"" + *c + "\",\"" + *s8 + "\"\r\n";
            in8Bit.push_back(name);
        }
    }
    // Only four of the nine names convert, so the Windows-1252 file is shorter than the UTF-8 one.
    ASSERT_EQ(in8Bit.size(), 4u);  // Siân, Ní Bhriain, O’Brien, Zoë

    for (const auto& [file, names] : {std::pair{utf8, kNames}, std::pair{windows1252, in8Bit}}) {
        // Reopens the set, so that the second file starts from the same free slots as the first.
        openSet();
        const ImportTable table = readText(s.settings.headings, file);
        EXPECT_TRUE(table.problems.empty()) << problemListLine(table.problems.front());
        // Class 5 holds nobody in the fixture, so every class-5 pupil found below came from this
        // import.
        s.session.currentClass = 5;
        const ImportStoreResult result = storeImportTable(s, table);
        ASSERT_EQ(result.stored, static_cast<int>(names.size()));
        loadPupilTable(s);
        std::size_t k = 0;
        // Walks the slots in order and expects the imported pupils in file order, since the import
        // fills the lowest free slots first.
        for (int p = 0; p < kPupilSlots && k < names.size(); ++p) {
            const PupilEntry& pupil = s.set.pupilTable[p];
            if (pupil.classIndex != 5 || pupil.inUse == 0) continue;
            EXPECT_EQ(pupil.christianName.trimmed(), names[k].christian);
            EXPECT_EQ(pupil.surname.trimmed(), names[k].surname);
            // What Windows-1252 can write keeps its one byte a character.
            if (const auto bytes = windows1252FromUtf8(names[k].surname)) {
                // The surname's stored bytes must begin with its exact Windows-1252 bytes.
                EXPECT_EQ(pupil.surname.storedBytes().substr(0, bytes->size()), *bytes);
            }
            ++k;
        }
        // k reaching the count shows that no name went missing.
        EXPECT_EQ(k, names.size());
    }
}

TEST_F(ImportNames, ANameThatDoesNotFitIsRefusedNotCut) {
    // Outside Windows-1252 a name takes its UTF-8 bytes and a mark: a longer
    // one no longer fits the 16 places.
    const std::string file = "\"Nguyễn Văn An\",\"Trần\"\r\n\"Wiśniewska-Dvořák\",\"X\"\r\n";
    const ImportTable table = readText(s.settings.headings, file);
    ASSERT_EQ(table.problems.size(), 2u);
    EXPECT_EQ(table.problems[0].line, 1);
    EXPECT_EQ(table.problems[0].column, "cname");
    EXPECT_EQ(table.problems[1].line, 2);
    EXPECT_EQ(table.refusedCount(), 2);
    EXPECT_EQ(storeImportTable(s, table).stored, 0);
}

TEST_F(ImportNames, ARangeTextMatchesInItsComposedForm) {
    // Only the test columns are chosen, with test 1 of subject 1 and just its range. Range 4 is
    // given the precomposed text.
    s.settings.headings.exportFields = {0, 0, 0, 1};
    s.settings.headings.exportTests[0] = 1;
    s.settings.headings.exportScoreKinds = {0, 0, 0, 0, 0, 1};
    s.settings.headings.testRanges[3].set("Très bien");
    const ImportTable table = readText(s.settings.headings, "Ann,Lee,\"Tre\xCC\x80s bien\"\r\n");  // è decomposed
    EXPECT_TRUE(table.problems.empty());
    // The decomposed field matches range index 3 and is stored as 4, one more than the index. The
    // summary shows the composed text.
    EXPECT_EQ(table.records[0].testValues[ImportRecord::testIndex(0, 0, 6)], 4);
    EXPECT_EQ(table.summaries[0], "Ann Lee Scores: Très bien");
}

TEST_F(ImportNames, AUtf16FileIsRefusedWithOneClearProblem) {
    // The length is given because the text holds zero bytes, and without it the string would stop
    // at the first one. The file opens with the UTF-16 mark.
    const std::string file("\xFF\xFE" "A\0n\0n\0\t\0L\0e\0e\0\r\0\n\0", 18);
    const ImportTable table = readText(s.settings.headings, file);
    // importLast of -1 means no line became a record, and the single summary tells the user how to
    // save the file instead.
    EXPECT_EQ(table.importLast(), -1);
    EXPECT_EQ(table.summaries, std::vector<std::string>{"Line 1: the file is UTF-16 text, not comma-separated: save it "
                                                        "as CSV (UTF-8) and import that - not stored"});
}

// The file a class list comes back as from a spreadsheet told to write UTF-8:
// a byte-order mark, text quoted and numbers not, a notes column with a note
// over two lines, and dates in three forms.
const std::string kSpreadsheetFile =
    "\xEF\xBB\xBF\"cname\",\"sname\",\"sex\",\"dob\",\"stage\",\"notes\"\r\n"  // line 1
    "\"Łucja\",\"Wiśniewska\",\"G\",01/23/16,2,\"Moved from Kraków\"\r\n"         // 2: month first
    "\"Antonín\",\"Dvořák\",\"B\",2016-07-02,1,\"Reads well.\nNeeds glasses.\"\r\n"  // 3 and 4
    "\"Elif\",\"Yılmaz\",\"G\",23/01/2016,0,\r\n"                                  // 5
    "\"Siân\",\"Evans\",\"G\",03/05/16,3,\r\n"                                     // 6: either way round
    "\"Seán\",\"O’Brien\",\"B\",,9,\r\n"                                           // 7: no stage 9
    "\"Ștefan\",\"Popescu\",\"X\",1/1/15,4,\"He said \"\"hi\"\"\"\r\n";           // 8: no gender X

TEST_F(ImportNames, TheSpreadsheetRoundTripReportsEveryProblemAndChangesNothingElse) {
    // Notes is not a chosen column, so its heading draws a "not read" note and its values are
    // ignored. The header line is still recognised and skipped.
    s.settings.headings.exportFields = {1, 1, 1, 0};
    const ImportTable table = readText(s.settings.headings, kSpreadsheetFile);
    EXPECT_TRUE(table.headerSkipped);
    ASSERT_EQ(table.importLast(), 5);
    const std::vector<std::string> problems(table.summaries.begin() + 6, table.summaries.end());
    EXPECT_EQ(problems, (std::vector<std::string>{
                            "Line 1, notes: not one of the chosen columns: not read",
                            "Line 2, dob: \"01/23/16\" is a date only month first; dates are read day/month/year - "
                            "not stored",
                            "Line 6, dob: could be day or month first, and this file has dates written month first "
                            "- not stored",
                            "Line 7, stage: \"9\" is not a stage 0..5 - not stored",
                            "Line 8, sex: \"X\" is not B or G - not stored",
                        }));

    const auto before = test::ProgramFolder::read(s.set.pupilTablePath);
    const auto reportsBefore = test::ProgramFolder::read(s.set.reportStorePath);
    // Imports into class 4, which is empty in the fixture.
    s.session.currentClass = 4;
    const ImportStoreResult result = storeImportTable(s, table);
    EXPECT_EQ(result.stored, 2);
    EXPECT_EQ(result.refused, 4);
    loadPupilTable(s);
    const PupilEntry& antonin = s.set.pupilTable[1];
    EXPECT_EQ(antonin.christianName.trimmed() + " " + antonin.surname.trimmed(), "Antonín Dvořák");
    EXPECT_EQ(antonin.gender.trimmed(), "B");
    EXPECT_EQ(antonin.dateOfBirth, dateValue(2016, 7, 2));
    EXPECT_EQ(antonin.senStage, 1);
    const PupilEntry& elif = s.set.pupilTable[4];
    EXPECT_EQ(elif.surname.trimmed(), "Yılmaz");
    // 23/01/2016 can only be day first, so it is read as 23 January.
    EXPECT_EQ(elif.dateOfBirth, dateValue(2016, 1, 23));
    EXPECT_EQ(elif.classIndex, 4);
    // Nothing else: the pupils already there, their reports, and every other slot.
    const auto after = test::ProgramFolder::read(s.set.pupilTablePath);
    const auto reportsAfter = test::ProgramFolder::read(s.set.reportStorePath);
    // Every slot other than the two just filled must keep its pupil record and its report record
    // byte for byte.
    for (int slot = 0; slot < 20; ++slot) {
        if (slot == 1 || slot == 4) continue;
        const auto at = static_cast<std::ptrdiff_t>(slot) * kPupilRecordLength;
        EXPECT_TRUE(std::equal(before.begin() + at, before.begin() + at + kPupilRecordLength, after.begin() + at))
            << "slot " << slot;
        const auto r = static_cast<std::ptrdiff_t>(slot) * kReportRecordLength;
        EXPECT_TRUE(std::equal(reportsBefore.begin() + r, reportsBefore.begin() + r + kReportRecordLength,
                               reportsAfter.begin() + r))
            << "report record " << slot;
    }
}

TEST(ImportDates, TheFormsReadAndTheOnesRefused) {
    // Each case gives the field, the date it reads as (or 0), whether a problem is reported, and
    // whether day and month could be swapped.
    struct Case {
        std::string field;
        double date;  // 0: none
        bool problem;
        bool eitherWay;
    };
    const std::vector<Case> cases = {
        {"5/3/92", dateValue(1992, 3, 5), false, true},    // the export's own form
        {"23/1/16", dateValue(2016, 1, 23), false, false},
        {"23/01/2016", dateValue(2016, 1, 23), false, false},
        {"2016-07-02", dateValue(2016, 7, 2), false, false},
        {" 2004-2-29 ", dateValue(2004, 2, 29), false, false},
        {"7/7/07", dateValue(2007, 7, 7), false, false},   // the same either way round
        {"", 0, false, false},
        {"01/23/16", 0, true, false},                      // month first
        {"2016-02-30", 0, true, false},
        {"16-07-02", 0, true, false},
        {"2016/07/02", 0, true, false},
        {"31/12/30", 0, true, false},                      // the day that stands for no date
        {"5.3.92", 0, true, false},
    };
    // Only 5/3/92 is flagged as either way round. 7/7/07 reads the same both ways, and 23/1/16 can
    // only be day first.
    for (const Case& c : cases) {
        const DateReading reading = readDateField(c.field);
        // A field with no date reads as 0. The empty field and every refused field therefore share
        // the expected value 0.
        EXPECT_EQ(reading.value.value_or(0), c.date) << c.field;
        EXPECT_EQ(!reading.problem.empty(), c.problem) << c.field;
        EXPECT_EQ(reading.dayMonthAmbiguous, c.eitherWay) << c.field;
    }
}

}  // namespace
}  // namespace tallowby
