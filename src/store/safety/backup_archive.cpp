// Backup archives: written as ".tar.zst", read in that format or in the
// first one (".tbk"), told apart by their first bytes.
#include "store/safety/backup_archive.h"

#include <cerrno>

#include "store/file_io.h"
#include "store/safety/backup_head.h"
#include "store/safety/tar_zst_archive.h"
#include "store/safety/tbk_archive.h"

namespace tallowby::backup {

namespace {

// Files on disc are read this much at a time.
constexpr std::size_t kPiece = 64 * 1024;

uint64_t createdNote(const std::vector<std::pair<std::string, std::string>>& notes) {
    for (const auto& [key, value] : notes)
        if (key == "created" && !value.empty() && value.size() < 19 &&
            value.find_first_not_of("0123456789") == std::string::npos)
            return std::stoull(value);
    return 0;
}

head::Parsed readAnyHead(const std::string& path) {
    return tbk::looksLikeOne(path) ? tbk::readHead(path) : tarzst::readHead(path);
}

void readAnyBody(const std::string& path, const head::Parsed& parsed, head::FileCheck& check) {
    if (tbk::looksLikeOne(path))
        tbk::readBody(path, parsed, check);
    else
        tarzst::readBody(path, parsed, check);
}

}  // namespace

std::string ArchiveHead::note(const std::string& key) const {
    for (const auto& [k, v] : notes)
        if (k == key) return v;
    return {};
}

uint64_t checksum(std::span<const uint8_t> bytes) {
    head::Checksum sum(bytes.size());
    const std::size_t left = sum.addWords(bytes);
    return sum.finish(bytes.last(left));
}

ArchiveEntry entryOfFile(const std::string& name, const std::string& path) {
    const auto size = fileio::fileSize(path);
    if (!size) throw IoError(ENOENT, "No such file or directory", path);
    // A small piece at a time, read into the same buffer again and again: the
    // whole file is never held. Pieces of whole words leave a tail only at the end.
    head::Checksum sum(*size);
    uint64_t seen = 0;
    std::vector<uint8_t> tail;
    fileio::readInPieces(path, kPiece, [&](std::span<const uint8_t> piece) {
        seen += piece.size();
        const std::size_t left = sum.addWords(piece);
        tail.assign(piece.end() - static_cast<std::ptrdiff_t>(left), piece.end());
    });
    if (seen != *size) throw IoError(EAGAIN, "The file changed while it was read", path);
    return {name, *size, sum.finish(tail)};
}

ArchiveEntry entryOf(const ArchiveFile& file) { return {file.name, file.bytes.size(), checksum(file.bytes)}; }

void writeArchive(const std::string& path, const std::vector<std::pair<std::string, std::string>>& notes,
                  const std::vector<ArchiveFile>& files) {
    std::vector<ArchiveEntry> entries;
    std::vector<tarzst::Member> members;
    for (const ArchiveFile& file : files) {
        entries.push_back(entryOf(file));
        members.push_back({entries.back(), [&file](const auto& take) { take(file.bytes); }});
    }
    tarzst::write(path, head::text(tarzst::kMagicLine, notes, entries), members, createdNote(notes));
}

void writeArchiveOfFiles(const std::string& path, const std::vector<std::pair<std::string, std::string>>& notes,
                         const std::vector<ArchiveSource>& files) {
    // The head comes first, so each file is read twice: once for its
    // checksum, once into the archive, where its bytes must give the same
    // checksum again (a file changing between the two makes no archive).
    std::vector<ArchiveEntry> entries;
    for (const ArchiveSource& file : files) entries.push_back(entryOfFile(file.name, file.path));
    std::vector<tarzst::Member> members;
    for (std::size_t k = 0; k < files.size(); ++k) {
        const ArchiveSource& file = files[k];
        const ArchiveEntry& entry = entries[k];
        members.push_back({entry, [&file, &entry](const auto& take) {
                               head::Checksum sum(entry.size);
                               uint64_t seen = 0;
                               std::vector<uint8_t> tail;
                               fileio::readInPieces(file.path, kPiece, [&](std::span<const uint8_t> piece) {
                                   seen += piece.size();
                                   if (seen > entry.size)
                                       throw IoError(EAGAIN, "The file changed while it was read", file.path);
                                   const std::size_t left = sum.addWords(piece);
                                   tail.assign(piece.end() - static_cast<std::ptrdiff_t>(left), piece.end());
                                   take(piece);
                               });
                               if (seen != entry.size || sum.finish(tail) != entry.checksum)
                                   throw IoError(EAGAIN, "The file changed while it was read", file.path);
                           }});
    }
    tarzst::write(path, head::text(tarzst::kMagicLine, notes, entries), members, createdNote(notes));
}

ArchiveHead readArchiveHead(const std::string& path) { return readAnyHead(path).head; }

std::vector<ArchiveFile> readArchive(const std::string& path) {
    const head::Parsed parsed = readAnyHead(path);
    std::vector<ArchiveFile> files;
    for (const ArchiveEntry& entry : parsed.head.entries) {
        files.push_back({entry.name, {}});
        files.back().bytes.reserve(static_cast<std::size_t>(entry.size));  // bounded by the head's check
    }
    head::FileCheck check(path, parsed, [&](std::size_t file, std::span<const uint8_t> bytes) {
        files[file].bytes.insert(files[file].bytes.end(), bytes.begin(), bytes.end());
    });
    readAnyBody(path, parsed, check);
    return files;
}

void checkArchive(const std::string& path) {
    const head::Parsed parsed = readAnyHead(path);
    head::FileCheck check(path, parsed, nullptr);
    readAnyBody(path, parsed, check);
}

}  // namespace tallowby::backup
