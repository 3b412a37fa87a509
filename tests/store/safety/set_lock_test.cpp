// The lock file of a set: one holder at a time, how a found lock stands, and
// lock files that are damaged or half-written never free a set by mistake.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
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
    return {computer, "teacher", pid, since, token, {}, FileLockState::Unknown};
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
    // Someone broke this lock and took the set meanwhile (from a computer
    // that cannot see the advisory lock, over a network disc).
    const LockOwner breaker = owner("OFFICE-PC", 4242, kNow + 60, "breaker");
    std::filesystem::remove(lockPath(folder.data()));
    auto taken = SetLock::take(folder.data(), breaker);
    ASSERT_TRUE(taken.lock);
    mine.lock.reset();
    ASSERT_TRUE(readLock(folder.data()));
    EXPECT_EQ(readLock(folder.data())->token, "breaker");
    // A break aimed at a holder that has changed breaks nothing.
    EXPECT_FALSE(SetLock::takeOver(folder.data(), me, thisProcess(kNow)).lock);
    EXPECT_EQ(readLock(folder.data())->token, "breaker");
}

TEST_F(SetLockTest, HowAFoundLockStands) {
    const auto held = FileLockState::Held, free = FileLockState::Free, unknown = FileLockState::Unknown;
    // A lock as this version writes it (with the machine), found with its advisory lock so.
    const auto current = [&](const std::string& computer, const std::string& machine, long pid, std::time_t since,
                             FileLockState fileLock) {
        LockOwner o = owner(computer, pid, since, "t");
        o.machine = machine;
        o.fileLock = fileLock;
        return o;
    };
    struct Case {
        const char* what;
        LockOwner holder;
        LockStanding standing;
    };
    const std::vector<Case> cases = {
        {"this machine, its advisory lock kept", current(me.computer, me.machine, finishedProcess(), kNow - 10 * kDay, held),
         LockStanding::Live},
        {"this machine, its advisory lock free, though its number runs here (another namespace's number)",
         current(me.computer, me.machine, getppid(), kNow - 60, free), LockStanding::Abandoned},
        {"this machine, a disc without advisory locks, its process seen running",
         current(me.computer, me.machine, getppid(), kNow - 10 * kDay, unknown), LockStanding::Live},
        {"this machine, a disc without advisory locks, its process not seen",
         current(me.computer, me.machine, finishedProcess(), kNow - 60, unknown), LockStanding::Live},
        {"this machine, a disc without advisory locks, a day old",
         current(me.computer, me.machine, finishedProcess(), kNow - 2 * kDay, unknown), LockStanding::Old},
        {"a second PC made from one image: same host name, another machine",
         current(me.computer, "0123456789abcdef0123456789abcdef", finishedProcess(), kNow - 60, free),
         LockStanding::Live},
        {"another computer, an hour ago", current("OFFICE-PC", "feed", 1, kNow - 3600, free), LockStanding::Live},
        {"another computer, two days ago", current("OFFICE-PC", "feed", 1, kNow - 2 * kDay, free), LockStanding::Old},
        {"another computer, two days ago, its advisory lock kept over the network",
         current("OFFICE-PC", "feed", 1, kNow - 2 * kDay, held), LockStanding::Live},
        {"another computer whose clock runs a minute ahead", current("OFFICE-PC", "feed", 1, kNow + 60, free),
         LockStanding::Live},
        {"another computer dated a day ahead", current("OFFICE-PC", "feed", 1, kNow + kDay, free),
         LockStanding::Future},
        // Locks written by an earlier version, which kept no advisory lock.
        {"earlier version, a running program on this computer", owner(me.computer, getppid(), kNow - 10 * kDay, "t"),
         LockStanding::Live},
        {"earlier version, a stopped program on this computer", owner(me.computer, finishedProcess(), kNow - 60, "t"),
         LockStanding::Abandoned},
        {"earlier version, an earlier program that had this process's number",
         owner(me.computer, me.pid, kNow - 60, "gone"), LockStanding::Abandoned},
        {"earlier version, another computer, two days ago", owner("OFFICE-PC", 1, kNow - 2 * kDay, "t"),
         LockStanding::Old},
        {"a lock that names nobody, recent", owner("", 0, kNow - 60, ""), LockStanding::Live},
        {"a lock that names nobody, old", owner("", 0, kNow - 3 * kDay, ""), LockStanding::Old},
        {"a lock that names nobody, old, its advisory lock kept", current("", "", 0, kNow - 3 * kDay, held),
         LockStanding::Live},
    };
    for (const Case& c : cases) EXPECT_EQ(judgeLock(c.holder, me, kNow), c.standing) << c.what;
}

// A program in another process that keeps the set: what the others find.
struct Holder {
    pid_t pid = -1;
    int release = -1;  // closing it ends the holder normally

    Holder(const std::string& folder, bool onSignals) {
        int ready[2], done[2];
        if (pipe(ready) != 0 || pipe(done) != 0) return;
        pid = fork();
        if (pid == 0) {
            close(ready[0]);
            close(done[1]);  // so that the parent's closing it is seen here
            if (onSignals) releaseLocksOnTerminationSignals();
            const auto* kept = new SetLock::Attempt(SetLock::take(folder, thisProcess(std::time(nullptr))));
            const char word = kept->lock ? 'y' : 'n';
            (void)!write(ready[1], &word, 1);
            char c;
            (void)!read(done[0], &c, 1);
            std::exit(0);
        }
        close(ready[1]);
        close(done[0]);
        release = done[1];
        char word = 'n';
        (void)!read(ready[0], &word, 1);
        close(ready[0]);
        if (word != 'y') pid = -1;
    }
    // How the holder ended.
    int end(int signal) {
        if (signal) kill(pid, signal);
        close(release);
        int status = 0;
        waitpid(pid, &status, 0);
        return status;
    }
};

TEST_F(SetLockTest, AHolderInAnotherProcessKeepsTheSetUntilItEndsHoweverItEnds) {
    Holder holder(folder.data(), false);
    ASSERT_GT(holder.pid, 0);
    const auto refused = SetLock::take(folder.data(), me);
    EXPECT_FALSE(refused.lock);
    ASSERT_TRUE(refused.holder);
    EXPECT_EQ(refused.holder->fileLock, FileLockState::Held);
    EXPECT_EQ(refused.holder->machine, me.machine);
    EXPECT_EQ(judgeLock(*refused.holder, me, std::time(nullptr)), LockStanding::Live);
    // Even on the user's word, a holder that runs keeps its lock.
    EXPECT_FALSE(SetLock::takeOver(folder.data(), *refused.holder, me).lock);
    ASSERT_TRUE(readLock(folder.data()));
    EXPECT_EQ(readLock(folder.data())->token, refused.holder->token);

    // Killed outright, it leaves its file, but provably nobody behind it.
    const int status = holder.end(SIGKILL);
    EXPECT_TRUE(WIFSIGNALED(status));
    const auto left = readLock(folder.data());
    ASSERT_TRUE(left);
    EXPECT_EQ(left->fileLock, FileLockState::Free);
    EXPECT_EQ(judgeLock(*left, me, std::time(nullptr)), LockStanding::Abandoned);
    const auto taken = SetLock::takeOver(folder.data(), *left, me);
    ASSERT_TRUE(taken.lock);
    EXPECT_EQ(readLock(folder.data())->token, me.token);
}

TEST_F(SetLockTest, EndedBySigtermOrSigintAProgramLetsGoOfItsLock) {
    for (const int signal : {SIGTERM, SIGINT}) {
        // A program started in the background by a shell ignores SIGINT, and
        // is left to: then the holder would not end.
        struct sigaction now {};
        if (sigaction(signal, nullptr, &now) == 0 && now.sa_handler == SIG_IGN) {
            GTEST_SKIP() << "signal " << signal << " is ignored here";
        }
        Holder holder(folder.data(), true);
        ASSERT_GT(holder.pid, 0);
        ASSERT_TRUE(readLock(folder.data()));
        const int status = holder.end(signal);
        ASSERT_TRUE(WIFSIGNALED(status)) << signal;
        EXPECT_EQ(WTERMSIG(status), signal);  // and ends as the signal asks
        EXPECT_FALSE(readLock(folder.data())) << signal;
    }
}

// A lock file as this version writes it: readable, with the machine, and for
// owner and group only.
TEST_F(SetLockTest, TheLockFileSaysWhoHoldsItAndOnlyToItsOwnerAndGroup) {
    const mode_t before = umask(0);
    auto held = SetLock::take(folder.data(), me);
    umask(before);
    ASSERT_TRUE(held.lock);
    const auto bytes = test::ProgramFolder::read(lockPath(folder.data()));
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_TRUE(text.starts_with("Tallowby lock\ncomputer=" + me.computer + "\nmachine=" + me.machine + "\n")) << text;
    EXPECT_NE(me.machine, "");
    struct stat st;
    ASSERT_EQ(stat(lockPath(folder.data()).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0660u);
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
