#pragma once
// One writer per pupil file set: a small text file in the set's SENDATA
// folder naming the computer, the user, the process and the time of the
// program that may change the set. It is created atomically (O_CREAT|O_EXCL),
// so of two programs starting at once exactly one gets it, and removed when
// that program lets the set go or ends. For its whole life the holder keeps
// an advisory lock (flock) on the file: the kernel lets go of it when the
// holder ends, however it ends, so a program on the same machine can tell a
// running holder from a gone one even when it cannot see the holder's
// process (another PID namespace, a sandbox).
#include <ctime>
#include <memory>
#include <optional>
#include <string>

namespace tallowby {

inline constexpr const char* kLockFileName = "tallowby.lock";

// What the advisory lock on a found lock file says of its holder.
enum class FileLockState {
    Unknown,  // not looked at, or the disc keeps no advisory locks
    Held,     // its holder runs
    Free,     // nobody holds it: a holder that kept one has ended
};

// Who holds, or wants, a set. token tells apart two sessions of one process.
// computer is the host name, shown to the user; machine tells apart two
// computers that share a host name (two school PCs made from one image). A
// lock without machine was written by an earlier version of the program,
// which kept no advisory lock on it.
struct LockOwner {
    std::string computer;
    std::string user;
    long pid = 0;
    std::time_t since = 0;
    std::string token;
    std::string machine;
    FileLockState fileLock = FileLockState::Unknown;  // as found when read; not in the file
};

// This process, as of now.
LockOwner thisProcess(std::time_t now);

// How a lock found on a set stands for the program that would like it.
enum class LockStanding {
    Live,        // its program runs (or may run, on another computer): leave it
    Abandoned,   // its program has provably ended on this computer: take it over without asking
    Old,         // from another computer and older than a day: the user may break it
    Future,      // from another computer, dated ahead of this clock: the user may break it
};
LockStanding judgeLock(const LockOwner& holder, const LockOwner& me, std::time_t now);

std::string lockPath(const std::string& setFolder);

// Reads the lock of a set; nullopt when there is none. A lock file that
// cannot be read as one (being written this moment, or damaged) names an
// unknown computer, with its file's time, so it counts as live until old.
std::optional<LockOwner> readLock(const std::string& setFolder);

// The machine's lasting identity (/etc/machine-id), "unknown" when it has none.
std::string machineIdentity();

// Ended by SIGTERM or SIGINT, a program lets go of the set locks it holds and
// then ends as the signal asks. Each program installs this once at start; a
// signal its parent made it ignore stays ignored.
void releaseLocksOnTerminationSignals();

// A lock held by this process. Destroying it releases it: the file is removed
// when it is still the one this process made.
class SetLock {
public:
    ~SetLock();
    SetLock(const SetLock&) = delete;
    SetLock& operator=(const SetLock&) = delete;

    const std::string& folder() const { return folder_; }
    const LockOwner& owner() const { return owner_; }

    struct Attempt {
        std::unique_ptr<SetLock> lock;    // set when taken
        std::optional<LockOwner> holder;  // who holds it otherwise (take() always says)
    };
    // Takes the lock of setFolder for me, or says who holds it. Throws IoError
    // when the folder cannot take a lock file at all (read-only media).
    static Attempt take(const std::string& setFolder, const LockOwner& me);
    // Removes a lock that still names holder (and nobody else's that has
    // replaced it meanwhile), then takes it for me. A holder that still keeps
    // its advisory lock is running: its lock is never removed.
    static Attempt takeOver(const std::string& setFolder, const LockOwner& holder, const LockOwner& me);

private:
    SetLock(std::string folder, LockOwner owner, int fd);

    std::string folder_;
    LockOwner owner_;
    int fd_;  // open for the lock's whole life: it keeps the advisory lock
    int slot_;  // in the table the signal handler reads
};

}  // namespace tallowby
