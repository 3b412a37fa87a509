/*
 * Builds, from one QString, its UTF-8 form and two lookup tables between UTF-8 byte offsets and
 * UTF-16 positions. Each table has an end entry, so the offset just past the text maps too.
 */
#include "ui/aids/text_positions.h"

#include <algorithm>

#include "store/unicode_text.h"

namespace tallowby::ui {

TextPositions::TextPositions(const QString& text) {
    utf8_.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size();) {
        char32_t codePoint = text.at(i).unicode();
        qsizetype units = 1;
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            codePoint = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            units = 2;
        } else if (text.at(i).isSurrogate()) {
            codePoint = U'\uFFFD';  // half of a pair: no character of its own
        }
        const std::size_t first = utf8_.size();
        appendUtf8(utf8_, codePoint);
        // Every byte of a character points to the character's first unit. For "😀" alone,
        // positionOfByte_ is [0, 0, 0, 0, 2] and byteOfPosition_ is [0, 0, 4].
        for (std::size_t b = first; b < utf8_.size(); ++b) positionOfByte_.push_back(static_cast<int>(i));
        for (qsizetype u = 0; u < units; ++u) byteOfPosition_.push_back(first);
        i += units;
    }
    positionOfByte_.push_back(static_cast<int>(text.size()));
    byteOfPosition_.push_back(utf8_.size());
}

int TextPositions::positionOfByte(std::size_t byte) const {
    // An offset past the end clamps to the end entry.
    return positionOfByte_[std::min(byte, positionOfByte_.size() - 1)];
}

std::size_t TextPositions::byteOfPosition(int position) const {
    // A negative position clamps to 0 and a position past the end to the end entry, so no box
    // position indexes outside the table.
    const auto at = static_cast<std::size_t>(std::max(position, 0));
    return byteOfPosition_[std::min(at, byteOfPosition_.size() - 1)];
}

}  // namespace tallowby::ui
