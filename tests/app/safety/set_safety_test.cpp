// The safety net as the window uses it: the lock of an open set, a second
// program that may only read, locks left behind, a backup before the first
// change and before every bulk change, a disc that fills up during a backup,
// and a restore that gives back every byte.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <future>
#include <thread>

#include "app/clipboard/clipboard.h"
#include "app/data_files.h"
#include "app/exchange/import_store.h"
#include "app/report_buffer.h"
#include "app/safety/restore_backup.h"
#include "app/safety/set_guard.h"
#include "app/safety/set_safety.h"
#include "app/startup/pupil_sets.h"
#include "app/startup/startup.h"
#include "app/window/main_lists.h"
#include "cli/set_fixture.h"
#include "store/file_io.h"
#include "store/safety/backup_archive.h"
#include "store/safety/set_backups.h"
#include "support/scripted_ui.h"
#include "support/write_faults.h"

namespace tallowby {
namespace {

namespace fs = std::filesystem;

// One started program with the window's safety net, answering from a script.
struct Session {
    test::ScriptedUi ui;
    std::unique_ptr<AppState> state = std::make_unique<AppState>();
    std::unique_ptr<SetSafety> safety = std::make_unique<SetSafety>(*state, SetSafety::Mode::Window);
    AppState& s = *state;

    explicit Session(const std::string& root, std::deque<bool> answers = {}) {
        ui.answers = std::move(answers);
        startUp(s, ui, root);
        safety->finishOpening();  // as the window does once it has painted
    }
    ~Session() { safety.reset(); }
};

struct SetSafetyTest : ::testing::Test {
    test::SetFixture set;
    void SetUp() override { test::fillStandardSet(set); }
    void TearDown() override { FaultInjection::reset(); }

    std::string data() const { return set.root + "/SENDATA"; }
    // The three files of the main set.
    std::string files() const {
        std::string bytes;
        for (const char* name : {"senchild", "senpname", "sentname"})
            bytes += name + test::SetFixture::readFile(data() + "/" + name);
        return bytes;
    }
    void writeLock(const LockOwner& holder) const {
        const std::string text = "Tallowby lock\ncomputer=" + holder.computer + "\nuser=" + holder.user +
                                 "\npid=" + std::to_string(holder.pid) + "\nsince=" + std::to_string(holder.since) +
                                 "\ntoken=" + holder.token + "\n";
        test::SetFixture::writeFile(lockPath(data()), text);
    }
    ImportTable oneLine(const AppState& s, const std::string& line) const {
        return readImportFile(s.settings.headings, std::span(reinterpret_cast<const uint8_t*>(line.data()), line.size()));
    }
};

TEST_F(SetSafetyTest, AnOpenSetIsLockedAndBackedUpOnce) {
    Session first(set.root);
    EXPECT_TRUE(first.s.dataLoaded);
    EXPECT_FALSE(first.safety->readOnly());
    const auto lock = readLock(data());
    ASSERT_TRUE(lock);
    EXPECT_EQ(lock->pid, static_cast<long>(getpid()));
    const auto backups = listBackups(data());
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(backups[0].pupils, 3);
    EXPECT_TRUE(first.ui.questions.empty());

    loadMainSet(first.s);  // opening it again neither asks nor backs it up again
    EXPECT_TRUE(first.ui.questions.empty());
    EXPECT_EQ(listBackups(data()).size(), 1u);
    shutDown(first.s);
    first.safety->setClosed();
    EXPECT_FALSE(readLock(data()));
}

TEST_F(SetSafetyTest, ASecondProgramIsToldWhoHasTheSetAndWritesNothingToIt) {
    Session first(set.root);
    const std::string before = files();
    Session second(set.root, {true});  // "Do you want to open them to read only?" Yes
    ASSERT_EQ(second.ui.questions.size(), 1u);
    const LockOwner me = thisProcess(0);
    EXPECT_NE(second.ui.questions[0].find("are open in Tallowby on the computer " + me.computer + " by the user " +
                                          me.user + " since "),
              std::string::npos)
        << second.ui.questions[0];
    EXPECT_NE(second.ui.questions[0].find("Do you want to open them to read only?"), std::string::npos);
    EXPECT_TRUE(second.s.dataLoaded);
    EXPECT_TRUE(second.safety->readOnly());

    // Choices on screen, another pupil, and exit: nothing reaches the files.
    second.s.session.selectionGrid[gridIndex(4, 2, 7)] = 3;
    second.s.session.reportBuffer.setNotes(0, "Typed in the second window");
    pupilChosen(second.s, 1);
    shutDown(second.s);
    EXPECT_EQ(files(), before);
    // A bulk change is refused before it starts.
    try {
        storeImportTable(second.s, oneLine(second.s, "\"Amy\",\"Lee\"\r\n"));
        ADD_FAILURE() << "an import into a set open to read only went ahead";
    } catch (const ChangeRefused& refused) {
        EXPECT_NE(std::string(refused.what()).find("read only"), std::string::npos) << refused.what();
    }
    EXPECT_EQ(files(), before);

    Session third(set.root, {false});  // No: not opened at all
    EXPECT_FALSE(third.s.dataLoaded);
    EXPECT_FALSE(third.ui.dataShown);
}

TEST_F(SetSafetyTest, LocksLeftBehind) {
    const LockOwner me = thisProcess(0);
    const std::time_t now = std::time(nullptr);
    const pid_t stopped = fork();
    if (stopped == 0) _exit(0);
    waitpid(stopped, nullptr, 0);

    // A program on this computer that no longer runs: taken over without a word.
    writeLock({me.computer, "someone", stopped, now - 60, "old", {}, {}});
    {
        Session session(set.root);
        EXPECT_TRUE(session.ui.questions.empty());
        EXPECT_FALSE(session.safety->readOnly());
        EXPECT_EQ(readLock(data())->pid, static_cast<long>(getpid()));
    }
    // Another computer, two days ago: the user may break it.
    writeLock({"OFFICE-PC", "jsmith", 4242, now - 2 * 24 * 3600, "old", {}, {}});
    {
        Session session(set.root, {true});
        ASSERT_EQ(session.ui.questions.size(), 1u);
        EXPECT_NE(session.ui.questions[0].find("on the computer OFFICE-PC by the user jsmith"), std::string::npos);
        EXPECT_NE(session.ui.questions[0].find("more than a day old"), std::string::npos);
        EXPECT_FALSE(session.safety->readOnly());
        EXPECT_EQ(readLock(data())->computer, me.computer);
    }
    // Another computer whose clock is days ahead: its age cannot be told, so the user may break it.
    writeLock({"OFFICE-PC", "jsmith", 4242, now + 3 * 24 * 3600, "ahead", {}, {}});
    {
        Session session(set.root, {true});
        ASSERT_EQ(session.ui.questions.size(), 1u);
        EXPECT_NE(session.ui.questions[0].find("dated later than this computer's clock"), std::string::npos)
            << session.ui.questions[0];
        EXPECT_FALSE(session.safety->readOnly());
        EXPECT_EQ(readLock(data())->computer, me.computer);
    }
    // Another computer, this morning: only reading, or not at all.
    writeLock({"OFFICE-PC", "jsmith", 4242, now - 3600, "recent", {}, {}});
    {
        Session session(set.root, {true});
        ASSERT_EQ(session.ui.questions.size(), 1u);
        EXPECT_EQ(session.ui.questions[0].find("more than a day old"), std::string::npos);
        EXPECT_TRUE(session.safety->readOnly());
    }
    EXPECT_EQ(readLock(data())->token, "recent");  // left as it was
}

TEST_F(SetSafetyTest, EveryBulkChangeIsBackedUpFirst) {
    Session session(set.root);
    AppState& s = session.s;
    s.set.classTable[2].className.set("Year 6");
    saveClassEntry(s, 2);
    storeImportTable(s, oneLine(s, "\"Amy\",\"Lee\"\r\n"));
    ASSERT_EQ(listBackups(data()).size(), 2u);
    EXPECT_EQ(listBackups(data())[0].pupils, 3);  // as it was just before the import, with the class renamed
    EXPECT_EQ(listBackups(data())[0].classes, 3);

    copyToClipboard(s, {0}, true);  // Amy, imported into slot 0
    EXPECT_EQ(listBackups(data())[0].pupils, 4);
    session.ui.answers.push_back(true);
    EXPECT_EQ(pastePupils(s), 1);
    EXPECT_EQ(listBackups(data())[0].pupils, 3);
    EXPECT_EQ(listBackups(data()).size(), 4u);
}

TEST_F(SetSafetyTest, SetupOverAFilledMainSetThenRestoringTheNewestBackupGivesBackEveryByte) {
    const std::string filled = files();
    Session session(set.root, {true});  // the overwrite question of setup
    setUpPupilFiles(session.s, false, 0, 0);
    ASSERT_NE(files(), filled);
    EXPECT_EQ(session.s.set.maxPupilIndex, 19);
    EXPECT_TRUE(session.ui.questions[0].starts_with("Tallowby will overwrite"));

    const auto backups = backupsOfOpenSet(session.s);
    ASSERT_FALSE(backups.empty());
    const std::string emptySet = files();
    session.ui.answers.push_back(true);
    ASSERT_TRUE(restoreBackup(session.s, backups[0]));
    EXPECT_TRUE(session.ui.questions.back().starts_with("Tallowby will replace the pupil files with the backup of "));
    EXPECT_TRUE(files() == filled);
    EXPECT_TRUE(session.s.dataLoaded);
    EXPECT_EQ(session.s.session.lists.pupilEntries.size(), 2u);  // class 1 on screen again

    // And the set as it was before the restore can be had back the same way.
    session.ui.answers.push_back(true);
    ASSERT_TRUE(restoreBackup(session.s, backupsOfOpenSet(session.s)[0]));
    EXPECT_TRUE(files() == emptySet);
}

// Cut, then restore the backup from before the cut: the pupil is back, the
// restore says so, and the clipboard that would paste a second copy is
// emptied with a word. A pupil changed since that backup stays on the
// clipboard, and Paste asks before making a second copy; either way one
// copy of the pupil stands in the set.
void cutThenRestoreThenPaste(const std::string& root, bool changedSinceTheBackup) {
    Session session(root);
    AppState& s = session.s;
    if (changedSinceTheBackup) {
        s.set.pupilTable[3].senStage = 4;
        savePupilEntry(s, 3);
    }
    const auto inUse = [&] {
        int pupils = 0;
        for (const PupilEntry& p : s.set.pupilTable) pupils += p.inUse != 0;
        return pupils;
    };
    const int before = inUse();
    copyToClipboard(s, {3}, true);  // Jane Smith
    ASSERT_EQ(inUse(), before - 1);
    const std::vector<BackupInfo> backups = backupsOfOpenSet(s);
    // Newest first: the one made just before the cut, ..., the one made as the set was opened.
    ASSERT_GE(backups.size(), changedSinceTheBackup ? 2u : 1u);
    const BackupInfo& restored = changedSinceTheBackup ? backups.back() : backups.front();
    session.ui.answers.push_back(true);
    ASSERT_TRUE(restoreBackup(s, restored));
    EXPECT_EQ(inUse(), before);
    const std::string said = session.ui.messages.back().text;
    EXPECT_TRUE(said.starts_with("The pupil files have been restored from the backup of " +
                                 shownDateTime(restored.time) + ": "))
        << said;
    EXPECT_EQ(said.find(kCutPupilsBackWords) != std::string::npos, !changedSinceTheBackup) << said;
    EXPECT_EQ(s.clipboardPupils, changedSinceTheBackup ? 1 : 0);
    EXPECT_EQ(session.ui.pasteEnabled, changedSinceTheBackup);

    const std::size_t asked = session.ui.questions.size();
    session.ui.answers = {true};  // "Paste pupil names ...?" Yes; a second question gets No
    EXPECT_EQ(pastePupils(s), 0);
    EXPECT_EQ(inUse(), before);
    if (changedSinceTheBackup) {
        ASSERT_EQ(session.ui.questions.size(), asked + 2);
        EXPECT_TRUE(session.ui.questions.back().starts_with("Jane Smith, born ")) << session.ui.questions.back();
        EXPECT_NE(session.ui.questions.back().find("is already in these pupil files"), std::string::npos);
    }
}

TEST_F(SetSafetyTest, RestoringCutPupilsBackEmptiesTheClipboardWithAWord) { cutThenRestoreThenPaste(set.root, false); }

TEST_F(SetSafetyTest, CutPupilsChangedSinceTheRestoredBackupStayButPasteAsks) { cutThenRestoreThenPaste(set.root, true); }

// The window's backup of a set as opened is written on a background task:
// start-up does not wait for it, the first change does, and so does leaving.
TEST_F(SetSafetyTest, TheBackupOfASetAsOpenedIsMadeAsideAndWaitedForBeforeAChangeOrLeaving) {
    const std::string opened = files();
    for (const bool leaving : {true, false}) {
        SCOPED_TRACE(leaving ? "leaving" : "a change");
        fs::remove_all(data() + "/backups");
        test::ScriptedUi ui;
        AppState s;
        std::promise<void> release;
        std::atomic<bool> done = false;
        SetSafety safety(s, SetSafety::Mode::Window);
        safety.whenOpeningBackupDone([&, go = release.get_future().share()] {
            go.wait_for(std::chrono::seconds(10));  // the task ends only once released
            done = true;
        });
        startUp(s, ui, set.root);
        EXPECT_FALSE(done);
        std::thread releasing([&release] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            release.set_value();
        });
        if (leaving) {
            shutDown(s);
            safety.setClosed();
        } else {
            storeImportTable(s, oneLine(s, "\"Amy\",\"Lee\"\r\n"));  // a change waits for it
        }
        EXPECT_TRUE(done);
        releasing.join();
        const auto backups = listBackups(data());
        ASSERT_FALSE(backups.empty());
        const SetContents held = readBackupSet(backups.back());  // the oldest: the set as opened
        const auto text = [](const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); };
        EXPECT_TRUE("senchild" + text(held.reportStore) + "senpname" + text(held.pupilTable) + "sentname" +
                        text(held.classTable) ==
                    opened);
        EXPECT_TRUE(ui.messages.empty());
    }
}

TEST_F(SetSafetyTest, ADiscThatFillsUpDuringABackupLeavesTheSetUntouchedAndSaysSo) {
    const std::string before = files();
    // Full on opening: the set is opened to read only.
    FaultInjection::failNthWrite(1);
    {
        Session session(set.root);
        FaultInjection::reset();
        ASSERT_FALSE(session.ui.messages.empty());
        EXPECT_NE(session.ui.messages.back().text.find("could not save a backup of the pupil files in " + data() +
                                                       " (Input/output error). The pupil files have been opened to "
                                                       "read only"),
                  std::string::npos)
            << session.ui.messages.back().text;
        EXPECT_TRUE(session.safety->readOnly());
        pupilChosen(session.s, 1);
        shutDown(session.s);
    }
    EXPECT_EQ(files(), before);
    EXPECT_TRUE(listBackups(data()).empty());

    // Full at the backup before a setup: refused, at each write the backup makes.
    int backupWrites = 0;
    {
        Session session(set.root);
        std::string counted;  // a backup of the open set made to count its writes, then removed
        backupWrites =
            test::stepsMadeBy([&] { counted = makeBackup(openSetFiles(session.s), std::time(nullptr), false); });
        ASSERT_TRUE(fs::remove(data() + "/backups/" + counted + ".tar.zst")) << counted;
    }
    ASSERT_GT(backupWrites, 0);
    for (int n = 1; n <= backupWrites; ++n) {
        Session session(set.root, {true});
        session.s.set.classTable[2].className.set("Year 6");  // a change since the set was opened
        saveClassEntry(session.s, 2);
        savePupilReports(session.s, session.s.session.currentPupil, true);  // so that the backup makes setup's first writes
        const std::string changed = files();
        const std::size_t backups = listBackups(data()).size();
        const bool failed = test::failingStep(n, [&] {
            try {
                setUpPupilFiles(session.s, false, 0, 0);
                ADD_FAILURE() << "write " << n << ": setup went ahead without its backup";
            } catch (const ChangeRefused& refused) {
                EXPECT_NE(std::string(refused.what()).find("could not save a backup"), std::string::npos);
                EXPECT_NE(std::string(refused.what()).find("Nothing has been changed."), std::string::npos);
            }
        });
        EXPECT_TRUE(failed) << "write " << n << " of " << backupWrites << " never came";
        EXPECT_EQ(files(), changed) << "write " << n;
        EXPECT_EQ(listBackups(data()).size(), backups) << "write " << n;
        session.s.set.classTable[2].className.set("");
        saveClassEntry(session.s, 2);
    }
}

TEST_F(SetSafetyTest, RestoreShowsTheBackupsAndRestoresOnlyTheOneChosen) {
    {
        test::ScriptedUi ui;  // no safety net: no backups yet
        auto s = std::make_unique<AppState>();
        startUp(*s, ui, set.root);
        bool shown = false;
        EXPECT_FALSE(restoreChosenBackup(*s, [&](RestoreForm&) { shown = true; }));
        EXPECT_FALSE(shown);
        ASSERT_FALSE(ui.messages.empty());
        EXPECT_EQ(ui.messages.back().text, kNoBackupsYet);
    }
    Session session(set.root);  // backed up on opening
    std::vector<std::string> shown;
    EXPECT_FALSE(restoreChosenBackup(session.s, [&](RestoreForm& form) { shown = form.lines; }));  // Cancel
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], backupLine(backupsOfOpenSet(session.s)[0]));
    EXPECT_TRUE(session.ui.questions.empty());

    const std::string before = files();
    session.ui.answers.push_back(true);
    EXPECT_TRUE(restoreChosenBackup(session.s, [](RestoreForm& form) { form.chosen = 0; }));
    ASSERT_EQ(session.ui.questions.size(), 1u);
    EXPECT_TRUE(session.ui.questions[0].starts_with("Tallowby will replace the pupil files with the backup of "));
    EXPECT_EQ(files(), before);
}

TEST_F(SetSafetyTest, ADamagedBackupIsNotRestored) {
    Session session(set.root);
    const auto backups = backupsOfOpenSet(session.s);
    ASSERT_EQ(backups.size(), 1u);
    std::string archive = test::SetFixture::readFile(backups[0].path);
    archive.resize(archive.size() - 10);
    test::SetFixture::writeFile(backups[0].path, archive);
    const std::string before = files();
    session.ui.answers.push_back(true);
    EXPECT_FALSE(restoreBackup(session.s, backups[0]));
    EXPECT_NE(session.ui.messages.back().text.find("cannot be restored: Damaged backup"), std::string::npos)
        << session.ui.messages.back().text;
    EXPECT_EQ(files(), before);
    EXPECT_TRUE(session.s.dataLoaded);
}

}  // namespace
}  // namespace tallowby
