#pragma once
// The spelling checker finds words by byte offsets in UTF-8; a Qt text box
// counts positions in UTF-16 units. A "ł" is two bytes and one unit, a "😀"
// four bytes and two units, so the two are mapped through the text itself.
#include <QString>
#include <cstddef>
#include <string>
#include <vector>

namespace tallowby::ui {

class TextPositions {
public:
    explicit TextPositions(const QString& text);

    // The text as UTF-8, as it stands (not brought to composed form, so that
    // every position still matches the box); a lone surrogate becomes U+FFFD.
    const std::string& utf8() const { return utf8_; }
    // The box position of a byte offset (a character's first byte), and the
    // byte offset of a box position.
    int positionOfByte(std::size_t byte) const;
    std::size_t byteOfPosition(int position) const;

private:
    std::string utf8_;
    std::vector<int> positionOfByte_;         // one per byte, and one for the end
    std::vector<std::size_t> byteOfPosition_;  // one per UTF-16 unit, and one for the end
};

}  // namespace tallowby::ui
