// POSIX file access for the data files. Each call opens, works and closes, so
// no handle outlives an operation (a HeldFile lives for one run of writes);
// errors carry errno and its text.
#include "store/file_io.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <memory>
#include <optional>

namespace tallowby {
namespace {

// Atomic: a set's backup may be written on a background task.
std::atomic<int> readFaultCountdown = 0;
std::atomic<int> writeFaultCountdown = 0;
std::atomic<int> writesCounted = 0;
std::atomic<bool> writeFaultThrown = false;
// Steps: every write, flush, close, rename and removal that makes a file live.
std::atomic<int> stepFaultCountdown = 0;
std::atomic<int> stepHookCountdown = 0;
std::atomic<int> stepsCounted = 0;
std::atomic<int> stepsPassedCounted = 0;
std::atomic<bool> stepFaultThrown = false;
FaultInjection::StepFault stepFaultKind = FaultInjection::StepFault::Fails;
std::function<void()> stepHook;  // set by a test before the operation starts

// Counts one down; true when this was the n-th.
bool countDown(std::atomic<int>& countdown) {
    int left = countdown.load();
    while (left > 0 && !countdown.compare_exchange_weak(left, left - 1)) {
    }
    return left == 1;
}

[[noreturn]] void throwErrno(int code, const std::string& path) { throw IoError(code, std::strerror(code), path); }

// Writes never follow a symbolic link: in a shared folder, one planted at a
// name the program writes could send a teacher's records anywhere.
IoError symbolicLinkError(const std::string& path) {
    return IoError(ELOOP, "It is a symbolic link, which Tallowby does not follow", path);
}
IoError folderLinkError(const std::string& folder, const std::string& path) {
    return IoError(ELOOP, "The folder " + folder + " is a symbolic link, which Tallowby does not follow", path);
}
bool isSymbolicLink(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

void checkReadFault(const std::string& path) {
    if (FaultInjection::shouldFailRead()) throwErrno(EIO, path);
}
void checkWriteFault(const std::string& path) {
    if (FaultInjection::shouldFailWrite()) throwErrno(EIO, path);
}
// One step that makes a file live (a flush, a close, a rename, a removal).
void checkStepFault(const std::string& path) {
    if (FaultInjection::shouldFailStep() != FaultInjection::StepFault::None) throwErrno(EIO, path);
}

// Closes the descriptor when the operation ends, whatever way it ends.
struct Fd {
    int fd;
    std::string path;  // named by the errors of closing
    explicit Fd(int f, std::string p = {}) : fd(f), path(std::move(p)) {}
    Fd(Fd&& other) noexcept : fd(other.fd), path(std::move(other.path)) { other.fd = -1; }
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    // Closing reports a failed write-back (for example a full network disc).
    void closeChecked() {
        const int f = fd;
        fd = -1;
        if (FaultInjection::shouldFailStep() != FaultInjection::StepFault::None) {
            ::close(f);
            throwErrno(EIO, path);
        }
        if (::close(f) != 0) throwErrno(errno, path);
    }
};

// A new file gets 0666 less the umask, as any program's would.
Fd openOrThrow(const std::string& path, int flags, mode_t mode = 0666) {
    int fd;
    do {
        fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        const int code = errno;
        if ((flags & O_NOFOLLOW) && (code == ELOOP || code == EMLINK) && isSymbolicLink(path))
            throw symbolicLinkError(path);
        throwErrno(code, path);
    }
    return Fd(fd, path);
}

// Opened to write in place, made when missing; never through a symbolic link.
Fd openForWriting(const std::string& path) { return openOrThrow(path, O_WRONLY | O_CREAT | O_NOFOLLOW); }

// Opening a pipe for reading would wait for a writer: open without waiting,
// then accept plain files only.
Fd openPlainFileForReading(const std::string& path, struct stat& st) {
    Fd f = openOrThrow(path, O_RDONLY | O_NONBLOCK);
    if (::fstat(f.fd, &st) != 0) throwErrno(errno, path);
    if (!S_ISREG(st.st_mode)) throw IoError(kNotAPlainFile, "Not a plain file", path);
    return f;
}

constexpr uint64_t kNoLimit = UINT64_MAX;

[[noreturn]] void throwTooLarge(uint64_t maxBytes, const std::string& path) {
    const uint64_t mb = maxBytes >> 20;
    const std::string size = mb > 0 ? std::to_string(mb) + " MB" : std::to_string(maxBytes >> 10) + " KB";
    throw IoError(kFileTooLarge, "It is larger than " + size + ", far more than a file of its kind holds", path);
}

// The rest of an open plain file, read straight into the result, sized once
// from st (one byte over, so that its end shows without growing it). A file
// over maxBytes is refused before anything is held.
std::vector<uint8_t> readToEnd(const Fd& f, const struct stat& st, uint64_t maxBytes = kNoLimit) {
    if (st.st_size > 0 && static_cast<uint64_t>(st.st_size) > maxBytes) throwTooLarge(maxBytes, f.path);
    const std::size_t expected = st.st_size > 0 ? static_cast<std::size_t>(st.st_size) : 0;
    std::vector<uint8_t> data;
    data.resize(expected + 1);
    std::size_t used = 0;
    for (;;) {
        if (used == data.size()) data.resize(used + 65536);
        const std::size_t asked = data.size() - used;
        const ssize_t n = ::read(f.fd, data.data() + used, asked);
        if (n < 0) {
            if (errno == EINTR) continue;
            throwErrno(errno, f.path);
        }
        if (n == 0) break;
        used += static_cast<std::size_t>(n);
        if (used > maxBytes) throwTooLarge(maxBytes, f.path);  // grown since it was looked at
        // A file that has given all it held and come back short is at its
        // end: no further read needed to hear so (450 fewer at start-up).
        if (used == expected && static_cast<std::size_t>(n) < asked) break;
    }
    data.resize(used);
    return data;
}

std::string nameOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::atomic<unsigned> temporaryNamesCounted = 0;

// A name for a temporary file beside name that no other writer uses now.
std::string temporaryName(const std::string& name) {
    return name + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(++temporaryNamesCounted);
}
constexpr int kTemporaryNameTries = 100;

void writeFully(int fd, const std::string& path, const uint8_t* data, std::size_t size, uint64_t offset, bool positioned) {
    // The seam may cut this write short: half of it reaches the file, then it fails.
    const FaultInjection::StepFault fault = FaultInjection::shouldFailStep();
    std::size_t failAfter = size;
    if (fault == FaultInjection::StepFault::Fails) failAfter = 0;
    if (fault == FaultInjection::StepFault::CutShort) failAfter = size / 2;
    if (fault != FaultInjection::StepFault::None && failAfter == 0) throwErrno(EIO, path);
    const std::size_t whole = size;
    if (failAfter < size) size = failAfter;
    while (size > 0) {
        const ssize_t n = positioned ? ::pwrite(fd, data, size, static_cast<off_t>(offset))
                                     : ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            throwErrno(errno, path);
        }
        data += n;
        size -= static_cast<std::size_t>(n);
        offset += static_cast<uint64_t>(n);
    }
    if (failAfter < whole) throwErrno(EIO, path);
}

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

}  // namespace

namespace fileio {

std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

bool isDirectory(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::optional<uint64_t> fileSize(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return static_cast<uint64_t>(st.st_size);
}

std::vector<uint8_t> readAll(const std::string& path) {
    checkReadFault(path);
    struct stat st;
    const Fd f = openPlainFileForReading(path, st);
    return readToEnd(f, st);
}

std::vector<uint8_t> readAllUpTo(const std::string& path, uint64_t maxBytes) {
    checkReadFault(path);
    struct stat st;
    const Fd f = openPlainFileForReading(path, st);
    return readToEnd(f, st, maxBytes);
}

std::optional<std::vector<uint8_t>> readIfFile(const std::string& path) { return readIfFileUpTo(path, kNoLimit); }

std::optional<std::vector<uint8_t>> readIfFileUpTo(const std::string& path, uint64_t maxBytes) {
    int fd;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        const int code = errno;
        if (code == ENOENT) return std::nullopt;
        throwErrno(code, path);
    }
    const Fd f(fd, path);
    struct stat st;
    if (::fstat(f.fd, &st) != 0) throwErrno(errno, path);
    if (S_ISDIR(st.st_mode)) return std::nullopt;
    if (!S_ISREG(st.st_mode)) throw IoError(kNotAPlainFile, "Not a plain file", path);
    checkReadFault(path);  // a missing file or a folder is no read, as before
    return readToEnd(f, st, maxBytes);
}

void readAt(const std::string& path, uint64_t offset, std::span<uint8_t> out) {
    checkReadFault(path);
    struct stat st;
    const Fd f = openPlainFileForReading(path, st);
    std::size_t done = 0;
    while (done < out.size()) {
        const ssize_t n = ::pread(f.fd, out.data() + done, out.size() - done, static_cast<off_t>(offset + done));
        if (n < 0) {
            if (errno == EINTR) continue;
            throwErrno(errno, path);
        }
        if (n == 0) throw IoError(kPastEndOfFile, "Input past end of file", path);
        done += static_cast<std::size_t>(n);
    }
}

void writeAt(const std::string& path, uint64_t offset, std::span<const uint8_t> data) {
    checkWriteFault(path);
    Fd f = openForWriting(path);
    writeFully(f.fd, path, data.data(), data.size(), offset, true);
    f.closeChecked();
}

void readInPieces(const std::string& path, std::size_t pieceSize,
                  const std::function<void(std::span<const uint8_t>)>& take) {
    checkReadFault(path);
    struct stat st;
    const Fd f = openPlainFileForReading(path, st);
    const std::unique_ptr<uint8_t[]> buffer(new uint8_t[pieceSize]);
    for (bool atEnd = false; !atEnd;) {
        // Each piece filled whole unless the file ends, whatever sizes the reads come back in.
        std::size_t used = 0;
        while (used < pieceSize) {
            const ssize_t n = ::read(f.fd, buffer.get() + used, pieceSize - used);
            if (n < 0) {
                if (errno == EINTR) continue;
                throwErrno(errno, path);
            }
            if (n == 0) {
                atEnd = true;
                break;
            }
            used += static_cast<std::size_t>(n);
        }
        if (used > 0) take(std::span<const uint8_t>(buffer.get(), used));
    }
}

HeldFile::HeldFile(const std::string& path) : path_(path) {
    Fd f = openForWriting(path);
    fd_ = f.fd;
    f.fd = -1;
}

HeldFile::~HeldFile() {
    if (fd_ >= 0) ::close(fd_);
}

void HeldFile::writeAt(uint64_t offset, std::span<const uint8_t> data) {
    checkWriteFault(path_);
    if (fd_ < 0) throwErrno(EBADF, path_);
    writeFully(fd_, path_, data.data(), data.size(), offset, true);
}

void HeldFile::close() {
    Fd f(fd_, path_);
    fd_ = -1;
    if (f.fd >= 0) f.closeChecked();
}

ReplacingWriter::ReplacingWriter(const std::string& path, NewFileRules rules) : path_(path) {
    checkWriteFault(path_);
    openFolder(rules);
    try {
        // The destination is never a link: renaming over it would put the
        // output in the link's place, where the user meant the file it names.
        struct stat st;
        std::optional<mode_t> kept;
        if (::fstatat(folder_, name_.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
            if (S_ISLNK(st.st_mode)) throw symbolicLinkError(path_);
            if (S_ISREG(st.st_mode)) kept = st.st_mode & 07777;
        }
        fd_ = openTemporary(rules.mode);
        // A replaced file keeps the mode it had: one the teacher made private
        // stays private. A disc without modes (a FAT stick) may refuse; its
        // files have no mode to keep.
        if (kept) (void)::fchmod(fd_, *kept);
    } catch (...) {
        if (fd_ >= 0) ::close(fd_);
        if (named_) ::unlinkat(folder_, temp_.c_str(), 0);
        ::close(folder_);
        throw;
    }
}

// Every name of this write is made in one folder, opened once: the temporary
// file and the destination cannot end up in two places, whatever is renamed
// meanwhile.
void ReplacingWriter::openFolder(const NewFileRules& rules) {
    const std::string folder = folderOf(path_);
    name_ = nameOf(path_);
    int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
    if (!rules.folderMayBeLink) flags |= O_NOFOLLOW;
    folder_ = ::open(folder.c_str(), flags);
    if (folder_ < 0) {
        const int code = errno;
        if (!rules.folderMayBeLink && isSymbolicLink(folder)) throw folderLinkError(folder, path_);
        throwErrno(code, path_);
    }
}

// An unnamed file in the destination's folder where the system has them:
// until commit there is no name that a killed run could leave behind.
// Elsewhere a named one, made only where no file or link has that name.
int ReplacingWriter::openTemporary(unsigned mode) {
#ifdef O_TMPFILE
    const int fd = ::openat(folder_, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, static_cast<mode_t>(mode));
    if (fd >= 0) return fd;
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) throwErrno(errno, path_);
#endif
    return createNamedTemporary(mode);
}

int ReplacingWriter::createNamedTemporary(unsigned mode) {
    for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
        const std::string name = temporaryName(name_);
        const int named = ::openat(folder_, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                                   static_cast<mode_t>(mode));
        if (named >= 0) {
            temp_ = name;
            named_ = true;
            return named;
        }
        if (errno != EEXIST) throwErrno(errno, path_);
    }
    throw IoError(EEXIST, "Every temporary name beside it is taken", path_);
}

ReplacingWriter::~ReplacingWriter() {
    if (fd_ >= 0) {
        ::close(fd_);
        if (named_) ::unlinkat(folder_, temp_.c_str(), 0);  // the old file stays as it was
    }
    if (folder_ >= 0) ::close(folder_);
}

void ReplacingWriter::append(std::span<const uint8_t> data) {
    checkWriteFault(path_);
    writeFully(fd_, path_, data.data(), data.size(), 0, false);
#ifdef __linux__
    // Start putting what has been written on disc now, while the caller makes
    // the next piece: commit's flush then waits only for the last of it. A
    // hint to the kernel; whether it takes it changes nothing else.
    ::sync_file_range(fd_, 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
}

void ReplacingWriter::flush() {
    checkStepFault(path_);
    if (::fsync(fd_) != 0) throwErrno(errno, path_);
}

// Gives the unnamed file a temporary name beside path, through /proc since
// linking a descriptor directly needs privileges; without /proc the bytes
// are copied into a named temporary file instead. A name taken already (by
// a file or a link planted there) is never used.
void ReplacingWriter::nameTemporary() {
    const std::string self = "/proc/self/fd/" + std::to_string(fd_);
    int attempt = 0;
    for (; attempt < kTemporaryNameTries; ++attempt) {
        const std::string name = temporaryName(name_);
        if (::linkat(AT_FDCWD, self.c_str(), folder_, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            temp_ = name;
            named_ = true;
            return;
        }
        if (errno != EEXIST) break;
    }
    if (attempt == kTemporaryNameTries) throw IoError(EEXIST, "Every temporary name beside it is taken", path_);
    struct stat st;
    if (::fstat(fd_, &st) != 0) throwErrno(errno, path_);
    Fd copy(createNamedTemporary(st.st_mode & 07777));
    try {
        uint8_t chunk[65536];
        for (uint64_t offset = 0;;) {
            const ssize_t n = ::pread(fd_, chunk, sizeof chunk, static_cast<off_t>(offset));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) throwErrno(errno, path_);
            if (n == 0) break;
            writeFully(copy.fd, path_, chunk, static_cast<std::size_t>(n), 0, false);
            offset += static_cast<uint64_t>(n);
        }
        (void)::fchmod(copy.fd, st.st_mode & 07777);  // the kept mode, as in the constructor
        if (::fsync(copy.fd) != 0) throwErrno(errno, path_);
    } catch (...) {
        ::unlinkat(folder_, temp_.c_str(), 0);
        named_ = false;
        throw;
    }
    ::close(fd_);
    fd_ = copy.fd;
    copy.fd = -1;
}

void ReplacingWriter::commit() {
    stage();
    try {
        checkStepFault(path_);
        if (::renameat(folder_, temp_.c_str(), folder_, name_.c_str()) != 0) throwErrno(errno, path_);
    } catch (...) {
        ::unlinkat(folder_, temp_.c_str(), 0);
        throw;
    }
}

void replaceFile(const std::string& path, std::span<const uint8_t> data) {
    ReplacingWriter writer(path);
    writer.append(data);
    writer.commit();
}

std::string ReplacingWriter::stage() {
    flush();
    if (!named_) nameTemporary();
    Fd f(fd_, path_);
    fd_ = -1;
    try {
        f.closeChecked();
    } catch (...) {
        ::unlinkat(folder_, temp_.c_str(), 0);
        throw;
    }
    return folderOf(path_) + "/" + temp_;  // temp_ is a name within the destination's folder
}

void renameFile(const std::string& from, const std::string& to) {
    checkStepFault(to);
    if (::rename(from.c_str(), to.c_str()) != 0) throwErrno(errno, to);
}

void syncFolder(const std::string& folder) {
    checkStepFault(folder);
    Fd f = openOrThrow(folder, O_RDONLY | O_DIRECTORY);
    // Some file systems cannot flush a folder; the renames are made all the same.
    if (::fsync(f.fd) != 0 && errno != EINVAL && errno != EBADF) throwErrno(errno, folder);
}

void makeDirectory(const std::string& path) {
    checkWriteFault(path);
    if (::mkdir(path.c_str(), 0777) != 0 && errno != EEXIST) throwErrno(errno, path);
}

void makePrivateFolder(const std::string& path) {
    struct stat st;
    if (::lstat(path.c_str(), &st) == 0) {
        if (S_ISLNK(st.st_mode)) throw folderLinkError(path, path);
        if (!S_ISDIR(st.st_mode)) throwErrno(ENOTDIR, path);
        return;
    }
    checkWriteFault(path);
    if (::mkdir(path.c_str(), 0770) != 0 && errno != EEXIST) throwErrno(errno, path);
}

void removeFile(const std::string& path) {
    checkWriteFault(path);
    checkStepFault(path);
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) throwErrno(errno, path);
}

std::optional<std::vector<std::string>> ownFolderNames(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    DIR* dir = fd >= 0 ? ::fdopendir(fd) : nullptr;
    if (!dir) {
        const int code = errno;
        if (fd >= 0) ::close(fd);
        if (code == ENOENT) return std::nullopt;
        if (isSymbolicLink(path)) throw folderLinkError(path, path);
        throwErrno(code, path);
    }
    std::vector<std::string> names;
    errno = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
        errno = 0;
    }
    const int code = errno;
    ::closedir(dir);
    if (code != 0) throwErrno(code, path);
    return names;
}

std::string matchCase(const std::string& folder, const std::string& name) {
    const std::string exact = folder + "/" + name;
    if (exists(exact)) return exact;
    DIR* dir = ::opendir(folder.empty() ? "/" : folder.c_str());
    if (!dir) return exact;
    const std::string wanted = lower(name);
    std::string found;
    while (dirent* entry = ::readdir(dir)) {
        if (lower(entry->d_name) == wanted) {
            found = folder + "/" + entry->d_name;
            break;
        }
    }
    ::closedir(dir);
    return found.empty() ? exact : found;
}

}  // namespace fileio

namespace FaultInjection {

void failNthRead(int n) { readFaultCountdown = n; }
void failNthWrite(int n) {
    writeFaultCountdown = n;
    writesCounted = 0;
    writeFaultThrown = false;
}
void reset() {
    readFaultCountdown = writeFaultCountdown = writesCounted = 0;
    writeFaultThrown = false;
    stepFaultCountdown = stepHookCountdown = stepsCounted = stepsPassedCounted = 0;
    stepFaultThrown = false;
    stepHook = nullptr;
}

bool shouldFailRead() { return countDown(readFaultCountdown); }

bool shouldFailWrite() {
    ++writesCounted;
    if (!countDown(writeFaultCountdown)) return false;
    writeFaultThrown = true;
    return true;
}

int writesSeen() { return writesCounted; }
bool writeFailureInjected() { return writeFaultThrown; }

void failNthStep(int n, StepFault fault) {
    stepFaultCountdown = n;
    stepFaultKind = fault;
    stepsCounted = stepsPassedCounted = 0;
    stepFaultThrown = false;
}

void atNthStep(int n, std::function<void()> hook) {
    stepHookCountdown = n;
    stepHook = std::move(hook);
    stepsCounted = stepsPassedCounted = 0;
}

void passStep() {
    ++stepsPassedCounted;
    if (countDown(stepHookCountdown) && stepHook) stepHook();
}

StepFault shouldFailStep() {
    ++stepsCounted;
    passStep();
    if (!countDown(stepFaultCountdown)) return StepFault::None;
    stepFaultThrown = true;
    return stepFaultKind;
}

int stepsSeen() { return stepsCounted; }
int stepsPassed() { return stepsPassedCounted; }
bool stepFailureInjected() { return stepFaultThrown; }
unsigned temporaryNamesMade() { return temporaryNamesCounted; }

}  // namespace FaultInjection

}  // namespace tallowby
