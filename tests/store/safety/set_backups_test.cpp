// Backups of a set: names that sort, the retention rule, what a backup
// records, that a failed backup leaves the set and the backups as they were,
// and the file check a backup passes before it may be restored.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "store/file_io.h"
#include "store/program_folder.h"
#include "store/safety/backup_archive.h"
#include "store/safety/set_backups.h"
#include "support/write_faults.h"

namespace tallowby {
namespace {

namespace fs = std::filesystem;
constexpr std::time_t kHour = 60 * 60, kDay = 24 * kHour, kWeek = 7 * kDay;

std::time_t localTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    t.tm_isdst = -1;
    return std::mktime(&t);
}

TEST(BackupNames, SortByTimeAndReadBack) {
    const std::time_t t = localTime(2024, 10, 16, 9, 30, 12);
    EXPECT_EQ(backupName(t), "2024-10-16_09-30-12");
    EXPECT_EQ(backupTime("2024-10-16_09-30-12"), t);
    EXPECT_EQ(backupTime("2024-10-16_09-30-12_2"), t);  // a second backup within the same second
    EXPECT_LT(backupName(t), backupName(t + 1));
    EXPECT_LT(backupName(localTime(2024, 9, 30, 23, 59, 59)), backupName(localTime(2024, 10, 1, 0, 0, 0)));
    for (const char* name : {"", "2024-10-16", "2024-10-16 09-30-12", "2024-13-16_09-30-12", "2024-10-16_09-30-12_",
                             "2024-10-16_09-30-12_x", "../../etc/passwd", "2024-1O-16_09-30-12"})
        EXPECT_FALSE(backupTime(name)) << name;
}

TEST(BackupRetention, KeepsTheLastTwentyAndTheNewestOfEachOfTwelveWeeks) {
    const std::time_t now = localTime(2024, 10, 16, 12, 0, 0);  // a Wednesday
    const auto removed = [&](const std::vector<std::time_t>& times) { return backupsToRemove(times, now); };

    std::vector<std::time_t> hourly;  // 25 backups in the last day: one week, its newest among the 20
    for (int k = 0; k < 25; ++k) hourly.push_back(now - k * kHour);
    EXPECT_EQ(removed(hourly), (std::vector<std::size_t>{20, 21, 22, 23, 24}));

    // One a day for 200 days: the newest 20 (16 October back to 27 September,
    // which covers four weeks), then the newest of each of the other eight of
    // twelve weeks: their Sundays, 22 September back to 4 August.
    std::vector<std::time_t> daily;
    for (int k = 0; k < 200; ++k) daily.push_back(localTime(2024, 10, 16 - k, 9, 30, 0));
    const auto gone = removed(daily);
    EXPECT_EQ(gone.size(), 200u - 28);
    std::vector<std::string> keptOlder;
    for (std::size_t k = 20; k < daily.size(); ++k)
        if (std::find(gone.begin(), gone.end(), k) == gone.end()) keptOlder.push_back(backupName(daily[k]).substr(0, 10));
    EXPECT_EQ(keptOlder, (std::vector<std::string>{"2024-09-22", "2024-09-15", "2024-09-08", "2024-09-01",
                                                   "2024-08-25", "2024-08-18", "2024-08-11", "2024-08-04"}));

    // Few backups, or ones from a clock set ahead: all kept.
    EXPECT_TRUE(removed({now - 30 * kWeek, now - 13 * kWeek, now + kDay}).empty());
}

// A clock once set ahead left backups dated after now: they stay, and the
// twenty places still go to the newest of the others.
TEST(BackupRetention, FutureDatedBackupsTakeNoPlaceAmongTheTwenty) {
    const std::time_t now = localTime(2024, 10, 16, 12, 0, 0);
    std::vector<std::time_t> times;
    for (int k = 1; k <= 25; ++k) times.push_back(now + k * kHour);  // 0..24: ahead of the clock
    for (int k = 0; k < 25; ++k) times.push_back(now - k * kHour);   // 25..49: the last day
    EXPECT_EQ(backupsToRemove(times, now), (std::vector<std::size_t>{45, 46, 47, 48, 49}));
}

struct SetBackupsTest : ::testing::Test {
    test::ProgramFolder folder;
    SetFiles files;
    std::time_t now = localTime(2024, 10, 16, 9, 30, 12);

    void SetUp() override {
        folder.writeSharedFiles();
        folder.writeSet(40, 10, {{3, test::ProgramFolder::pupil("Amy", "Adams", 2)},
                                 {7, test::ProgramFolder::pupil("Tom", "Brown", 2)},
                                 {9, test::ProgramFolder::pupil("Zoe", "Young", 5)}});
        files = {folder.data(),          folder.path("senchild"), folder.path("senpname"),
                 folder.path("sentname"), folder.path("headname"), folder.path("testname")};
    }
    void TearDown() override { FaultInjection::reset(); }
    std::vector<uint8_t> bytes(const std::string& name) { return test::ProgramFolder::read(folder.path(name)); }
};

TEST_F(SetBackupsTest, RecordsTheSetAndSkipsAnUnchangedOne) {
    const std::string name = makeBackup(files, now, true);
    EXPECT_EQ(name, "2024-10-16_09-30-12");
    auto list = listBackups(folder.data());
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].name, name);
    EXPECT_EQ(list[0].time, now);
    EXPECT_EQ(list[0].pupils, 3);
    EXPECT_EQ(list[0].classes, 10);  // named in this set: all ten
    EXPECT_TRUE(fs::exists(folder.data() + "/backups/2024-10-16_09-30-12.tar.zst"));

    EXPECT_EQ(makeBackup(files, now + 60, true), "");  // the same bytes: nothing new
    EXPECT_EQ(makeBackup(files, now, false), "2024-10-16_09-30-12_2");  // asked for: a second in the same second
    folder.writeSet(40, 10);
    EXPECT_EQ(makeBackup(files, now + 120, true), "2024-10-16_09-32-12");
    list = listBackups(folder.data());
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].name, "2024-10-16_09-32-12");  // newest first
    EXPECT_EQ(list[0].pupils, 0);

    const SetContents back = readBackupSet(list[2]);
    folder.writeSet(40, 10, {{3, test::ProgramFolder::pupil("Amy", "Adams", 2)},
                             {7, test::ProgramFolder::pupil("Tom", "Brown", 2)},
                             {9, test::ProgramFolder::pupil("Zoe", "Young", 5)}});
    EXPECT_TRUE(back.pupilTable == bytes("senpname"));
    EXPECT_TRUE(back.reportStore == bytes("senchild"));
    EXPECT_EQ(setContentsProblem(back), "");
}

TEST_F(SetBackupsTest, AChangeToAnyOneFileOfTheSetIsANewBackup) {
    ASSERT_NE(makeBackup(files, now, true), "");
    std::time_t later = now;
    for (const char* name : {"senchild", "senpname", "sentname", "headname", "testname"}) {
        SCOPED_TRACE(name);
        const std::vector<uint8_t> before = bytes(name);
        std::vector<uint8_t> changed = before;
        changed.back() ^= 1;  // the same size: only the checksum tells
        test::ProgramFolder::write(folder.path(name), changed);
        EXPECT_NE(makeBackup(files, later += 60, true), "");
        EXPECT_EQ(makeBackup(files, later += 60, true), "");  // and now the newest holds it
        test::ProgramFolder::write(folder.path(name), before);
        EXPECT_NE(makeBackup(files, later += 60, true), "");
    }
    fs::remove(folder.path("testname"));  // a file gone
    EXPECT_NE(makeBackup(files, later += 60, true), "");
}

TEST_F(SetBackupsTest, ASetWithoutFilesIsNotBackedUp) {
    for (const char* name : {"senchild", "senpname", "sentname"}) fs::remove(folder.path(name));
    EXPECT_EQ(makeBackup(files, now, false), "");
    EXPECT_FALSE(fs::exists(folder.data() + "/backups"));
}

TEST_F(SetBackupsTest, OldBackupsAreLetGoAsTheRuleSays) {
    // A backup a day from Wednesday 16 October to Thursday 14 November: as
    // they are let go day by day, the Sunday of each week before the newest
    // 20 days stays.
    for (int k = 0; k < 30; ++k) {
        folder.writeSet(40, 10, {{k, test::ProgramFolder::pupil("Pupil", std::to_string(k), 0)}});
        makeBackup(files, localTime(2024, 10, 16 + k, 9, 30, 12), true);
    }
    const auto list = listBackups(folder.data());
    ASSERT_EQ(list.size(), 21u);
    EXPECT_EQ(list.front().name, "2024-11-14_09-30-12");
    EXPECT_EQ(list[19].name, "2024-10-26_09-30-12");
    EXPECT_EQ(list[20].name, "2024-10-20_09-30-12");
}

TEST_F(SetBackupsTest, AFailedBackupLeavesTheSetAndTheBackupsAsTheyWere) {
    makeBackup(files, now, false);
    folder.writeSet(40, 10);
    std::string counted;  // a backup made to count its writes, then removed
    const int writes = test::stepsMadeBy([&] { counted = makeBackup(files, now + 60, true); });
    ASSERT_GT(writes, 0);
    ASSERT_TRUE(fs::remove(folder.data() + "/backups/" + counted + ".tar.zst")) << counted;
    const auto before = listBackups(folder.data());
    const auto store = bytes("senchild"), table = bytes("senpname"), classes = bytes("sentname");
    for (int n = 1; n <= writes; ++n) {
        EXPECT_TRUE(test::failingStep(n, [&] {
            EXPECT_THROW(makeBackup(files, now + 60, true), IoError) << "write " << n;
        })) << "write " << n << " of " << writes << " never came";
        EXPECT_EQ(listBackups(folder.data()).size(), before.size()) << "write " << n;
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.data() + "/backups"), fs::directory_iterator()), 1);
        EXPECT_TRUE(bytes("senchild") == store && bytes("senpname") == table && bytes("sentname") == classes);
    }
}

TEST_F(SetBackupsTest, OnlySoundSetsMayBeRestored) {
    SetContents sound{bytes("senchild"), bytes("senpname"), bytes("sentname")};
    EXPECT_EQ(setContentsProblem(sound), "");
    struct Case {
        const char* what;
        std::function<void(SetContents&)> damage;
        const char* problem;
    };
    const std::vector<Case> cases = {
        {"a report store of 30 slots", [](SetContents& c) { c.reportStore.resize(30 * 12200); },
         "Incorrect data - Pupils: 30 Classes: 10"},
        {"no class table", [](SetContents& c) { c.classTable.clear(); }, "Incorrect data - Pupils: 40 Classes: 0"},
        {"a short pupil table", [](SetContents& c) { c.pupilTable.resize(10 * 119); }, "holds 10 records"},
        {"a pupil in class 200", [](SetContents& c) { c.pupilTable[3 * 119 + 43] = 199; }, "pupil slot 3 names class 200"},
        {"a pupil table of another set", [](SetContents& c) { c.pupilTable.resize(60 * 119); }, "holds 60 records"},
        // The batch tool's check of the report store: a count beyond the stored places, a range beyond the list.
        {"a selection count of 5000",
         [](SetContents& c) {
             c.reportStore[2 * 12200 + 2] = 5000 & 0xff;
             c.reportStore[2 * 12200 + 3] = 5000 >> 8;
         },
         "report store slot 2 report 2 claims 5000 chosen comments"},
        {"a test range of 77", [](SetContents& c) { c.reportStore[5 * 12200 + 8000 + 40 * 6] = 77; },
         "report store slot 5 report 1 subject 1 test 1 names a range that does not exist"},
    };
    for (const Case& c : cases) {
        SetContents damaged = sound;
        c.damage(damaged);
        EXPECT_NE(setContentsProblem(damaged).find(c.problem), std::string::npos)
            << c.what << ": " << setContentsProblem(damaged);
    }
}

// Many backups within one second are named "_2", "_3", ...: they list by
// their number ("_9" before "_19"), and the twenty kept are the newest.
TEST_F(SetBackupsTest, BackupsWithinOneSecondSortByTheirNumber) {
    for (int k = 0; k < 21; ++k) makeBackup(files, now, false);
    std::vector<std::string> names;
    for (const BackupInfo& b : listBackups(folder.data())) names.push_back(b.name.substr(19));
    std::vector<std::string> expected;
    for (int n = 21; n >= 2; --n) expected.push_back("_" + std::to_string(n));
    EXPECT_EQ(names, expected);  // the first, without a number, is let go
}

// A newest backup whose head is whole but whose files are damaged is no
// backup to rely on: the next one is made all the same, and the list read
// in full calls the damaged one so.
TEST_F(SetBackupsTest, ADamagedNewestBackupDoesNotStopTheNext) {
    const std::string first = makeBackup(files, now, true);
    const std::string path = folder.data() + "/backups/" + first + ".tar.zst";
    std::vector<uint8_t> archive = test::ProgramFolder::read(path);
    archive[archive.size() - 30] ^= 0x55;
    test::ProgramFolder::write(path, archive);
    EXPECT_EQ(listBackups(folder.data())[0].pupils, 3);  // its head still reads

    const std::string second = makeBackup(files, now + 60, true);
    EXPECT_EQ(second, "2024-10-16_09-31-12");
    const auto list = listBackups(folder.data(), true);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_FALSE(list[0].damaged);
    EXPECT_TRUE(list[1].damaged);
    EXPECT_EQ(makeBackup(files, now + 120, true), "");  // the sound newest holds these bytes
}

// A backup of the first format (".tbk", made by the program before the
// change; the demonstration set of 40 slots) lists among the new ones and
// restores byte for byte: every file matches the size and checksum that
// program recorded for it.
TEST_F(SetBackupsTest, ABackupOfTheFirstFormatListsAndRestoresByteForByte) {
    fs::create_directories(folder.data() + "/backups");
    fs::copy_file(std::string(TALLOWBY_SOURCE_DIR) + "/tests/store/safety/fixtures/2024-10-16_09-30-12.tbk",
                  folder.data() + "/backups/2024-10-16_09-30-12.tbk");
    EXPECT_EQ(makeBackup(files, now, false), "2024-10-16_09-30-12_2");  // the name is the old backup's
    const auto list = listBackups(folder.data(), true);
    ASSERT_EQ(list.size(), 2u);
    const BackupInfo& old = list[1];
    EXPECT_EQ(old.name, "2024-10-16_09-30-12");
    EXPECT_EQ(old.pupils, 12);
    EXPECT_EQ(old.classes, 2);
    EXPECT_FALSE(old.damaged);
    EXPECT_EQ(findBackup(folder.data(), "2024-10-16_09-30-12")->path, old.path);

    const SetContents back = readBackupSet(old);
    EXPECT_EQ(setContentsProblem(back), "");
    replaceSet(files, back);
    const struct {
        const char* name;
        uint64_t size, checksum;
    } expected[] = {{"senchild", 488000, 0x489849189aa3892dull},
                    {"senpname", 4760, 0x918c9e4a6ad1e222ull},
                    {"sentname", 260, 0xfaad685a45d4a744ull}};
    for (const auto& file : expected) {
        const auto restored = bytes(file.name);
        EXPECT_EQ(restored.size(), file.size) << file.name;
        EXPECT_EQ(backup::checksum(restored), file.checksum) << file.name;
    }
    const auto classes = bytes("sentname");
    EXPECT_EQ(std::string(classes.begin(), classes.begin() + 18), "Oak Class (Year 3)");
}

}  // namespace
}  // namespace tallowby
