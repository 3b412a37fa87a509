// Backup archives through zstd. The head is plain text so a listing reads a
// few hundred bytes per archive; the body is one zstd frame, checked by the
// frame's own checksum and by each file's.
#include "store/safety/backup_archive.h"

#include <zstd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <functional>

#include "store/file_io.h"

namespace tallowby::backup {

namespace {

constexpr const char* kMagicLine = "Tallowby backup 1";
constexpr std::size_t kMaxHeadBytes = 16384;
constexpr std::size_t kMaxHeadLines = 64;
// zstd's own default: a full 600-pupil set (7.4 MB of records) in about a
// fifth of a megabyte; higher levels gain little and cost many times the time.
constexpr int kCompressionLevel = 3;
// Files on disc are read this much at a time.
constexpr std::size_t kPiece = 64 * 1024;

[[noreturn]] void damaged(const std::string& path, const std::string& what) {
    throw IoError(EBADMSG, "Damaged backup " + path + ": " + what);
}

struct ParsedHead {
    ArchiveHead head;
    std::size_t bodyOffset = 0;
    uint64_t contentSize = 0;
};

ParsedHead parseHead(const std::string& path, std::span<const uint8_t> bytes) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    ParsedHead parsed;
    std::size_t at = 0;
    for (std::size_t lineNumber = 0;; ++lineNumber) {
        const std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos || lineNumber > kMaxHeadLines) damaged(path, "its head is not complete");
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        if (lineNumber == 0) {
            if (line != kMagicLine) damaged(path, "it is not a Tallowby backup");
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
        if (first == 0 || first == std::string_view::npos || second == std::string_view::npos)
            damaged(path, "a file line of its head is not complete");
        ArchiveEntry entry;
        entry.name = std::string(value.substr(0, first));
        const std::string_view size = value.substr(first + 1, second - first - 1), sum = value.substr(second + 1);
        const auto sizeRead = std::from_chars(size.data(), size.data() + size.size(), entry.size);
        const auto sumRead = std::from_chars(sum.data(), sum.data() + sum.size(), entry.checksum, 16);
        if (sizeRead.ec != std::errc() || sizeRead.ptr != size.data() + size.size() || sumRead.ec != std::errc() ||
            sumRead.ptr != sum.data() + sum.size())
            damaged(path, "a file line of its head holds no size or checksum");
        parsed.contentSize += entry.size;
        if (entry.size > kMaxArchiveContent || parsed.contentSize > kMaxArchiveContent)
            damaged(path, "it claims to hold more than any pupil file set");
        parsed.head.entries.push_back(std::move(entry));
    }
    parsed.bodyOffset = at;
    return parsed;
}

// Every file's bytes in one zstd frame, with the frame's content checksum,
// handed in as pieces of any size: the frame is the same however they come.
class Compressor {
public:
    explicit Compressor(uint64_t total) : context_(ZSTD_createCCtx()), piece_(ZSTD_CStreamOutSize()) {
        if (!context_) throw IoError(ENOMEM, "Out of memory");
        ZSTD_CCtx_setParameter(context_, ZSTD_c_compressionLevel, kCompressionLevel);
        ZSTD_CCtx_setParameter(context_, ZSTD_c_checksumFlag, 1);
        ZSTD_CCtx_setPledgedSrcSize(context_, total);
    }
    ~Compressor() { ZSTD_freeCCtx(context_); }
    Compressor(const Compressor&) = delete;
    Compressor& operator=(const Compressor&) = delete;

    void add(std::span<const uint8_t> bytes) { run(bytes, ZSTD_e_continue); }
    std::vector<uint8_t> finish() {
        run({}, ZSTD_e_end);
        return std::move(out_);
    }

private:
    // Compressed through a small buffer: a set's files shrink many times over,
    // and a buffer for the worst case would be as large as the set, all of it
    // made and cleared for a few hundred kilobytes.
    void run(std::span<const uint8_t> bytes, ZSTD_EndDirective directive) {
        ZSTD_inBuffer input{bytes.data(), bytes.size(), 0};
        std::size_t left;
        do {
            ZSTD_outBuffer output{piece_.data(), piece_.size(), 0};
            left = ZSTD_compressStream2(context_, &output, &input, directive);
            if (ZSTD_isError(left)) throw IoError(EIO, "The backup could not be compressed");
            out_.insert(out_.end(), piece_.begin(), piece_.begin() + static_cast<std::ptrdiff_t>(output.pos));
        } while (directive == ZSTD_e_end ? left != 0 : input.pos < input.size);
    }

    ZSTD_CCtx* context_;
    std::vector<uint8_t> piece_;
    std::vector<uint8_t> out_;
};

}  // namespace

std::string ArchiveHead::note(const std::string& key) const {
    for (const auto& [k, v] : notes)
        if (k == key) return v;
    return {};
}

namespace {

// Eight bytes at a time, each word mixed in by a multiply and a shift: a few
// milliseconds for a full set, and any changed byte changes the result. Fed
// in pieces whose sizes are multiples of eight, then the tail.
class Checksum {
public:
    explicit Checksum(uint64_t size) : hash_(size * kMix) {}
    // Mixes in every whole word; returns how many bytes of the end were left.
    std::size_t addWords(std::span<const uint8_t> bytes) {
        std::size_t at = 0;
        for (; at + 8 <= bytes.size(); at += 8) {
            uint64_t word;
            std::memcpy(&word, bytes.data() + at, 8);
            mixIn(word);
        }
        return bytes.size() - at;
    }
    uint64_t finish(std::span<const uint8_t> tail) {
        uint64_t word = 0;
        if (!tail.empty()) std::memcpy(&word, tail.data(), tail.size());
        mixIn(word ^ 0xff);
        return hash_;
    }

private:
    static constexpr uint64_t kMix = 0x9e3779b97f4a7c15ull;
    void mixIn(uint64_t word) {
        hash_ = (hash_ ^ word) * kMix;
        hash_ ^= hash_ >> 29;
    }
    uint64_t hash_;
};

}  // namespace

uint64_t checksum(std::span<const uint8_t> bytes) {
    Checksum sum(bytes.size());
    const std::size_t left = sum.addWords(bytes);
    return sum.finish(bytes.last(left));
}

ArchiveEntry entryOfFile(const std::string& name, const std::string& path) {
    const auto size = fileio::fileSize(path);
    if (!size) throw IoError(ENOENT, "No such file or directory", path);
    // A small piece at a time, read into the same buffer again and again: the
    // whole file is never held. Pieces of whole words leave a tail only at the end.
    Checksum sum(*size);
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

namespace {

std::string headOf(const std::vector<std::pair<std::string, std::string>>& notes, const std::vector<ArchiveEntry>& entries) {
    std::string head = std::string(kMagicLine) + "\n";
    for (const auto& [key, value] : notes) head += key + "=" + value + "\n";
    for (const ArchiveEntry& entry : entries) {
        char sum[17];
        std::snprintf(sum, sizeof sum, "%016llx", static_cast<unsigned long long>(entry.checksum));
        head += "file=" + entry.name + " " + std::to_string(entry.size) + " " + sum + "\n";
    }
    return head + "\n";
}

void writeHeadAndBody(const std::string& path, const std::string& head, std::span<const uint8_t> body) {
    fileio::ReplacingWriter out(path, fileio::kOwnerAndGroupOnly);  // records about children
    out.append(std::span(reinterpret_cast<const uint8_t*>(head.data()), head.size()));
    out.append(body);
    out.commit();
}

}  // namespace

void writeArchive(const std::string& path, const std::vector<std::pair<std::string, std::string>>& notes,
                  const std::vector<ArchiveFile>& files) {
    std::vector<ArchiveEntry> entries;
    uint64_t total = 0;
    for (const ArchiveFile& file : files) {
        entries.push_back(entryOf(file));
        total += file.bytes.size();
    }
    Compressor body(total);
    for (const ArchiveFile& file : files) body.add(file.bytes);
    writeHeadAndBody(path, headOf(notes, entries), body.finish());
}

void writeArchiveOfFiles(const std::string& path, const std::vector<std::pair<std::string, std::string>>& notes,
                         const std::vector<ArchiveSource>& files) {
    std::vector<ArchiveEntry> entries;
    uint64_t total = 0;
    for (const ArchiveSource& file : files) {
        const auto size = fileio::fileSize(file.path);
        if (!size) throw IoError(ENOENT, "No such file or directory", file.path);
        entries.push_back({file.name, *size, 0});
        total += *size;
    }
    // One pass over each file: its checksum, for the head, is of the very
    // bytes compressed into the body, which is held until the head is known.
    Compressor body(total);
    for (std::size_t k = 0; k < files.size(); ++k) {
        Checksum sum(entries[k].size);
        uint64_t seen = 0;
        std::vector<uint8_t> tail;
        fileio::readInPieces(files[k].path, kPiece, [&](std::span<const uint8_t> piece) {
            seen += piece.size();
            const std::size_t left = sum.addWords(piece);
            tail.assign(piece.end() - static_cast<std::ptrdiff_t>(left), piece.end());
            body.add(piece);
        });
        if (seen != entries[k].size) throw IoError(EAGAIN, "The file changed while it was read", files[k].path);
        entries[k].checksum = sum.finish(tail);
    }
    writeHeadAndBody(path, headOf(notes, entries), body.finish());
}

ArchiveHead readArchiveHead(const std::string& path) {
    const auto size = fileio::fileSize(path);
    if (!size) throw IoError(ENOENT, "No such file or directory");
    std::vector<uint8_t> start(std::min<uint64_t>(*size, kMaxHeadBytes));
    fileio::readAt(path, 0, start);
    return parseHead(path, start).head;
}

namespace {

// The archive's body streamed through zstd a piece at a time, each file's
// bytes handed to take as they come, its checksum and size checked at its
// end. Memory stays a few pieces and zstd's window, whatever the file holds:
// the head bounds the content, the window is capped, and the frame must say
// it holds exactly what the head lists before anything is decompressed.
class BodyReader {
public:
    BodyReader(const std::string& path, const ParsedHead& parsed,
               std::function<void(std::size_t file, std::span<const uint8_t>)> take)
        : path_(path), parsed_(parsed), take_(std::move(take)), context_(ZSTD_createDCtx()),
          out_(ZSTD_DStreamOutSize()) {
        if (!context_) throw IoError(ENOMEM, "Out of memory");
        ZSTD_DCtx_setParameter(context_, ZSTD_d_windowLogMax, kMaxWindowLog);
        const auto& entries = parsed_.head.entries;
        for (const ArchiveEntry& entry : entries) sums_.emplace_back(entry.size);
        tails_.resize(entries.size());
        seen_.resize(entries.size(), 0);
    }
    ~BodyReader() { ZSTD_freeDCtx(context_); }
    BodyReader(const BodyReader&) = delete;
    BodyReader& operator=(const BodyReader&) = delete;

    void read() {
        uint64_t offset = 0;
        fileio::readInPieces(path_, kPiece, [&](std::span<const uint8_t> piece) {
            const uint64_t start = offset;
            offset += piece.size();
            if (offset <= parsed_.bodyOffset) return;
            const std::size_t skip = start < parsed_.bodyOffset ? static_cast<std::size_t>(parsed_.bodyOffset - start) : 0;
            feed(piece.subspan(skip));
        });
        if (!sizeChecked_) startFrame();
        if (!frameDone_ || produced_ != parsed_.contentSize) damaged(path_, "its compressed files are cut short or damaged");
        for (std::size_t k = 0; k < parsed_.head.entries.size(); ++k)
            if (sums_[k].finish(tails_[k]) != parsed_.head.entries[k].checksum)
                damaged(path_, "the file " + parsed_.head.entries[k].name + " does not match its checksum");
    }

private:
    // Our backups use a window of at most 2 MB; 8 MB leaves room, and no more.
    static constexpr int kMaxWindowLog = 23;
    static constexpr std::size_t kFrameHeaderMax = 18;  // the longest head a zstd frame has

    void feed(std::span<const uint8_t> bytes) {
        if (bytes.empty()) return;
        if (sizeChecked_) return decompress(bytes);
        head_.insert(head_.end(), bytes.begin(), bytes.end());
        if (head_.size() >= kFrameHeaderMax) startFrame();
    }

    // The frame's head states its content size; it must be the head's.
    void startFrame() {
        if (ZSTD_getFrameContentSize(head_.data(), head_.size()) != parsed_.contentSize)
            damaged(path_, "its compressed files are cut short or damaged");
        sizeChecked_ = true;
        std::vector<uint8_t> start;
        start.swap(head_);
        decompress(start);
    }

    void decompress(std::span<const uint8_t> bytes) {
        ZSTD_inBuffer input{bytes.data(), bytes.size(), 0};
        // A full output buffer may leave bytes inside zstd: ask again until it has room to spare.
        bool full = true;
        while (!frameDone_ && (input.pos < input.size || full)) {
            ZSTD_outBuffer output{out_.data(), out_.size(), 0};
            const std::size_t left = ZSTD_decompressStream(context_, &output, &input);
            if (ZSTD_isError(left)) damaged(path_, "its compressed files are cut short or damaged");
            hand(std::span<const uint8_t>(out_.data(), output.pos));
            full = output.pos == output.size;
            if (left == 0) frameDone_ = true;
        }
        if (input.pos < input.size) damaged(path_, "it holds more than its compressed files");
    }

    // Splits decompressed bytes among the files in the head's order.
    void hand(std::span<const uint8_t> bytes) {
        produced_ += bytes.size();
        if (produced_ > parsed_.contentSize) damaged(path_, "its compressed files are cut short or damaged");
        const auto& entries = parsed_.head.entries;
        while (!bytes.empty()) {
            while (file_ < entries.size() && seen_[file_] == entries[file_].size) ++file_;
            if (file_ == entries.size()) damaged(path_, "its compressed files are cut short or damaged");
            const std::size_t n =
                static_cast<std::size_t>(std::min<uint64_t>(bytes.size(), entries[file_].size - seen_[file_]));
            const std::span<const uint8_t> part = bytes.first(n);
            seen_[file_] += n;
            // Whole words go to the checksum; a tail short of a word waits for the next bytes.
            std::vector<uint8_t>& tail = tails_[file_];
            std::size_t at = 0;
            if (!tail.empty()) {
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
            if (take_) take_(file_, part);
            bytes = bytes.subspan(n);
        }
    }

    const std::string& path_;
    const ParsedHead& parsed_;
    std::function<void(std::size_t, std::span<const uint8_t>)> take_;
    ZSTD_DCtx* context_;
    std::vector<uint8_t> out_;
    std::vector<uint8_t> head_;  // the frame's first bytes, until its head is whole
    std::vector<Checksum> sums_;
    std::vector<std::vector<uint8_t>> tails_;
    std::vector<uint64_t> seen_;
    std::size_t file_ = 0;
    uint64_t produced_ = 0;
    bool sizeChecked_ = false;
    bool frameDone_ = false;
};

ParsedHead readHead(const std::string& path) {
    const auto size = fileio::fileSize(path);
    if (!size) throw IoError(ENOENT, "No such file or directory", path);
    if (*size > kMaxHeadBytes + ZSTD_compressBound(kMaxArchiveContent))
        damaged(path, "it is larger than any backup of a pupil file set");
    std::vector<uint8_t> start(std::min<uint64_t>(*size, kMaxHeadBytes));
    fileio::readAt(path, 0, start);
    return parseHead(path, start);
}

}  // namespace

std::vector<ArchiveFile> readArchive(const std::string& path) {
    const ParsedHead parsed = readHead(path);
    std::vector<ArchiveFile> files;
    for (const ArchiveEntry& entry : parsed.head.entries) {
        files.push_back({entry.name, {}});
        files.back().bytes.reserve(static_cast<std::size_t>(entry.size));  // bounded by the head's check
    }
    BodyReader reader(path, parsed, [&](std::size_t file, std::span<const uint8_t> bytes) {
        files[file].bytes.insert(files[file].bytes.end(), bytes.begin(), bytes.end());
    });
    reader.read();
    return files;
}

void checkArchive(const std::string& path) {
    const ParsedHead parsed = readHead(path);
    BodyReader reader(path, parsed, nullptr);
    reader.read();
}

}  // namespace tallowby::backup
