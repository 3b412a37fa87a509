// ".tar.zst" backups: libarchive lays out and reads the tar members, zstd
// compresses them here, so that the frames, their checksums and the window
// a reader accepts stay in the program's hands.
#include "store/safety/tar_zst_archive.h"

#include <archive.h>
#include <archive_entry.h>
#include <zstd.h>

#include <algorithm>
#include <cerrno>
#include <exception>
#include <memory>

#include "store/file_io.h"

namespace tallowby::backup::tarzst {

namespace {

// zstd's own default: a full 600-pupil set (7.4 MB of records) in about a
// fifth of a megabyte; higher levels gain little and cost many times the time.
constexpr int kCompressionLevel = 3;
constexpr std::size_t kPiece = 64 * 1024;
// A listing reads only the head's small frame: a small first read is enough.
constexpr std::size_t kHeadPiece = 4096;
// Our backups use a window of at most 2 MB; 8 MB leaves room, and no more.
constexpr int kMaxWindowLog = 23;
// What the tar layout adds to the files: a 512-byte header and padding per
// member, the head and the closing blocks, with room to spare.
constexpr uint64_t kMaxLayout = head::kMaxHeadBytes + 64 * 1024;
constexpr uint64_t kMaxOutput = kMaxArchiveContent + kMaxLayout;

std::string folderOf(const std::string& path) {
    std::string name = path.substr(path.find_last_of('/') + 1);
    const std::string extension = ".tar.zst";
    if (name.size() > extension.size() && name.ends_with(extension)) name.resize(name.size() - extension.size());
    return name;
}

// Frames of zstd straight into the destination file.
class FrameWriter {
public:
    explicit FrameWriter(fileio::ReplacingWriter& out)
        : out_(out), context_(ZSTD_createCCtx()), piece_(ZSTD_CStreamOutSize()) {
        if (!context_) throw IoError(ENOMEM, "Out of memory");
        ZSTD_CCtx_setParameter(context_, ZSTD_c_compressionLevel, kCompressionLevel);
        ZSTD_CCtx_setParameter(context_, ZSTD_c_checksumFlag, 1);
    }
    ~FrameWriter() { ZSTD_freeCCtx(context_); }
    FrameWriter(const FrameWriter&) = delete;
    FrameWriter& operator=(const FrameWriter&) = delete;

    void add(std::span<const uint8_t> bytes) { run(bytes, ZSTD_e_continue); }
    void endFrame() { run({}, ZSTD_e_end); }

private:
    void run(std::span<const uint8_t> bytes, ZSTD_EndDirective directive) {
        ZSTD_inBuffer input{bytes.data(), bytes.size(), 0};
        std::size_t left;
        do {
            ZSTD_outBuffer output{piece_.data(), piece_.size(), 0};
            left = ZSTD_compressStream2(context_, &output, &input, directive);
            if (ZSTD_isError(left)) throw IoError(EIO, "The backup could not be compressed");
            if (output.pos) out_.append(std::span<const uint8_t>(piece_.data(), output.pos));
        } while (directive == ZSTD_e_end ? left != 0 : input.pos < input.size);
    }

    fileio::ReplacingWriter& out_;
    ZSTD_CCtx* context_;
    std::vector<uint8_t> piece_;
};

// libarchive calls back with the tar's bytes; an error of ours is kept and
// thrown again once libarchive has returned.
struct WriteState {
    FrameWriter* frames;
    std::exception_ptr error;
};

la_ssize_t writeOut(struct archive*, void* state, const void* buffer, size_t length) {
    auto* s = static_cast<WriteState*>(state);
    try {
        s->frames->add(std::span(static_cast<const uint8_t*>(buffer), length));
    } catch (...) {
        s->error = std::current_exception();
        return -1;
    }
    return static_cast<la_ssize_t>(length);
}

struct ArchiveFree {
    void operator()(struct archive* a) const { archive_write_free(a); }
};
struct EntryFree {
    void operator()(struct archive_entry* e) const { archive_entry_free(e); }
};

class TarWriter {
public:
    TarWriter(FrameWriter& frames, std::string folder, std::time_t when)
        : archive_(archive_write_new()), folder_(std::move(folder)), when_(when) {
        state_.frames = &frames;
        if (!archive_) throw IoError(ENOMEM, "Out of memory");
        // Plain ustar, which every tar reads; no blocking, so that the head's
        // frame can end right after its member.
        archive_write_set_format_ustar(archive_.get());
        archive_write_set_bytes_per_block(archive_.get(), 0);
        check(archive_write_open(archive_.get(), &state_, nullptr, writeOut, nullptr));
    }
    void startMember(const std::string& name, uint64_t size) {
        std::unique_ptr<struct archive_entry, EntryFree> entry(archive_entry_new());
        if (!entry) throw IoError(ENOMEM, "Out of memory");
        archive_entry_set_pathname(entry.get(), (folder_ + "/" + name).c_str());
        archive_entry_set_filetype(entry.get(), AE_IFREG);
        archive_entry_set_perm(entry.get(), 0640);
        archive_entry_set_size(entry.get(), static_cast<la_int64_t>(size));
        archive_entry_set_mtime(entry.get(), when_, 0);
        check(archive_write_header(archive_.get(), entry.get()));
    }
    void data(std::span<const uint8_t> bytes) {
        if (bytes.empty()) return;
        if (archive_write_data(archive_.get(), bytes.data(), bytes.size()) != static_cast<la_ssize_t>(bytes.size()))
            fail();
    }
    void endMember() { check(archive_write_finish_entry(archive_.get())); }
    void close() { check(archive_write_close(archive_.get())); }

private:
    void check(int status) {
        if (status != ARCHIVE_OK) fail();
    }
    [[noreturn]] void fail() {
        if (state_.error) std::rethrow_exception(state_.error);
        const char* why = archive_error_string(archive_.get());
        throw IoError(EIO, std::string("The backup could not be laid out: ") + (why ? why : "unknown error"));
    }

    std::unique_ptr<struct archive, ArchiveFree> archive_;
    WriteState state_;
    std::string folder_;
    std::time_t when_;
};

}  // namespace

void write(const std::string& path, const std::string& headText, const std::vector<Member>& members, std::time_t when) {
    fileio::ReplacingWriter out(path, fileio::kOwnerAndGroupOnly);  // records about children
    FrameWriter frames(out);
    TarWriter tar(frames, folderOf(path), when);
    tar.startMember(kHeadMemberName, headText.size());
    tar.data(std::span(reinterpret_cast<const uint8_t*>(headText.data()), headText.size()));
    tar.endMember();
    frames.endFrame();
    for (const Member& member : members) {
        tar.startMember(member.entry.name, member.entry.size);
        member.bytes([&](std::span<const uint8_t> piece) { tar.data(piece); });
        tar.endMember();
    }
    tar.close();
    frames.endFrame();
    out.commit();
}

namespace {

// The file's zstd frames, decompressed a piece at a time as libarchive asks
// for more. Memory stays a few pieces and zstd's capped window; the output
// is capped at what a backup of a full set can hold.
class FrameSource {
public:
    FrameSource(const std::string& path, std::size_t piece)
        : path_(path), context_(ZSTD_createDCtx()), in_(piece), out_(ZSTD_DStreamOutSize()) {
        if (!context_) throw IoError(ENOMEM, "Out of memory");
        ZSTD_DCtx_setParameter(context_, ZSTD_d_windowLogMax, kMaxWindowLog);
        const auto size = fileio::fileSize(path);
        if (!size) throw IoError(ENOENT, "No such file or directory", path);
        if (*size > head::kMaxHeadBytes + ZSTD_compressBound(kMaxOutput))
            head::damaged(path, "it is larger than any backup of a pupil file set");
        size_ = *size;
    }
    ~FrameSource() { ZSTD_freeDCtx(context_); }
    FrameSource(const FrameSource&) = delete;
    FrameSource& operator=(const FrameSource&) = delete;

    // The next decompressed bytes; empty at the end of the file.
    std::span<const uint8_t> next() {
        for (;;) {
            if (input_.pos < input_.size || pending_) {
                ZSTD_outBuffer output{out_.data(), out_.size(), 0};
                const std::size_t before = input_.pos;
                const std::size_t left = ZSTD_decompressStream(context_, &output, &input_);
                if (ZSTD_isError(left)) head::damaged(path_, "its compressed files are cut short or damaged");
                inFrame_ = left != 0;
                pending_ = output.pos == output.size;
                produced_ += output.pos;
                if (produced_ > kMaxOutput) head::damaged(path_, "it holds more than any pupil file set");
                if (output.pos) return {out_.data(), output.pos};
                if (input_.pos == before && input_.pos < input_.size)
                    head::damaged(path_, "its compressed files are cut short or damaged");
                if (input_.pos < input_.size) continue;
            }
            if (offset_ == size_) {
                if (inFrame_) head::damaged(path_, "its compressed files are cut short or damaged");
                return {};
            }
            const std::size_t n = static_cast<std::size_t>(std::min<uint64_t>(in_.size(), size_ - offset_));
            fileio::readAt(path_, offset_, std::span(in_.data(), n));
            offset_ += n;
            input_ = {in_.data(), n, 0};
        }
    }

private:
    const std::string& path_;
    ZSTD_DCtx* context_;
    std::vector<uint8_t> in_, out_;
    ZSTD_inBuffer input_{nullptr, 0, 0};
    uint64_t size_ = 0, offset_ = 0, produced_ = 0;
    bool inFrame_ = false, pending_ = false;
};

struct ReadState {
    FrameSource* source;
    std::exception_ptr error;
};

la_ssize_t readIn(struct archive* a, void* state, const void** buffer) {
    auto* s = static_cast<ReadState*>(state);
    try {
        const std::span<const uint8_t> bytes = s->source->next();
        *buffer = bytes.data();
        return static_cast<la_ssize_t>(bytes.size());
    } catch (...) {
        s->error = std::current_exception();
        archive_set_error(a, EIO, "read failed");
        return -1;
    }
}

struct ReaderFree {
    void operator()(struct archive* a) const { archive_read_free(a); }
};

// The tar members as libarchive reads them from a FrameSource.
class TarReader {
public:
    TarReader(const std::string& path, std::size_t piece) : path_(path), source_(path, piece), archive_(archive_read_new()) {
        if (!archive_) throw IoError(ENOMEM, "Out of memory");
        state_.source = &source_;
        archive_read_support_format_tar(archive_.get());  // tar alone: no other format, no other filter
        if (archive_read_open(archive_.get(), &state_, nullptr, readIn, nullptr) != ARCHIVE_OK) fail();
    }

    // The next member, which must be a plain file named <folder>/<name>;
    // nullopt at the archive's end. Gives the name and the size.
    bool next(std::string& name, uint64_t& size) {
        struct archive_entry* entry = nullptr;
        const int status = archive_read_next_header(archive_.get(), &entry);
        if (status == ARCHIVE_EOF) return false;
        if (status != ARCHIVE_OK) fail();
        const char* pathname = archive_entry_pathname(entry);
        if (!pathname || archive_entry_filetype(entry) != AE_IFREG || !archive_entry_size_is_set(entry) ||
            archive_entry_size(entry) < 0)
            head::damaged(path_, "it holds something other than a backup's files");
        const std::string full(pathname);
        const std::size_t slash = full.find('/');
        if (slash == 0 || slash == std::string::npos || full.find('/', slash + 1) != std::string::npos)
            head::damaged(path_, "it holds something other than a backup's files");
        if (folder_.empty()) folder_ = full.substr(0, slash);
        if (full.compare(0, slash, folder_) != 0)
            head::damaged(path_, "it holds something other than a backup's files");
        name = full.substr(slash + 1);
        size = static_cast<uint64_t>(archive_entry_size(entry));
        return true;
    }

    // The member's bytes, a piece at a time; exactly size of them.
    void data(uint64_t size, const std::function<void(std::span<const uint8_t>)>& take) {
        std::vector<uint8_t> piece(std::min<uint64_t>(size, kPiece));
        uint64_t seen = 0;
        while (seen < size) {
            const la_ssize_t n = archive_read_data(archive_.get(), piece.data(), piece.size());
            if (n < 0) fail();
            if (n == 0) head::damaged(path_, "its compressed files are cut short or damaged");
            seen += static_cast<uint64_t>(n);
            take(std::span<const uint8_t>(piece.data(), static_cast<std::size_t>(n)));
        }
    }

    // After the tar's end: only the zeros tar pads with, in whole frames.
    void finish() {
        for (std::span<const uint8_t> rest = source_.next(); !rest.empty(); rest = source_.next())
            if (std::any_of(rest.begin(), rest.end(), [](uint8_t b) { return b != 0; }))
                head::damaged(path_, "it holds more than its compressed files");
    }

    head::Parsed readHeadMember() {
        std::string name;
        uint64_t size = 0;
        if (!next(name, size) || name != kHeadMemberName) head::damaged(path_, "it is not a Tallowby backup");
        if (size > head::kMaxHeadBytes) head::damaged(path_, "its head is not complete");
        std::vector<uint8_t> text;
        data(size, [&](std::span<const uint8_t> bytes) { text.insert(text.end(), bytes.begin(), bytes.end()); });
        head::Parsed parsed = head::parse(path_, text, kMagicLine);
        if (parsed.length != text.size()) head::damaged(path_, "its head is not complete");
        return parsed;
    }

private:
    [[noreturn]] void fail() {
        if (state_.error) std::rethrow_exception(state_.error);
        head::damaged(path_, "its compressed files are cut short or damaged");
    }

    const std::string& path_;
    FrameSource source_;
    std::unique_ptr<struct archive, ReaderFree> archive_;
    ReadState state_{};
    std::string folder_;
};

bool sameEntries(const head::Parsed& a, const head::Parsed& b) {
    if (a.head.entries.size() != b.head.entries.size()) return false;
    for (std::size_t k = 0; k < a.head.entries.size(); ++k) {
        const ArchiveEntry &x = a.head.entries[k], &y = b.head.entries[k];
        if (x.name != y.name || x.size != y.size || x.checksum != y.checksum) return false;
    }
    return true;
}

}  // namespace

head::Parsed readHead(const std::string& path) {
    TarReader reader(path, kHeadPiece);
    return reader.readHeadMember();
}

void readBody(const std::string& path, const head::Parsed& parsed, head::FileCheck& check) {
    TarReader reader(path, kPiece);
    if (!sameEntries(reader.readHeadMember(), parsed)) head::damaged(path, "it changed while it was read");
    for (const ArchiveEntry& entry : parsed.head.entries) {
        std::string name;
        uint64_t size = 0;
        if (!reader.next(name, size)) head::damaged(path, "its compressed files are cut short or damaged");
        if (name != entry.name || size != entry.size)
            head::damaged(path, "its files are not the ones its head lists");
        reader.data(size, [&](std::span<const uint8_t> bytes) { check.add(bytes); });
    }
    std::string name;
    uint64_t size = 0;
    if (reader.next(name, size)) head::damaged(path, "it holds more than its compressed files");
    reader.finish();
    check.finish();
}

}  // namespace tallowby::backup::tarzst
