// The lock file of a set: one holder at a time, how a found lock stands, and
// lock files that are damaged or half-written never free a set by mistake.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "store/program_folder.h"
#include "store/safety/set_lock.h"

namespace tallowby {
namespace {

constexpr std::time_t kNow = 1'700'000'000;
constexpr std::time_t kDay = 24 * 60 * 60;

LockOwner owner(const std::string& computer, long pid, std::time_t since, const std::string& token) {
    return {computer, "teacher", pid, since, token};
}

// A process id that surely runs no program any more.
long finishedProcess() {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

struct SetLockTest : ::testing::Test {
    test::ProgramFolder folder;
    LockOwner me = thisProcess(kNow);
};

TEST_F(SetLockTest, OneHolderAtATimeAndReleasedWhenLetGo) {
    auto first = SetLock::take(folder.data(), me);
    ASSERT_TRUE(first.lock);
    const LockOwner other = thisProcess(kNow + 5);  // a second session of this process
    const auto second = SetLock::take(folder.data(), other);
    EXPECT_FALSE(second.lock);
    ASSERT_TRUE(second.holder);
    EXPECT_EQ(second.holder->computer, me.computer);
    EXPECT_EQ(second.holder->user, me.user);
    EXPECT_EQ(second.holder->since, kNow);
    EXPECT_EQ(judgeLock(*second.holder, other, kNow + 5), LockStanding::Live);

    first.lock.reset();
    EXPECT_FALSE(readLock(folder.data()));
    EXPECT_TRUE(SetLock::take(folder.data(), other).lock);
}

// A program that ends while it holds a lock (its window still open at exit)
// leaves no lock behind and ends normally.
TEST_F(SetLockTest, AProgramEndingWithTheLockHeldReleasesIt) {
    const pid_t child = fork();
    if (child == 0) {
        const auto* kept = new SetLock::Attempt(SetLock::take(folder.data(), thisProcess(kNow)));
        std::exit(kept->lock && readLock(folder.data()) ? 0 : 3);
    }
    ASSERT_GT(child, 0);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_FALSE(readLock(folder.data()));
}

TEST_F(SetLockTest, LettingGoLeavesAnotherHoldersLockAlone) {
    auto mine = SetLock::take(folder.data(), me);
    ASSERT_TRUE(mine.lock);
    // Someone broke this lock and took the set meanwhile.
    const LockOwner breaker = owner("OFFICE-PC", 4242, kNow + 60, "breaker");
    auto taken = SetLock::takeOver(folder.data(), me, breaker);
    ASSERT_TRUE(taken.lock);
    mine.lock.reset();
    ASSERT_TRUE(readLock(folder.data()));
    EXPECT_EQ(readLock(folder.data())->token, "breaker");
    // A break aimed at a holder that has changed breaks nothing.
    EXPECT_FALSE(SetLock::takeOver(folder.data(), me, thisProcess(kNow)).lock);
    EXPECT_EQ(readLock(folder.data())->token, "breaker");
}

TEST_F(SetLockTest, HowAFoundLockStands) {
    struct Case {
        const char* what;
        LockOwner holder;
        LockStanding standing;
    };
    const std::vector<Case> cases = {
        {"a running program on this computer", owner(me.computer, getppid(), kNow - 10 * kDay, "t"), LockStanding::Live},
        {"a stopped program on this computer", owner(me.computer, finishedProcess(), kNow - 60, "t"),
         LockStanding::Abandoned},
        {"an earlier program that had this process's number", owner(me.computer, me.pid, kNow - 60, "gone"),
         LockStanding::Abandoned},
        {"another computer, an hour ago", owner("OFFICE-PC", 1, kNow - 3600, "t"), LockStanding::Live},
        {"another computer, two days ago", owner("OFFICE-PC", 1, kNow - 2 * kDay, "t"), LockStanding::Old},
        {"another computer whose clock runs ahead", owner("OFFICE-PC", 1, kNow + kDay, "t"), LockStanding::Live},
        {"a lock that names nobody, recent", owner("", 0, kNow - 60, ""), LockStanding::Live},
        {"a lock that names nobody, old", owner("", 0, kNow - 3 * kDay, ""), LockStanding::Old},
    };
    for (const Case& c : cases) EXPECT_EQ(judgeLock(c.holder, me, kNow), c.standing) << c.what;
}

TEST_F(SetLockTest, DamagedLockFilesNameAnUnknownHolder) {
    const std::vector<std::string> texts = {
        "",
        "Tallowby lock\ncomputer=PC",  // being written this moment
        "Tallowby lock\ncomputer=PC\nuser=a\npid=12x\nsince=5\ntoken=t\n",
        "Tallowby lock\ncomputer=PC\nuser=a\npid=99999999999999999999\nsince=5\ntoken=t\n",
        std::string("\x00\xff\x01garbage", 10),
        std::string(100000, 'x'),
    };
    for (const std::string& text : texts) {
        test::ProgramFolder::write(lockPath(folder.data()), std::vector<uint8_t>(text.begin(), text.end()));
        // An hour old: not one being written this moment, which a taker waits for.
        std::filesystem::last_write_time(lockPath(folder.data()),
                                         std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
        const auto holder = readLock(folder.data());
        ASSERT_TRUE(holder) << text.substr(0, 40);
        EXPECT_EQ(holder->computer, "");
        EXPECT_GT(holder->since, 0);  // the file's own time
        EXPECT_FALSE(SetLock::take(folder.data(), me).lock);
    }
    // Control characters never reach the user's message.
    const std::string text = "Tallowby lock\ncomputer=P\x1b[2JC\nuser=a\tb\npid=12\nsince=5\ntoken=t\n";
    test::ProgramFolder::write(lockPath(folder.data()), std::vector<uint8_t>(text.begin(), text.end()));
    EXPECT_EQ(readLock(folder.data())->computer, "P[2JC");
    EXPECT_EQ(readLock(folder.data())->user, "ab");
}

}  // namespace
}  // namespace tallowby
