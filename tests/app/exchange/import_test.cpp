/*
 * Checks the import of pupils from comma-separated text and their storing into the fixture's set.
 * readImportFile turns file bytes into an ImportTable of records, with one summary line each,
 * followed by problem notes naming line and column. A record with any problem is refused.
 * storeImportTable or storeImportedPupils then writes the records that are not refused into the
 * lowest free slots, under the current class, each with a cleared report record. Both report how
 * many lines were stored, refused, and not stored for want of slots.
 */
#include "app/exchange/import_store.h"
#include "app/exchange/import_table.h"

#include "app/exchange/exchange_fixture.h"
#include "app/exchange/pupil_export.h"
#include "app/fatal_error.h"
#include "app/report_buffer.h"
#include "app/safety/set_guard.h"
#include "support/write_faults.h"

namespace tallowby {
namespace {

// Reads a string's bytes as an import file.
ImportTable readText(const HeadingsRecord& h, const std::string& text) {
    return readImportFile(h, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

struct Import : test::ExchangeProgram {
    Import() { openSet(); }
    // Chooses sex, date of birth, stage and tests as columns, with test 1 of subject 2 and the
    // given kinds of value.
    void allFieldsAndOneTest(std::array<uint8_t, 6> kinds) {
        s.settings.headings.exportFields = {1, 1, 1, 1};
        s.settings.headings.exportTests[5] = 1;  // test 1 of subject 2
        s.settings.headings.exportScoreKinds = kinds;
    }
};

TEST_F(Import, ExportedClassComesBackWithEveryValue) {
    s.settings.headings.exportHeader = 1;
    allFieldsAndOneTest({1, 1, 1, 1, 1, 1});
    s.pupilReportList = {{0, 1}, {3, 1}};
    // exportBytes gives the export text without a file, so it can be read straight back.
    const std::string exported = exportBytes(s, ExportScope::Selection);

    const ImportTable table = readText(s.settings.headings, exported);
    EXPECT_TRUE(table.headerSkipped);
    ASSERT_EQ(table.importLast(), 1);
    // Ann's report 1 shows 10, then three empty values as !, then age 7 and 3 and the range
    // "Average". Zoë has no values, so all seven show !.
    EXPECT_EQ(table.summaries[0], "Ann Smith G dob:5/3/92 Stage:2 Scores: 10 ! ! ! 7 3 Average");
    EXPECT_EQ(table.summaries[1], "Zoë Brown  dob: Stage:0 Scores: ! ! ! ! ! ! !");
    EXPECT_TRUE(table.problems.empty());

    s.session.currentClass = 5;  // an empty class
    const ImportStoreResult result = storeImportTable(s, table);
    EXPECT_EQ(result.stored, 2);
    EXPECT_EQ(result.notStored, 0);
    // The lowest free slots are 1 and 4; Ann's values reach report 1 of slot 1.
    loadPupilTable(s);
    const PupilEntry& a = s.set.pupilTable[1];
    const PupilEntry& z = s.set.pupilTable[4];
    // A slot in use holds -1 in inUse.
    EXPECT_EQ(a.inUse, -1);
    EXPECT_EQ(a.classIndex, 5);
    EXPECT_EQ(a.christianName.trimmed() + " " + a.surname.trimmed(), "Ann Smith");
    EXPECT_EQ(a.gender.storedBytes(), "G");
    EXPECT_EQ(a.dateOfBirth, dateValue(1992, 3, 5));
    EXPECT_EQ(a.senStage, 2);
    // Names are padded with spaces to 16 bytes. In the 8-bit code page, Zoë keeps one byte for her
    // last letter.
    EXPECT_EQ(z.christianName.storedBytes(), "Zo\xEB             ");
    // An empty gender is stored as one space, and an empty date of birth as kNoDate.
    EXPECT_EQ(z.gender.storedBytes(), " ");
    EXPECT_EQ(z.dateOfBirth, kNoDate);
    const PupilReports stored = readRecord(s.set.reportStorePath, 1);
    // Each test value of Ann's report 1 lands in report 0 of the new record, with the same stored
    // value it had before the export.
    for (int v = 0; v < kTestValues; ++v) {
        EXPECT_EQ(stored.testScore(0, 1, 0, v), annRecord().testScore(1, 1, 0, v)) << "value " << v;
    }
    // Selections are not carried across, so the new record has none chosen.
    EXPECT_EQ(stored.selectionCount(0), 0);
    // The class now lists the two pupils, the first of them loaded.
    EXPECT_EQ(s.session.lists.pupilEntries.size(), 2u);
    // Zoë, now in slot 4, heads the class list and is the pupil loaded.
    EXPECT_EQ(s.session.currentPupil, 4);
}

TEST_F(Import, EveryProblemIsNamedByLineAndColumnAndRefusesItsLine) {
    // The columns are cname, sname, sex, dob, stage, Sub2T1S1 and Sub2T1S7, seven in all.
    allFieldsAndOneTest({1, 0, 0, 0, 0, 1});
    const std::string file =
        "\"Bo\",\"Li\",\"\",\"5/3/92\",\"3\",\"12\",\"Above average\"\r\n"  // blank gender keeps its column
        "Cy,Ng,B,30/2/99,9,254,7\n"                                        // range as a number
        "Dee,Oh,G,,1,-3,\r"
        "\"Evangeline-Rosalind\",\"Fox\",\"Girl\"\r\n"
        "\r\n"
        "Fay,Gill,g,1/1/10,2,12kg,Best\r\n"
        "Hal,Ive,B,1/1/10,2,3,,,\r\n"                                      // empty fields past the last column
        "\"Ivy,Jo\r\n";                                                    // a quote never closed
    const ImportTable table = readText(s.settings.headings, file);
    ASSERT_EQ(table.importLast(), 7);
    EXPECT_EQ(table.summaries[0], "Bo Li  dob:5/3/92 Stage:3 Scores: 12 Above average");
    // The bad date and stage show as !, while 254 and the range number 7 are kept.
    EXPECT_EQ(table.summaries[1], "Cy Ng B dob:! Stage:! Scores: 254 7");
    EXPECT_EQ(table.summaries[2], "Dee Oh G dob: Stage:1 Scores: ! !");
    // The too-long first name is shown cut to 16 bytes and the missing fields as !, even though
    // the line is refused.
    EXPECT_EQ(table.summaries[3], "Evangeline-Rosal Fox G dob: Stage:! Scores: ! !");
    EXPECT_EQ(table.summaries[4], "   dob: Stage:! Scores: ! !");
    const std::vector<std::string> problems = {
        "Line 2, dob: \"30/2/99\" is not a date (day/month/year or year-month-day) - not stored",
        "Line 2, stage: \"9\" is not a stage 0..5 - not stored",
        "Line 3, Sub2T1S1: \"-3\" is not a whole number 0..254 - not stored",
        "Line 4: the line has 3 fields; the chosen columns need 7 - not stored",
        "Line 4, cname: \"Evangeline-Rosalind\" is too long for the field: it would be cut to \"Evangeline-Rosal\" - not stored",
        "Line 4, sex: \"Girl\" is not B or G - not stored",
        "Line 5: an empty line - not stored",
        "Line 6, sex: \"g\" is not B or G - not stored",
        "Line 6, Sub2T1S1: \"12kg\" is not a whole number 0..254 - not stored",
        "Line 6, Sub2T1S7: \"Best\" is neither one of the ranges nor a number 0..7 - not stored",
        "Line 8, cname: a quote opened here is never closed: the rest of the file was read as this one field - not "
        "stored",
    };
    // The problem notes follow the eight record summaries, in line order.
    EXPECT_EQ(std::vector<std::string>(table.summaries.begin() + 8, table.summaries.end()), problems);
    EXPECT_EQ(table.refusedCount(), 6);
    const ImportRecord& bo = table.records[0];
    EXPECT_FALSE(bo.refused);
    EXPECT_EQ(bo.gender.storedBytes(), " ");
    EXPECT_EQ(bo.dateOfBirth, dateValue(1992, 3, 5));
    // "Above average" is range index 2, stored as 3.
    EXPECT_EQ(bo.testValues[ImportRecord::testIndex(1, 0, 6)], 3);
    EXPECT_TRUE(table.records[1].refused);
    // Hal's empty fields past the seventh column do not refuse his line.
    EXPECT_FALSE(table.records[6].refused);

    // Only Bo and Hal reach the set; every slot in use stays as it was.
    const auto before = test::ProgramFolder::read(s.set.pupilTablePath);
    // Bo and Hal take the free slots 1 and 4, so slot 5 stays empty.
    const ImportStoreResult result = storeImportTable(s, table);
    EXPECT_EQ(result.stored, 2);
    EXPECT_EQ(result.refused, 6);
    EXPECT_EQ(result.notStored, 0);
    loadPupilTable(s);
    EXPECT_EQ(s.set.pupilTable[1].christianName.trimmed(), "Bo");
    EXPECT_EQ(s.set.pupilTable[4].christianName.trimmed(), "Hal");
    EXPECT_EQ(s.set.pupilTable[5].inUse, 0);
    const auto after = test::ProgramFolder::read(s.set.pupilTablePath);
    for (const int slot : {0, 2, 3}) {
        EXPECT_TRUE(std::equal(before.begin() + slot * kPupilRecordLength,
                               before.begin() + (slot + 1) * kPupilRecordLength, after.begin() + slot * kPupilRecordLength))
            << "slot " << slot;
    }
    EXPECT_NE(importStoredMessage(result).find(" Lines refused: 6,"), std::string::npos) << importStoredMessage(result);
}

TEST_F(Import, LinesBeyondTheTableAreCountedNotDropped) {
    std::string file;
    // Writes four lines more than the table can hold.
    for (int i = 0; i < kImportTableSize + 4; ++i) file += "\"P" + std::to_string(i) + "\",\"X\"\r\n";
    const ImportTable table = readText(s.settings.headings, file);
    EXPECT_EQ(table.importLast(), kImportTableSize - 1);
    // The four extra lines are counted and given a closing note, rather than dropped without a
    // word.
    EXPECT_EQ(table.linesNotRead, 4);
    EXPECT_EQ(table.summaries.back(), linesNotReadNote(4));

    // Handed on line by line (the batch tool prints them), the same summaries in the same order.
    std::vector<std::string> passed;
    // With a callback, each summary goes to it in order and the returned table keeps none. Its
    // records still match those of the first read.
    const ImportTable printed = readImportFile(s.settings.headings, std::span(reinterpret_cast<const uint8_t*>(file.data()), file.size()),
                                               "\",", [&](std::string_view summary) { passed.emplace_back(summary); });
    EXPECT_EQ(passed, table.summaries);
    EXPECT_TRUE(printed.summaries.empty());
    EXPECT_EQ(printed.importLast(), table.importLast());
}

TEST_F(Import, TooFewFreeSlotsStoresWhatFitsAndSaysHowMany) {
    // Fill all but two of the 20 slots with pupils of class 3.
    for (int p = 0; p < 18; ++p) {
        if (s.set.pupilTable[p].inUse == 0) {
            s.set.pupilTable[p] = test::ProgramFolder::pupil("Kept", std::to_string(p), 2);
            savePupilEntry(s, p);
        }
    }
    const auto before = test::ProgramFolder::read(s.set.pupilTablePath);
    ImportTable table = readText(s.settings.headings, "A,One\r\nB,Two\r\nC,Three\r\nD,Four\r\n");
    ui.messages.clear();
    // storeImportedPupils also shows one message with the counts. Four lines and two free slots
    // leave two lines not stored.
    const ImportStoreResult result = storeImportedPupils(s, table);
    EXPECT_EQ(result.stored, 2);
    EXPECT_EQ(result.notStored, 2);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text.rfind("Pupils stored: 2. Lines not stored: 2,", 0), 0u) << ui.messages[0].text;
    loadPupilTable(s);
    EXPECT_EQ(s.set.pupilTable[18].surname.trimmed(), "One");
    EXPECT_EQ(s.set.pupilTable[19].surname.trimmed(), "Two");
    const auto after = test::ProgramFolder::read(s.set.pupilTablePath);
    // The first 18 slots keep their bytes, so the two new pupils went only into free slots.
    EXPECT_TRUE(std::equal(before.begin(), before.begin() + 18 * kPupilRecordLength, after.begin()));
}

TEST_F(Import, AWriteFailingAnywhereLeavesNoPupilWithoutItsRecord) {
    // Whichever write fails, the import stops with a message naming the file,
    // and every pupil it did store has its own cleared record beside it.
    const ImportTable table = readText(s.settings.headings, "A,One\r\nB,Two\r\nC,Three\r\n");
    // Counts the writes that a full import of three pupils makes, so that each write can be made
    // to fail in turn.
    const int writes = test::writesMadeBy([&] { storeImportTable(s, table); });
    ASSERT_GT(writes, 0);
    for (int failing = 1; failing <= writes; ++failing) {
        // Each round starts from a freshly written set.
        openSet();
        std::string said;
        const bool failed = test::failingWrite(failing, [&] {
            try {
                storeImportTable(s, table);
                ADD_FAILURE() << "write " << failing << " failed, yet the import went on";
            } catch (const FatalError& e) {
                said = e.what();
            } catch (const ChangeRefused&) {  // the backup before it failed: nothing written
            }
        });
        EXPECT_TRUE(failed) << "write " << failing << " of " << writes << " never came";
        if (!said.empty()) {
            EXPECT_NE(said.find("when trying to save file"), std::string::npos) << said;
        }
        loadPupilTable(s);
        // Slots 1, 4 and 5 are the three the import fills. Any of them marked in use must have
        // notes of spaces, the sign of a cleared record.
        for (const int slot : {1, 4, 5}) {
            if (s.set.pupilTable[slot].inUse == 0) continue;
            EXPECT_EQ(readRecord(s.set.reportStorePath, slot).notes(0), std::string(PupilReports::kNotesWidth, ' '))
                << "write " << failing << ", slot " << slot;
        }
    }
}

TEST_F(Import, NothingReadStoresNothing) {
    ImportTable table;
    // An empty table returns at once, with nothing stored and no message.
    EXPECT_EQ(storeImportedPupils(s, table).stored, 0);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(Import, UnreadableFileIsReportedAndTheTableKept) {
    ImportTable table = readText(s.settings.headings, "A,One\r\n");
    ui.fileNames.push_back(folder.root + "/no such file.csv");
    // The queued name points at no file. Reading fails with a message, and the table keeps the
    // record it already held.
    EXPECT_FALSE(chooseAndReadImportFile(s, table));
    EXPECT_EQ(table.importLast(), 0);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].text.find(" while reading file: '" + folder.root + "/no such file.csv'"),
              std::string::npos);
    EXPECT_FALSE(chooseAndReadImportFile(s, table));  // cancelled
    EXPECT_EQ(table.importLast(), 0);
}

}  // namespace
}  // namespace tallowby
