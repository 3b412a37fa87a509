#pragma once
// One writer per pupil file set: a small text file in the set's SENDATA
// folder naming the computer, the user, the process and the time of the
// program that may change the set. It is created atomically (O_CREAT|O_EXCL),
// so of two programs starting at once exactly one gets it, and removed when
// that program lets the set go or ends.
#include <ctime>
#include <memory>
#include <optional>
#include <string>

namespace tallowby {

inline constexpr const char* kLockFileName = "tallowby.lock";

// Who holds, or wants, a set. token tells apart two sessions of one process.
struct LockOwner {
    std::string computer;
    std::string user;
    long pid = 0;
    std::time_t since = 0;
    std::string token;
};

// This process, as of now.
LockOwner thisProcess(std::time_t now);

// How a lock found on a set stands for the program that would like it.
enum class LockStanding {
    Live,        // its program runs (or may run, on another computer): leave it
    Abandoned,   // its program no longer runs on this computer: take it over without asking
    Old,         // from another computer and older than a day: the user may break it
};
LockStanding judgeLock(const LockOwner& holder, const LockOwner& me, std::time_t now);

std::string lockPath(const std::string& setFolder);

// Reads the lock of a set; nullopt when there is none. A lock file that
// cannot be read as one (being written this moment, or damaged) names an
// unknown computer, with its file's time, so it counts as live until old.
std::optional<LockOwner> readLock(const std::string& setFolder);

// A lock held by this process. Destroying it releases it: the file is removed
// when it still names its owner.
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
    // replaced it meanwhile), then takes it for me.
    static Attempt takeOver(const std::string& setFolder, const LockOwner& holder, const LockOwner& me);

private:
    SetLock(std::string folder, LockOwner owner);

    std::string folder_;
    LockOwner owner_;
};

}  // namespace tallowby
