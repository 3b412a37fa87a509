#include "exchange/text_file_lines.h"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "store/file_io.h"

namespace tallowby {

namespace {

using Bytes = std::span<const uint8_t>;

// Cuts bytes that come in pieces into lines as TextLineReader cuts a whole
// file: at CR LF, LF or CR, past a byte-order mark at the start; a line end
// at the very end adds no empty line. A line begun in one piece and ended in
// a later one is gathered in `carry_`. The first piece holds the whole mark
// when there is one: pieces are whole but for the last, and never under
// three bytes.
class LineCutter {
public:
    explicit LineCutter(std::function<void(Bytes)> take) : take_(std::move(take)) {}

    void add(Bytes piece) {
        if (!started_) {
            started_ = true;
            hadMark_ = startsWithByteOrderMark(piece);
            if (hadMark_) piece = piece.subspan(3);
        }
        cut(piece);
    }

    void finish() {
        if (!carry_.empty()) take_(carry_);
    }

    bool hadByteOrderMark() const { return hadMark_; }

private:
    void cut(Bytes piece) {
        const std::size_t n = piece.size();
        std::size_t start = 0;
        if (lineFeedMayFollow_ && n > 0) {
            lineFeedMayFollow_ = false;
            if (piece[0] == '\n') start = 1;  // the LF of a CR LF split between pieces
        }
        while (start < n) {
            std::size_t end = lineEndFrom(piece, start);
            if (end == n) break;  // the line goes on in the next piece
            endLine(piece.subspan(start, end - start));
            if (piece[end] == '\r') {
                if (end + 1 == n)
                    lineFeedMayFollow_ = true;
                else if (piece[end + 1] == '\n')
                    ++end;
            }
            start = end + 1;
        }
        carry_.insert(carry_.end(), piece.begin() + static_cast<std::ptrdiff_t>(start), piece.end());
    }

    void endLine(Bytes rest) {
        if (carry_.empty()) {
            take_(rest);
            return;
        }
        carry_.insert(carry_.end(), rest.begin(), rest.end());
        take_(carry_);
        carry_.clear();
    }

    std::function<void(Bytes)> take_;
    std::vector<uint8_t> carry_;  // a line not yet ended
    bool started_ = false;
    bool hadMark_ = false;
    bool lineFeedMayFollow_ = false;  // the last piece ended on CR
};

void cutFile(const std::string& path, std::size_t pieceSize, LineCutter& cutter) {
    fileio::readInPieces(path, std::max<std::size_t>(pieceSize, 3), [&cutter](Bytes piece) { cutter.add(piece); });
    cutter.finish();
}

}  // namespace

void forEachTextFileLine(const std::string& path, const std::function<void(const TextLine&)>& take,
                         std::size_t pieceSize) {
    Utf8Evidence evidence;
    LineCutter looking([&evidence](Bytes line) { evidence.add(line); });
    cutFile(path, pieceSize, looking);
    const bool utf8 = looking.hadByteOrderMark() || evidence.saysUtf8();

    TextLine line;
    LineCutter reading([&](Bytes bytes) {
        decodeLine(bytes, utf8, line);
        take(line);
    });
    cutFile(path, pieceSize, reading);
}

}  // namespace tallowby
