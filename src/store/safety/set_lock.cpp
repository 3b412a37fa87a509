// The lock file of a pupil file set. Its text is read as untrusted bytes: a
// damaged or half-written lock never makes the set writable by two programs,
// it only names an unknown holder.
#include "store/safety/set_lock.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <random>
#include <vector>

#include "store/file_io.h"

namespace tallowby {

namespace {

constexpr const char* kLockHeading = "Tallowby lock";
constexpr std::time_t kOneDay = 24 * 60 * 60;
constexpr std::size_t kMaxLockBytes = 4096;
constexpr std::size_t kMaxFieldLength = 64;

// The locks this process holds, released at exit however the program ends.
struct HeldLock {
    std::string path, token;
};
// Never destroyed: the exit handler below reads it after every static object
// made later than its registration has gone.
std::vector<HeldLock>& heldLocks() {
    static auto* const held = new std::vector<HeldLock>;
    return *held;
}

bool holdsHere(const std::string& token) {
    const auto& held = heldLocks();
    return std::any_of(held.begin(), held.end(), [&](const HeldLock& h) { return h.token == token; });
}

std::optional<LockOwner> readLockFile(const std::string& path);

// Removes the lock file when it still names token.
void releaseIfOurs(const std::string& path, const std::string& token) {
    const auto holder = readLockFile(path);
    if (holder && holder->token == token) ::unlink(path.c_str());
}

void releaseAllAtExit() {
    for (const HeldLock& h : heldLocks()) releaseIfOurs(h.path, h.token);
    heldLocks().clear();
}

void remember(const std::string& path, const std::string& token) {
    static const bool registered = std::atexit(releaseAllAtExit) == 0;
    (void)registered;
    heldLocks().push_back({path, token});
}

void forget(const std::string& token) {
    auto& held = heldLocks();
    held.erase(std::remove_if(held.begin(), held.end(), [&](const HeldLock& h) { return h.token == token; }),
               held.end());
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
    return std::string(kLockHeading) + "\ncomputer=" + owner.computer + "\nuser=" + owner.user +
           "\npid=" + std::to_string(owner.pid) + "\nsince=" + std::to_string(static_cast<long long>(owner.since)) +
           "\ntoken=" + owner.token + "\n";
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

std::optional<LockOwner> readLockFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return std::nullopt;
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0) return std::nullopt;
        LockOwner unknown;
        unknown.since = st.st_mtime;
        return unknown;
    }
    struct stat st;
    std::string text;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        char buffer[kMaxLockBytes];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) text.assign(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (auto owner = parseLock(text)) return owner;
    LockOwner unknown;
    unknown.since = st.st_mtime;
    return unknown;
}

bool sameOwner(const LockOwner& a, const LockOwner& b) {
    return a.computer == b.computer && a.user == b.user && a.pid == b.pid && a.since == b.since && a.token == b.token;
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

}  // namespace

LockOwner thisProcess(std::time_t now) {
    LockOwner me;
    char host[256] = {};
    if (::gethostname(host, sizeof host - 1) == 0) me.computer = cleanField(host);
    if (me.computer.empty()) me.computer = "this computer";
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
    if (!holder.computer.empty() && holder.computer == me.computer) {
        // Another session of this very process counts as a running program.
        if (holder.pid == me.pid) return holdsHere(holder.token) ? LockStanding::Live : LockStanding::Abandoned;
        return processRuns(holder.pid) ? LockStanding::Live : LockStanding::Abandoned;
    }
    return now - holder.since > kOneDay ? LockStanding::Old : LockStanding::Live;
}

std::string lockPath(const std::string& setFolder) { return setFolder + "/" + kLockFileName; }

std::optional<LockOwner> readLock(const std::string& setFolder) { return readLockFile(lockPath(setFolder)); }

SetLock::SetLock(std::string folder, LockOwner owner) : folder_(std::move(folder)), owner_(std::move(owner)) {
    remember(lockPath(folder_), owner_.token);
}

SetLock::~SetLock() {
    releaseIfOurs(lockPath(folder_), owner_.token);
    forget(owner_.token);
}

SetLock::Attempt SetLock::take(const std::string& setFolder, const LockOwner& me) {
    const std::string path = lockPath(setFolder);
    for (int attempt = 0; attempt < 5; ++attempt) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) {
            if (errno != EEXIST) throwErrno(errno);
            if (auto holder = whenWritten(path, readLockFile(path))) return {nullptr, holder};
            continue;  // let go of meanwhile: try again
        }
        const std::string text = lockText(me);
        int error = 0;
        errno = 0;
        if (::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) error = errno ? errno : EIO;
        // Not flushed to the disc: what makes the lock one writer's is the
        // exclusive create, and after a power cut the lock is stale anyway. A
        // lock left without its words is offered to the user like any lock
        // whose holder is unknown.
        if (::close(fd) != 0 && error == 0) error = errno;
        if (error != 0) {
            ::unlink(path.c_str());
            throwErrno(error);
        }
        return {std::unique_ptr<SetLock>(new SetLock(setFolder, me)), std::nullopt};
    }
    // Taken and let go again and again meanwhile: someone holds it, even if not now.
    const auto last = readLockFile(path);
    return {nullptr, last ? *last : LockOwner{{}, {}, 0, std::time(nullptr), {}}};
}

SetLock::Attempt SetLock::takeOver(const std::string& setFolder, const LockOwner& holder, const LockOwner& me) {
    // Two programs breaking one lock at once must not remove each other's new
    // lock: a second file, taken atomically, lets one of them break it at a time.
    const std::string breaker = lockPath(setFolder) + ".break";
    int fd = ::open(breaker.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 && errno == EEXIST) {
        struct stat st;
        if (::stat(breaker.c_str(), &st) == 0 && std::time(nullptr) - st.st_mtime > 60) {
            ::unlink(breaker.c_str());  // left by a program stopped while breaking
            fd = ::open(breaker.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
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
    if (const auto current = readLock(setFolder); current && sameOwner(*current, holder))
        ::unlink(lockPath(setFolder).c_str());
    return take(setFolder, me);
}

}  // namespace tallowby
