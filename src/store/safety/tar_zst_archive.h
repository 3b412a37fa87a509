#pragma once
// The backup format: a tar archive compressed with zstd (".tar.zst"), which
// `tar --zstd -xf` opens by hand. Its members sit in one folder named after
// the backup, so that unpacking it never puts a file over the set it came
// from:
//   <backup name>/tallowby-backup.txt   the head (backup_head.h), first
//   <backup name>/senchild, ...         the files, in the head's order
// The head is a zstd frame of its own, so a listing decompresses a few
// hundred bytes per backup; the files follow in a second frame. Every frame
// carries zstd's checksum of its content, and the head each file's own.
#include <ctime>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "store/safety/backup_head.h"

namespace tallowby::backup::tarzst {

inline constexpr const char* kMagicLine = "Tallowby backup 2";
inline constexpr const char* kHeadMemberName = "tallowby-backup.txt";

// One file to archive: its entry in the head, and a function that hands its
// bytes over in pieces (and throws IoError when they are not those of the entry).
struct Member {
    ArchiveEntry entry;
    std::function<void(const std::function<void(std::span<const uint8_t>)>&)> bytes;
};
// Written through a temporary file renamed into place: a failure leaves no
// archive and throws IoError. The members are dated `when`.
void write(const std::string& path, const std::string& headText, const std::vector<Member>& members, std::time_t when);

// Both throw IoError: the file's own errors, or kDamagedRecord with what is
// wrong. Member names are compared, never used as paths.
head::Parsed readHead(const std::string& path);
void readBody(const std::string& path, const head::Parsed& parsed, head::FileCheck& check);

}  // namespace tallowby::backup::tarzst
