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

Fd openOrThrow(const std::string& path, int flags, mode_t mode = 0644) {
    int fd;
    do {
        fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) throwErrno(errno, path);
    return Fd(fd, path);
}

// Opening a pipe for reading would wait for a writer: open without waiting,
// then accept plain files only.
Fd openPlainFileForReading(const std::string& path, struct stat& st) {
    Fd f = openOrThrow(path, O_RDONLY | O_NONBLOCK);
    if (::fstat(f.fd, &st) != 0) throwErrno(errno, path);
    if (!S_ISREG(st.st_mode)) throw IoError(kNotAPlainFile, "Not a plain file", path);
    return f;
}

// The rest of an open plain file, read straight into the result, sized once
// from st (one byte over, so that its end shows without growing it).
std::vector<uint8_t> readToEnd(const Fd& f, const struct stat& st) {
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
        // A file that has given all it held and come back short is at its
        // end: no further read needed to hear so (450 fewer at start-up).
        if (used == expected && static_cast<std::size_t>(n) < asked) break;
    }
    data.resize(used);
    return data;
}

std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A name for a temporary file beside path that no other writer uses now.
std::string temporaryName(const std::string& path) {
    static unsigned counter = 0;
    return path + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(++counter);
}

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

std::optional<std::vector<uint8_t>> readIfFile(const std::string& path) {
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
    return readToEnd(f, st);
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
    Fd f = openOrThrow(path, O_WRONLY | O_CREAT);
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
    Fd f = openOrThrow(path, O_WRONLY | O_CREAT);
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

ReplacingWriter::ReplacingWriter(const std::string& path) : path_(path) {
    checkWriteFault(path_);
    // An unnamed file in the destination's folder: until commit there is no
    // name that a killed run could leave behind.
    fd_ = ::open(folderOf(path).c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        // File systems without unnamed files get a named temporary file.
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) throwErrno(errno, path_);
        temp_ = path + ".XXXXXX";
        fd_ = ::mkstemp(temp_.data());
        if (fd_ < 0) throwErrno(errno, path_);
        named_ = true;
    }
    ::fchmod(fd_, 0644);
}

ReplacingWriter::~ReplacingWriter() {
    if (fd_ >= 0) {
        ::close(fd_);
        if (named_) ::unlink(temp_.c_str());  // the old file stays as it was
    }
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
// are copied into a named temporary file instead.
void ReplacingWriter::nameTemporary() {
    const std::string self = "/proc/self/fd/" + std::to_string(fd_);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = temporaryName(path_);
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            temp_ = name;
            named_ = true;
            return;
        }
        if (errno != EEXIST) break;
    }
    std::string name = path_ + ".XXXXXX";
    Fd copy(::mkstemp(name.data()));
    if (copy.fd < 0) throwErrno(errno, path_);
    try {
        ::fchmod(copy.fd, 0644);
        uint8_t chunk[65536];
        for (uint64_t offset = 0;;) {
            const ssize_t n = ::pread(fd_, chunk, sizeof chunk, static_cast<off_t>(offset));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) throwErrno(errno, path_);
            if (n == 0) break;
            writeFully(copy.fd, path_, chunk, static_cast<std::size_t>(n), 0, false);
            offset += static_cast<uint64_t>(n);
        }
        if (::fsync(copy.fd) != 0) throwErrno(errno, path_);
    } catch (...) {
        ::unlink(name.c_str());
        throw;
    }
    ::close(fd_);
    fd_ = copy.fd;
    copy.fd = -1;
    temp_ = name;
    named_ = true;
}

void ReplacingWriter::commit() {
    flush();
    if (!named_) nameTemporary();
    Fd f(fd_, path_);
    fd_ = -1;
    try {
        f.closeChecked();
        checkStepFault(path_);
        if (::rename(temp_.c_str(), path_.c_str()) != 0) throwErrno(errno, path_);
    } catch (...) {
        ::unlink(temp_.c_str());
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
        ::unlink(temp_.c_str());
        throw;
    }
    return temp_;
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
    if (::mkdir(path.c_str(), 0755) != 0 && errno != EEXIST) throwErrno(errno, path);
}

void removeFile(const std::string& path) {
    checkWriteFault(path);
    checkStepFault(path);
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) throwErrno(errno, path);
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

}  // namespace FaultInjection

}  // namespace tallowby
