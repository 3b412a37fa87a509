#pragma once
// What both backup formats share: the readable head that lists the files
// with their sizes and checksums, the checksum itself, and the check of each
// file's bytes against the head as they stream past.
//   "Tallowby backup <n>\n"
//   "<note>=<value>\n" ...              notes chosen by the writer
//   "file=<name> <size> <checksum>\n" ... one line per file (64 bits, hex)
//   "\n"
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "store/safety/backup_archive.h"

namespace tallowby::backup::head {

inline constexpr std::size_t kMaxHeadBytes = 16384;

[[noreturn]] void damaged(const std::string& path, const std::string& what);

struct Parsed {
    ArchiveHead head;
    std::size_t length = 0;  // bytes of the head, its closing empty line included
    uint64_t contentSize = 0;
};
// The head at the start of bytes, which must open with magicLine. Sizes are
// bounded by kMaxArchiveContent; a name is a plain word (no '/', no control
// characters) listed once.
Parsed parse(const std::string& path, std::span<const uint8_t> bytes, std::string_view magicLine);
std::string text(std::string_view magicLine, const std::vector<std::pair<std::string, std::string>>& notes,
                 const std::vector<ArchiveEntry>& entries);

// Eight bytes at a time, each word mixed in by a multiply and a shift: a few
// milliseconds for a full set, and any changed byte changes the result. Fed
// in pieces whose sizes are multiples of eight, then the tail.
class Checksum {
public:
    explicit Checksum(uint64_t size) : hash_(size * kMix) {}
    // Mixes in every whole word; returns how many bytes of the end were left.
    std::size_t addWords(std::span<const uint8_t> bytes);
    uint64_t finish(std::span<const uint8_t> tail);

private:
    static constexpr uint64_t kMix = 0x9e3779b97f4a7c15ull;
    uint64_t hash_;
};

// The files' bytes, handed in the head's order in pieces of any size, are
// split among the files and each checked against its size and checksum.
class FileCheck {
public:
    using Take = std::function<void(std::size_t file, std::span<const uint8_t>)>;
    FileCheck(const std::string& path, const Parsed& parsed, Take take);
    void add(std::span<const uint8_t> bytes);
    std::size_t currentFile();  // the file the next byte belongs to (entries.size() when all are whole)
    uint64_t produced() const { return produced_; }
    // Every file whole and matching its checksum; otherwise damaged.
    void finish();

private:
    const std::string& path_;
    const Parsed& parsed_;
    Take take_;
    std::vector<Checksum> sums_;
    std::vector<std::vector<uint8_t>> tails_;
    std::vector<uint64_t> seen_;
    std::size_t file_ = 0;
    uint64_t produced_ = 0;
};

}  // namespace tallowby::backup::head
