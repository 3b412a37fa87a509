// The lock file of a pupil file set. Its text is read as untrusted bytes: a
// damaged or half-written lock never makes the set writable by two programs,
// it only names an unknown holder.
#include "store/safety/set_lock.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <random>

#include "store/file_io.h"

namespace tallowby {

namespace {

constexpr const char* kLockHeading = "Tallowby lock";
constexpr std::time_t kOneDay = 24 * 60 * 60;
// A clock ahead by a few minutes is an ordinary clock; more than that, and the
// lock's age cannot be told.
constexpr std::time_t kClockSlack = 10 * 60;
constexpr std::size_t kMaxLockBytes = 4096;
constexpr std::size_t kMaxFieldLength = 64;
// Owner and group only (a shared drive), and less if the umask says so.
constexpr mode_t kLockMode = 0660;

// The locks this process holds, in a fixed table that a signal handler may
// read: only plain words and characters, a slot filled before it is marked
// used and marked unused before it is emptied.
struct HeldSlot {
    volatile std::sig_atomic_t used = 0;
    int fd = -1;
    char path[PATH_MAX] = {};
    char token[kMaxFieldLength + 1] = {};
};
constexpr int kHeldSlots = 16;
HeldSlot heldSlots[kHeldSlots];

// The file at path is still the one fd has open: nobody has broken the lock
// and put another in its place. Safe in a signal handler.
bool stillOurs(int fd, const char* path) {
    struct stat open, named;
    return ::fstat(fd, &open) == 0 && ::lstat(path, &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

// Removes the lock files this process still holds. Safe in a signal handler.
void releaseHeldSlots() {
    for (HeldSlot& slot : heldSlots) {
        if (!slot.used) continue;
        if (stillOurs(slot.fd, slot.path)) ::unlink(slot.path);
        slot.used = 0;
    }
}

void releaseAtExit() { releaseHeldSlots(); }

extern "C" void releaseOnSignal(int signal) {
    releaseHeldSlots();
    // Ends as the signal would have ended it: the signal is blocked until
    // this handler returns, and then its default action is taken.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

int remember(const std::string& path, int fd, const std::string& token) {
    static const bool registered = std::atexit(releaseAtExit) == 0;
    (void)registered;
    for (int k = 0; k < kHeldSlots; ++k) {
        HeldSlot& slot = heldSlots[k];
        if (slot.used) continue;
        slot.fd = fd;
        std::snprintf(slot.path, sizeof slot.path, "%s", path.c_str());
        std::snprintf(slot.token, sizeof slot.token, "%s", token.c_str());
        slot.used = 1;
        return k;
    }
    return -1;  // more sets than any program opens at once: released by its owner only
}

void forget(int k) {
    if (k < 0) return;
    heldSlots[k].used = 0;
    heldSlots[k].fd = -1;
}

bool holdsHere(const std::string& token) {
    for (const HeldSlot& slot : heldSlots)
        if (slot.used && token == slot.token) return true;
    return false;
}

std::string newToken() {
    std::random_device random;
    std::string token;
    for (int k = 0; k < 4; ++k) {
        char part[9];
        std::snprintf(part, sizeof part, "%08x", static_cast<unsigned>(random()));
        token += part;
    }
    return token;
}

bool processRuns(long pid) {
    if (pid <= 0 || pid > 0x3fffffff) return false;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// A field as shown to the user: printable characters only, not too long.
std::string cleanField(const std::string& text) {
    std::string clean;
    for (unsigned char c : text)
        if (c >= 0x20 && c != 0x7f && clean.size() < kMaxFieldLength) clean += static_cast<char>(c);
    return clean;
}

std::optional<long long> wholeNumber(const std::string& text) {
    if (text.empty() || text.size() > 18) return std::nullopt;
    long long n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

std::string lockText(const LockOwner& owner) {
    return std::string(kLockHeading) + "\ncomputer=" + owner.computer + "\nmachine=" + owner.machine +
           "\nuser=" + owner.user + "\npid=" + std::to_string(owner.pid) +
           "\nsince=" + std::to_string(static_cast<long long>(owner.since)) + "\ntoken=" + owner.token + "\n";
}

// nullopt when the text is not a whole lock.
std::optional<LockOwner> parseLock(const std::string& text) {
    std::size_t at = 0;
    const auto nextLine = [&]() -> std::optional<std::string> {
        if (at >= text.size()) return std::nullopt;
        const std::size_t end = text.find('\n', at);
        if (end == std::string::npos) return std::nullopt;  // a whole lock ends every line
        std::string line = text.substr(at, end - at);
        at = end + 1;
        return line;
    };
    if (nextLine() != std::string(kLockHeading)) return std::nullopt;
    LockOwner owner;
    bool computer = false, pid = false, since = false, token = false;
    while (auto line = nextLine()) {
        const std::size_t equals = line->find('=');
        if (equals == std::string::npos) continue;
        const std::string key = line->substr(0, equals), value = line->substr(equals + 1);
        if (key == "computer") {
            owner.computer = cleanField(value);
            computer = !owner.computer.empty();
        } else if (key == "machine") {
            owner.machine = cleanField(value);
        } else if (key == "user") {
            owner.user = cleanField(value);
        } else if (key == "pid") {
            const auto n = wholeNumber(value);
            pid = n.has_value() && *n > 0 && *n <= 0x3fffffff;
            if (pid) owner.pid = static_cast<long>(*n);
        } else if (key == "since") {
            const auto n = wholeNumber(value);
            since = n.has_value();
            if (since) owner.since = static_cast<std::time_t>(*n);
        } else if (key == "token") {
            owner.token = cleanField(value);
            token = !owner.token.empty();
        }
    }
    if (!computer || !pid || !since || !token) return std::nullopt;
    return owner;
}

// Whether anybody keeps the advisory lock on an open lock file. A shared
// lock, let go at once, so that two programs looking at one time do not
// take each other for its holder for long.
FileLockState fileLockOf(int fd) {
    if (::flock(fd, LOCK_SH | LOCK_NB) == 0) {
        ::flock(fd, LOCK_UN);
        return FileLockState::Free;
    }
    return errno == EWOULDBLOCK ? FileLockState::Held : FileLockState::Unknown;
}

LockOwner unknownHolder(std::time_t fileTime, FileLockState fileLock) {
    LockOwner unknown;
    unknown.since = fileTime;
    unknown.fileLock = fileLock;
    return unknown;
}

// The lock's words from an open lock file; fileLock left Unknown.
LockOwner lockWords(int fd) {
    struct stat st {};
    std::string text;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        char buffer[kMaxLockBytes];
        const ssize_t n = ::pread(fd, buffer, sizeof buffer, 0);
        if (n > 0) text.assign(buffer, static_cast<std::size_t>(n));
    }
    if (auto owner = parseLock(text)) return *owner;
    return unknownHolder(st.st_mtime, FileLockState::Unknown);
}

std::optional<LockOwner> readLockFile(const std::string& path) {
    // Never through a symbolic link: one planted there says nothing of the set.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return std::nullopt;
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0) return std::nullopt;
        return unknownHolder(st.st_mtime, FileLockState::Unknown);
    }
    LockOwner owner = lockWords(fd);
    owner.fileLock = fileLockOf(fd);
    ::close(fd);
    return owner;
}

bool sameOwner(const LockOwner& a, const LockOwner& b) {
    return a.computer == b.computer && a.machine == b.machine && a.user == b.user && a.pid == b.pid &&
           a.since == b.since && a.token == b.token;
}

[[noreturn]] void throwErrno(int code) { throw IoError(code, std::strerror(code)); }

// A lock taken this very moment is empty until its taker has written it:
// wait a little for its words rather than name an unknown holder. nullopt
// when it has gone meanwhile.
std::optional<LockOwner> whenWritten(const std::string& path, std::optional<LockOwner> holder) {
    for (int wait = 0; wait < 40 && holder && holder->computer.empty() && std::time(nullptr) - holder->since <= 2;
         ++wait) {
        ::usleep(25'000);
        holder = readLockFile(path);
    }
    return holder;
}

// The advisory lock on a lock file just made. Another program may be looking
// at it this moment (a shared lock held for an instant), so a few tries. False
// only when somebody keeps it; a disc that keeps no advisory locks leaves the
// file as the only sign, as with earlier versions of the program.
bool keepFileLock(int fd) {
    for (int attempt = 0; attempt < 40; ++attempt) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
        if (errno != EWOULDBLOCK) return true;
        ::usleep(25'000);
    }
    return false;
}

// How a lock stands by its date alone: all that is known of a holder whose
// running cannot be seen from here.
LockStanding byAge(const LockOwner& holder, std::time_t now) {
    if (holder.since > now + kClockSlack) return LockStanding::Future;
    return now - holder.since > kOneDay ? LockStanding::Old : LockStanding::Live;
}

}  // namespace

std::string machineIdentity() {
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        char buffer[128];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        ::close(fd);
        std::string id;
        for (ssize_t k = 0; k < n; ++k)
            if (std::isxdigit(static_cast<unsigned char>(buffer[k]))) id += buffer[k];
        if (id.size() >= 16) return cleanField(id);
    }
    return "unknown";
}

void releaseLocksOnTerminationSignals() {
    for (const int signal : {SIGTERM, SIGINT}) {
        struct sigaction now {};
        if (::sigaction(signal, nullptr, &now) == 0 && now.sa_handler == SIG_IGN) continue;
        struct sigaction handler {};
        handler.sa_handler = releaseOnSignal;
        sigemptyset(&handler.sa_mask);
        ::sigaction(signal, &handler, nullptr);
    }
}

LockOwner thisProcess(std::time_t now) {
    LockOwner me;
    char host[256] = {};
    if (::gethostname(host, sizeof host - 1) == 0) me.computer = cleanField(host);
    if (me.computer.empty()) me.computer = "this computer";
    static const std::string machine = machineIdentity();
    me.machine = machine;
    if (const char* user = std::getenv("USER"); user && *user) me.user = cleanField(user);
    if (me.user.empty()) {
        if (const passwd* entry = ::getpwuid(::getuid())) me.user = cleanField(entry->pw_name);
    }
    if (me.user.empty()) me.user = std::to_string(::getuid());
    me.pid = static_cast<long>(::getpid());
    me.since = now;
    me.token = newToken();
    return me;
}

LockStanding judgeLock(const LockOwner& holder, const LockOwner& me, std::time_t now) {
    // A holder that keeps its advisory lock runs, wherever it is.
    if (holder.fileLock == FileLockState::Held || holdsHere(holder.token)) return LockStanding::Live;
    const bool thisComputer = !holder.computer.empty() && holder.computer == me.computer;
    if (!holder.machine.empty()) {
        // Its holder kept an advisory lock for its life: on this machine a
        // free one proves it gone. Elsewhere (a network disc need not pass
        // advisory locks on), or on a disc that keeps none, only its date speaks.
        if (thisComputer && holder.machine == me.machine) {
            if (holder.fileLock == FileLockState::Free) return LockStanding::Abandoned;
            if (processRuns(holder.pid)) return LockStanding::Live;
        }
        return byAge(holder, now);
    }
    // Written by an earlier version of the program: its process, when on this computer.
    if (thisComputer) return processRuns(holder.pid) && holder.pid != me.pid ? LockStanding::Live : LockStanding::Abandoned;
    return byAge(holder, now);
}

std::string lockPath(const std::string& setFolder) { return setFolder + "/" + kLockFileName; }

std::optional<LockOwner> readLock(const std::string& setFolder) { return readLockFile(lockPath(setFolder)); }

SetLock::SetLock(std::string folder, LockOwner owner, int fd)
    : folder_(std::move(folder)), owner_(std::move(owner)), fd_(fd) {
    slot_ = remember(lockPath(folder_), fd_, owner_.token);
}

SetLock::~SetLock() {
    forget(slot_);
    const std::string path = lockPath(folder_);
    if (stillOurs(fd_, path.c_str())) ::unlink(path.c_str());
    ::close(fd_);  // lets go of the advisory lock, after the file has gone
}

SetLock::Attempt SetLock::take(const std::string& setFolder, const LockOwner& me) {
    const std::string path = lockPath(setFolder);
    for (int attempt = 0; attempt < 5; ++attempt) {
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kLockMode);
        if (fd < 0) {
            if (errno != EEXIST) throwErrno(errno);
            if (auto holder = whenWritten(path, readLockFile(path))) return {nullptr, holder};
            continue;  // let go of meanwhile: try again
        }
        if (!keepFileLock(fd)) {
            // Somebody keeps a lock on a file made this moment: nothing to trust.
            ::unlink(path.c_str());
            ::close(fd);
            continue;
        }
        const std::string text = lockText(me);
        int error = 0;
        errno = 0;
        if (::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) error = errno ? errno : EIO;
        // Not flushed to the disc: what makes the lock one writer's is the
        // exclusive create and the advisory lock, and after a power cut the
        // lock is free anyway. A lock left without its words is offered to
        // the user like any lock whose holder is unknown.
        if (error != 0) {
            ::unlink(path.c_str());
            ::close(fd);
            throwErrno(error);
        }
        return {std::unique_ptr<SetLock>(new SetLock(setFolder, me, fd)), std::nullopt};
    }
    // Taken and let go again and again meanwhile: someone holds it, even if not now.
    const auto last = readLockFile(path);
    return {nullptr, last ? *last : LockOwner{{}, {}, 0, std::time(nullptr), {}, {}, FileLockState::Unknown}};
}

SetLock::Attempt SetLock::takeOver(const std::string& setFolder, const LockOwner& holder, const LockOwner& me) {
    // Two programs breaking one lock at once must not remove each other's new
    // lock: a second file, taken atomically, lets one of them break it at a time.
    const std::string breaker = lockPath(setFolder) + ".break";
    const int breakFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int fd = ::open(breaker.c_str(), breakFlags, kLockMode);
    if (fd < 0 && errno == EEXIST) {
        struct stat st;
        if (::lstat(breaker.c_str(), &st) == 0 && std::time(nullptr) - st.st_mtime > 60) {
            ::unlink(breaker.c_str());  // left by a program stopped while breaking
            fd = ::open(breaker.c_str(), breakFlags, kLockMode);
        }
    }
    if (fd < 0) {
        if (errno != EEXIST) throwErrno(errno);
        return {nullptr, readLock(setFolder)};
    }
    ::close(fd);
    struct Unlink {
        const std::string& path;
        ~Unlink() { ::unlink(path.c_str()); }
    } removeBreaker{breaker};

    const std::string path = lockPath(setFolder);
    const int old = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (old < 0) return take(setFolder, me);  // gone meanwhile, or not a file to break
    struct Close {
        int fd;
        ~Close() { ::close(fd); }
    } closeOld{old};
    // Holding the old file's advisory lock while it is removed: a program
    // that opened it meanwhile cannot take it for free, and a holder that
    // still runs keeps it, so its lock is left alone.
    if (::flock(old, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) return {nullptr, readLock(setFolder)};
    const LockOwner current = lockWords(old);
    if (!stillOurs(old, path.c_str()) || !sameOwner(current, holder)) return {nullptr, readLock(setFolder)};
    ::unlink(path.c_str());
    return take(setFolder, me);
}

}  // namespace tallowby
