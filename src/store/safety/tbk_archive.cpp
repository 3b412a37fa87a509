// The ".tbk" reader: the head, then the body streamed through zstd a piece
// at a time. Memory stays a few pieces and zstd's window, whatever the file
// holds: the head bounds the content, the window is capped, and the frame
// must say it holds exactly what the head lists before anything is decompressed.
#include "store/safety/tbk_archive.h"

#include <zstd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "store/file_io.h"

namespace tallowby::backup::tbk {

namespace {

constexpr std::size_t kPiece = 64 * 1024;
// Its backups used a window of at most 2 MB; 8 MB leaves room, and no more.
constexpr int kMaxWindowLog = 23;
constexpr std::size_t kFrameHeaderMax = 18;  // the longest head a zstd frame has

class BodyReader {
public:
    BodyReader(const std::string& path, const head::Parsed& parsed, head::FileCheck& check)
        : path_(path), parsed_(parsed), check_(check), context_(ZSTD_createDCtx()), out_(ZSTD_DStreamOutSize()) {
        if (!context_) throw IoError(ENOMEM, "Out of memory");
        ZSTD_DCtx_setParameter(context_, ZSTD_d_windowLogMax, kMaxWindowLog);
    }
    ~BodyReader() { ZSTD_freeDCtx(context_); }
    BodyReader(const BodyReader&) = delete;
    BodyReader& operator=(const BodyReader&) = delete;

    void read() {
        uint64_t offset = 0;
        fileio::readInPieces(path_, kPiece, [&](std::span<const uint8_t> piece) {
            const uint64_t start = offset;
            offset += piece.size();
            if (offset <= parsed_.length) return;
            const std::size_t skip = start < parsed_.length ? static_cast<std::size_t>(parsed_.length - start) : 0;
            feed(piece.subspan(skip));
        });
        if (!sizeChecked_) startFrame();
        if (!frameDone_) head::damaged(path_, "its compressed files are cut short or damaged");
        check_.finish();
    }

private:
    void feed(std::span<const uint8_t> bytes) {
        if (bytes.empty()) return;
        if (sizeChecked_) return decompress(bytes);
        head_.insert(head_.end(), bytes.begin(), bytes.end());
        if (head_.size() >= kFrameHeaderMax) startFrame();
    }

    // The frame's head states its content size; it must be the head's.
    void startFrame() {
        if (ZSTD_getFrameContentSize(head_.data(), head_.size()) != parsed_.contentSize)
            head::damaged(path_, "its compressed files are cut short or damaged");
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
            if (ZSTD_isError(left)) head::damaged(path_, "its compressed files are cut short or damaged");
            check_.add(std::span<const uint8_t>(out_.data(), output.pos));
            full = output.pos == output.size;
            if (left == 0) frameDone_ = true;
        }
        if (input.pos < input.size) head::damaged(path_, "it holds more than its compressed files");
    }

    const std::string& path_;
    const head::Parsed& parsed_;
    head::FileCheck& check_;
    ZSTD_DCtx* context_;
    std::vector<uint8_t> out_;
    std::vector<uint8_t> head_;  // the frame's first bytes, until its head is whole
    bool sizeChecked_ = false;
    bool frameDone_ = false;
};

}  // namespace

bool looksLikeOne(const std::string& path) {
    const std::size_t length = std::strlen(kMagicLine) + 1;
    const auto size = fileio::fileSize(path);
    if (!size || *size < length) return false;
    std::vector<uint8_t> start(length);
    fileio::readAt(path, 0, start);
    return std::memcmp(start.data(), kMagicLine, length - 1) == 0 && start.back() == '\n';
}

head::Parsed readHead(const std::string& path) {
    const auto size = fileio::fileSize(path);
    if (!size) throw IoError(ENOENT, "No such file or directory", path);
    std::vector<uint8_t> start(std::min<uint64_t>(*size, head::kMaxHeadBytes));
    fileio::readAt(path, 0, start);
    return head::parse(path, start, kMagicLine);
}

void readBody(const std::string& path, const head::Parsed& parsed, head::FileCheck& check) {
    const auto size = fileio::fileSize(path);
    if (!size) throw IoError(ENOENT, "No such file or directory", path);
    if (*size > head::kMaxHeadBytes + ZSTD_compressBound(kMaxArchiveContent))
        head::damaged(path, "it is larger than any backup of a pupil file set");
    BodyReader reader(path, parsed, check);
    reader.read();
}

}  // namespace tallowby::backup::tbk
