#pragma once
// A backup archive: a few named files, compressed into one file that any
// tar with zstd opens (".tar.zst", laid out in tar_zst_archive.h). Archives
// of the first format (".tbk", tbk_archive.h) are still read. It knows paths
// and bytes only; what the files mean is its callers' affair. Each archive
// opens with a readable head listing the files with their sizes and
// checksums (backup_head.h), read without the files; every size and checksum
// is checked when the archive is read back.
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace tallowby::backup {

struct ArchiveFile {
    std::string name;
    std::vector<uint8_t> bytes;
};

struct ArchiveEntry {
    std::string name;
    uint64_t size = 0;
    uint64_t checksum = 0;
};

struct ArchiveHead {
    std::vector<std::pair<std::string, std::string>> notes;
    std::vector<ArchiveEntry> entries;
    std::string note(const std::string& key) const;  // "" when absent
};

// Tells a file's bytes from another's; not proof against someone forging them.
uint64_t checksum(std::span<const uint8_t> bytes);
ArchiveEntry entryOf(const ArchiveFile& file);
// The same for a file on disc, read a piece at a time rather than held whole.
ArchiveEntry entryOfFile(const std::string& name, const std::string& path);

// Writes the archive safely (a temporary file renamed into place): a failure
// leaves no archive and throws IoError. Note keys and values and file names
// must not hold line breaks, "=" in a key or spaces in a name; a note
// "created" (seconds since 1970) dates the files inside. The folder inside
// is named after the archive's file, less ".tar.zst".
void writeArchive(const std::string& path, const std::vector<std::pair<std::string, std::string>>& notes,
                  const std::vector<ArchiveFile>& files);
// The same archive, byte for byte, of files on disc, each read once, a piece
// at a time, rather than held whole; a file whose size changes while it is
// read makes no archive (IoError).
struct ArchiveSource {
    std::string name;
    std::string path;
};
void writeArchiveOfFiles(const std::string& path, const std::vector<std::pair<std::string, std::string>>& notes,
                         const std::vector<ArchiveSource>& files);

// Both throw IoError: the file's own errors, or kDamagedRecord with what is
// wrong when the bytes are not a whole archive.
// The body is streamed: memory stays within the files the head lists (at most
// kMaxArchiveContent) and a few small buffers, however large the file is.
ArchiveHead readArchiveHead(const std::string& path);
std::vector<ArchiveFile> readArchive(const std::string& path);
// Reads the whole archive as readArchive does, keeping nothing: every size and
// checksum and the frame's own checksum. Throws as readArchive does.
void checkArchive(const std::string& path);

// The largest archive content read back: a full pupil file set (600 slots,
// 60 classes) with the headings and test names is 7.4 MB, so a damaged or
// hostile head cannot make the reader claim more memory than a set needs.
inline constexpr uint64_t kMaxArchiveContent = 8ull << 20;

}  // namespace tallowby::backup
