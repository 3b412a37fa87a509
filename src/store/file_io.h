#pragma once
// The one place where data files are touched. Every failure is thrown as
// IoError carrying the platform's error number and text and the file it was
// about, so the callers can word the program's read and save messages. Tests can make the n-th read or
// write fail (see FaultInjection) to check that nothing is reported as saved.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace tallowby {

struct IoError : std::runtime_error {
    IoError(int code, const std::string& description, const std::string& path = {})
        : std::runtime_error(description), code(code), description(description), path(path) {}
    int code;
    std::string description;
    std::string path;  // the file being read or written; empty when none is named
};

// Error number used when a record lies beyond the end of a file.
inline constexpr int kPastEndOfFile = 62;
// Error number of a record whose bytes cannot be right (EBADMSG on Linux);
// reported like any other failed read.
inline constexpr int kDamagedRecord = 74;
// Error number of a name that is a pipe, device or folder where a file was expected (EINVAL).
inline constexpr int kNotAPlainFile = 22;
// Error number of a file larger than any of its kind (EFBIG).
inline constexpr int kFileTooLarge = 27;

namespace fileio {

std::string folderOf(const std::string& path);  // "." for a bare name, "/" for a file at the root
bool exists(const std::string& path);             // a file or a folder
bool isDirectory(const std::string& path);
std::optional<uint64_t> fileSize(const std::string& path);  // nullopt when missing

// Reads open plain files only: a pipe or device where a data file should be
// is an error (kNotAPlainFile), never a read that waits for ever.
std::vector<uint8_t> readAll(const std::string& path);
// The same, or nullopt when no file (or a folder) has that name: one open
// where a look and then a read would make three calls.
std::optional<std::vector<uint8_t>> readIfFile(const std::string& path);
// readAll and readIfFile for a file a user may put anything in: one larger
// than maxBytes is refused (IoError kFileTooLarge, its words giving the
// limit) before a byte is held, and one growing meanwhile stops there.
std::vector<uint8_t> readAllUpTo(const std::string& path, uint64_t maxBytes);
std::optional<std::vector<uint8_t>> readIfFileUpTo(const std::string& path, uint64_t maxBytes);
// Reads out.size() bytes at offset; a file too short throws IoError(kPastEndOfFile).
void readAt(const std::string& path, uint64_t offset, std::span<uint8_t> out);
// Hands a plain file's bytes to take in pieces of pieceSize (the last may be
// shorter), through one buffer: for bytes looked at once and not kept.
void readInPieces(const std::string& path, std::size_t pieceSize,
                  const std::function<void(std::span<const uint8_t>)>& take);
// Writes in place, creating the file when missing; the file grows as needed.
void writeAt(const std::string& path, uint64_t offset, std::span<const uint8_t> data);
// writeAt for a run of many writes to one file (an import's hundreds of
// records): opened once, made when missing; close() reports a failed
// write-back as writeAt does. Destroyed unclosed, it closes quietly.
class HeldFile {
public:
    explicit HeldFile(const std::string& path);
    ~HeldFile();
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;
    void writeAt(uint64_t offset, std::span<const uint8_t> data);
    void close();

private:
    std::string path_;
    int fd_ = -1;
};
// Replaces the whole file safely: a temporary file beside it, flushed, then renamed over it.
void replaceFile(const std::string& path, std::span<const uint8_t> data);
// A file's new contents, for replacing several files as one
// (store/safety/set_replacement.h).
struct FileBytes {
    std::string path;
    std::span<const uint8_t> bytes;
};
// How a new file is made: its mode before the umask takes its share (a file
// replaced keeps the mode it had), and whether the folder it goes into may
// itself be a symbolic link. The name itself is never one: a write never
// follows a link to somewhere else.
struct NewFileRules {
    unsigned mode = 0666;
    bool folderMayBeLink = true;
};
// Backups: records about children, for their owner (and the group, on a
// shared drive) only, in a folder that is no link to elsewhere.
inline constexpr NewFileRules kOwnerAndGroupOnly{0660, false};

// The same safe replacement for output that is made piece by piece: pieces go
// to a temporary file beside path that has no name until commit(), which
// flushes it and renames it over path. Destroyed without commit (a stopped
// run, an error), it drops the temporary file and path stays as it was; a
// process killed before commit leaves nothing behind either.
class ReplacingWriter {
public:
    explicit ReplacingWriter(const std::string& path, NewFileRules rules = {});
    ~ReplacingWriter();
    ReplacingWriter(const ReplacingWriter&) = delete;
    ReplacingWriter& operator=(const ReplacingWriter&) = delete;
    void append(std::span<const uint8_t> data);
    void flush();  // everything appended so far reaches the disc
    void commit();
    // Flushes and closes the temporary file under a name beside path and
    // hands it over: returns its name, which the caller renames or removes.
    std::string stage();

private:
    void nameTemporary();
    void openFolder(const NewFileRules& rules);
    int openTemporary(unsigned mode);
    int createNamedTemporary(unsigned mode);

    std::string path_, temp_;
    std::string name_;   // the destination's name within its folder
    int folder_ = -1;    // where every name of this write is made (openat)
    int fd_ = -1;
    bool named_ = false;  // false while the temporary file is an unnamed O_TMPFILE
};

void makeDirectory(const std::string& path);
// Makes path a folder for its owner and group only, or finds it one. A
// symbolic link or a file of that name is refused (IoError), never followed.
void makePrivateFolder(const std::string& path);
void removeFile(const std::string& path);
void renameFile(const std::string& from, const std::string& to);  // IoError names `to`
// Makes the renames and removals in folder so far reach the disc.
void syncFolder(const std::string& folder);

// The names in a folder of the program's own ("." and ".." left out);
// nullopt when there is no such folder. A symbolic link there, or a folder
// that cannot be read, is an IoError: an empty list always means an empty folder.
std::optional<std::vector<std::string>> ownFolderNames(const std::string& path);

// Finds an existing entry of folder whose name equals name without regard to
// case; returns folder + "/" + the entry's real name, or folder + "/" + name.
std::string matchCase(const std::string& folder, const std::string& name);

}  // namespace fileio

// Test seam: the n-th read or write from now on (1 = the next) throws IoError(EIO).
namespace FaultInjection {
void failNthRead(int n);
void failNthWrite(int n);
void reset();
bool shouldFailRead();   // called by the file layer
bool shouldFailWrite();
// Writes asked of the file layer since the last failNthWrite or reset.
int writesSeen();
// The write that failNthWrite named has come and was failed.
bool writeFailureInjected();

// Steps: each write, flush, close, rename and removal of a file. The n-th
// step from now on fails with EIO; CutShort lets a write put half of its
// bytes in the file first, as a disc that fills up would.
enum class StepFault { None, Fails, CutShort };
void failNthStep(int n, StepFault fault = StepFault::Fails);
// Calls hook just before the n-th step from now on, counting also the steps
// that cannot fail (passStep): a test kills the process there.
void atNthStep(int n, std::function<void()> hook);
StepFault shouldFailStep();  // called by the file layer
void passStep();             // a step whose failure changes nothing, such as tidying up
int stepsSeen();             // steps that can fail
int stepsPassed();           // every step, for atNthStep
bool stepFailureInjected();
// How many temporary names this process has made so far: the next writer
// tries the numbers after it, where a test plants its links.
unsigned temporaryNamesMade();
}  // namespace FaultInjection

}  // namespace tallowby
