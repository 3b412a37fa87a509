// The head of a backup and the check of its files' bytes against it.
#include "store/safety/backup_head.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>

#include "store/file_io.h"

namespace tallowby::backup::head {

namespace {

// Parsing stops with damage once the line count passes this, so a head holds its first line and at
// most 64 further lines, the closing empty line among them.
constexpr std::size_t kMaxHeadLines = 64;
constexpr std::size_t kMaxNameLength = 32;

// Accepts 1 to 32 printable ASCII characters other than '/' and '\\'. Space, control bytes and any
// byte from 0x7f up are refused, as are "." and "..".
bool plainName(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameLength || name == "." || name == "..") return false;
    for (char c : name)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x21 || static_cast<unsigned char>(c) >= 0x7f)
            return false;
    return true;
}

}  // namespace

// Never returns: every failure to read a head or its files ends here as an IoError with EBADMSG.
void damaged(const std::string& path, const std::string& what) {
    throw IoError(EBADMSG, "Damaged backup " + path + ": " + what);
}

// The bytes must reach past the closing empty line, or no '\n' is found and the head counts as
// incomplete. A value is split at its first '=' only, so it may hold more. Example: a 10-byte
// magic line, a note "a=1" and the empty line give a length of 11 + 4 + 1 = 16.
Parsed parse(const std::string& path, std::span<const uint8_t> bytes, std::string_view magicLine) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    Parsed parsed;
    std::size_t at = 0;
    for (std::size_t lineNumber = 0;; ++lineNumber) {
        const std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos || lineNumber > kMaxHeadLines) damaged(path, "its head is not complete");
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        if (lineNumber == 0) {
            if (line != magicLine) damaged(path, "it is not a Tallowby backup");
            continue;
        }
        if (line.empty()) break;
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) damaged(path, "a line of its head holds no '='");
        const std::string key(line.substr(0, equals));
        const std::string_view value = line.substr(equals + 1);
        if (key != "file") {
            parsed.head.notes.emplace_back(key, std::string(value));
            continue;
        }
        // "<name> <size> <checksum in hex>"
        const std::size_t first = value.find(' '), second = value.find(' ', first + 1);
        // A first space at 0 means an empty name. Everything after the second space is the
        // checksum, so a third space fails its parse below.
        if (first == 0 || first == std::string_view::npos || second == std::string_view::npos)
            damaged(path, "a file line of its head is not complete");
        ArchiveEntry entry;
        entry.name = std::string(value.substr(0, first));
        if (!plainName(entry.name)) damaged(path, "its head names a file that no backup holds");
        for (const ArchiveEntry& earlier : parsed.head.entries)
            if (earlier.name == entry.name) damaged(path, "its head lists a file twice");
        const std::string_view size = value.substr(first + 1, second - first - 1), sum = value.substr(second + 1);
        // Both numbers must use every character they are given. A size too large for 64 bits fails
        // here as out of range.
        const auto sizeRead = std::from_chars(size.data(), size.data() + size.size(), entry.size);
        const auto sumRead = std::from_chars(sum.data(), sum.data() + sum.size(), entry.checksum, 16);
        if (sizeRead.ec != std::errc() || sizeRead.ptr != size.data() + size.size() || sumRead.ec != std::errc() ||
            sumRead.ptr != sum.data() + sum.size())
            damaged(path, "a file line of its head holds no size or checksum");
        parsed.contentSize += entry.size;
        // Testing the entry's own size first keeps the running total from wrapping: the total was
        // at most the bound before the addition.
        if (entry.size > kMaxArchiveContent || parsed.contentSize > kMaxArchiveContent)
            damaged(path, "it claims to hold more than any pupil file set");
        parsed.head.entries.push_back(std::move(entry));
    }
    parsed.length = at;
    return parsed;
}

// Writes what parse reads back, with nothing escaped. A line break in a note, or a space in a
// name, would give a head that parses differently.
std::string text(std::string_view magicLine, const std::vector<std::pair<std::string, std::string>>& notes,
                 const std::vector<ArchiveEntry>& entries) {
    std::string head = std::string(magicLine) + "\n";
    for (const auto& [key, value] : notes) head += key + "=" + value + "\n";
    for (const ArchiveEntry& entry : entries) {
        // 16 hex digits and the terminator.
        char sum[17];
        std::snprintf(sum, sizeof sum, "%016llx", static_cast<unsigned long long>(entry.checksum));
        head += "file=" + entry.name + " " + std::to_string(entry.size) + " " + sum + "\n";
    }
    return head + "\n";
}

// Keeps nothing between calls. With 21 bytes, two words are mixed and 5 is returned; the caller
// must hold those 5 bytes for the next piece or for finish.
std::size_t Checksum::addWords(std::span<const uint8_t> bytes) {
    std::size_t at = 0;
    for (; at + 8 <= bytes.size(); at += 8) {
        uint64_t word;
        std::memcpy(&word, bytes.data() + at, 8);
        hash_ = (hash_ ^ word) * kMix;
        hash_ ^= hash_ >> 29;
    }
    return bytes.size() - at;
}

uint64_t Checksum::finish(std::span<const uint8_t> tail) {
    uint64_t word = 0;
    if (!tail.empty()) std::memcpy(&word, tail.data(), tail.size());
    // The tail is zero-padded, so "ab" and "ab\0" fill the same word. The size mixed in when the
    // Checksum was made tells them apart, and the 0xff marks the end.
    word ^= 0xff;
    hash_ = (hash_ ^ word) * kMix;
    hash_ ^= hash_ >> 29;
    return hash_;
}

// Only references to path and parsed are kept, so both must outlive this object. Each sum is
// seeded with the size its entry claims.
FileCheck::FileCheck(const std::string& path, const Parsed& parsed, Take take)
    : path_(path), parsed_(parsed), take_(std::move(take)) {
    for (const ArchiveEntry& entry : parsed_.head.entries) sums_.emplace_back(entry.size);
    tails_.resize(parsed_.head.entries.size());
    seen_.resize(parsed_.head.entries.size(), 0);
}

std::size_t FileCheck::currentFile() {
    const auto& entries = parsed_.head.entries;
    while (file_ < entries.size() && seen_[file_] == entries[file_].size) ++file_;
    return file_;
}

void FileCheck::add(std::span<const uint8_t> bytes) {
    produced_ += bytes.size();
    // Bytes beyond the head's total are damage, even before they are split among files.
    if (produced_ > parsed_.contentSize) damaged(path_, "its compressed files are cut short or damaged");
    const auto& entries = parsed_.head.entries;
    while (!bytes.empty()) {
        if (currentFile() == entries.size()) damaged(path_, "its compressed files are cut short or damaged");
        const std::size_t n =
            static_cast<std::size_t>(std::min<uint64_t>(bytes.size(), entries[file_].size - seen_[file_]));
        const std::span<const uint8_t> part = bytes.first(n);
        seen_[file_] += n;
        // Whole words go to the checksum; a tail short of a word waits for the next bytes.
        std::vector<uint8_t>& tail = tails_[file_];
        std::size_t at = 0;
        if (!tail.empty()) {
            // With a 5-byte tail and a 6-byte part, 3 bytes complete a word. The other 3 pass
            // through addWords and come back as the new tail.
            const std::size_t more = std::min(part.size(), 8 - tail.size());
            tail.insert(tail.end(), part.begin(), part.begin() + static_cast<std::ptrdiff_t>(more));
            at = more;
            if (tail.size() == 8) {
                sums_[file_].addWords(tail);
                tail.clear();
            }
        }
        const std::size_t left = sums_[file_].addWords(part.subspan(at));
        tail.insert(tail.end(), part.end() - static_cast<std::ptrdiff_t>(left), part.end());
        // Take receives every byte of the part, including those still held in the tail.
        if (take_) take_(file_, part);
        bytes = bytes.subspan(n);
    }
}

void FileCheck::finish() {
    // The totals must match, and add never lets a file exceed its size. So a match here means
    // every file is whole before its checksum is compared.
    if (produced_ != parsed_.contentSize) damaged(path_, "its compressed files are cut short or damaged");
    for (std::size_t k = 0; k < parsed_.head.entries.size(); ++k)
        if (sums_[k].finish(tails_[k]) != parsed_.head.entries[k].checksum)
            damaged(path_, "the file " + parsed_.head.entries[k].name + " does not match its checksum");
}

}  // namespace tallowby::backup::head
