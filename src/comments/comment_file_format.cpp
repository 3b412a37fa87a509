// The comment file format: building a file's bytes and reading them back.
//
// The reader takes what it sensibly can from a file that does not follow the
// format: CR LF, a lone CR and a lone LF all end a line, and a last line
// without an end still counts. Each label line ("1a" .. "10f") places the
// line after it as the text of that alternative and section, so pairs out of
// order or missing pairs cost only themselves. Lines that are neither a label
// nor the text right after one (a text written with a line break of its own,
// or lines after the last pair) are joined to the text before them with one
// space; empty ones are dropped. Lines before the first label are ignored.
//
// A file is of one of two kinds. One that starts with the UTF-8 byte-order
// mark (EF BB BF) is UTF-8; any other is Windows-1252, one byte a character,
// as every file of the old program is (its first line is a label, never that
// mark). The writer keeps the old kind whenever all 60 texts can be written
// in it, so an item whose texts are all Windows-1252 is saved in exactly the
// bytes it always was, and turns to UTF-8 only for a text that needs it.
#include <cstring>
#include <optional>

#include "comments/comment_files.h"
#include "store/fixed_text.h"
#include "store/unicode_text.h"

namespace tallowby {

namespace {

struct Label {
    int alternative;
    int section;
};

std::string labelText(int alternative, int section) {
    return std::to_string(alternative + 1) + static_cast<char>('a' + section);
}

std::optional<Label> parseLabel(std::string_view line) {
    line = trimmedView(line);
    if (line.size() < 2 || line.size() > 3) return std::nullopt;
    const char letter = line.back();
    if (letter < 'a' || letter > 'f') return std::nullopt;
    int number = 0;
    for (char c : line.substr(0, line.size() - 1)) {
        if (c < '0' || c > '9') return std::nullopt;
        number = number * 10 + (c - '0');
    }
    if (number < 1 || number > kAlternatives || line[0] == '0') return std::nullopt;
    return Label{number - 1, letter - 'a'};
}

// Splits at CR LF, CR or LF without copying; calls take(line) for each line.
// Line ends are looked for with memchr, which reads many bytes at a step: the
// whole bank is two megabytes to split at every start.
template <typename Take>
void forEachLine(std::string_view bytes, Take take) {
    const char* const end = bytes.data() + bytes.size();
    const char* start = bytes.data();
    while (start < end) {
        const auto* lf = static_cast<const char*>(std::memchr(start, '\n', static_cast<std::size_t>(end - start)));
        const char* limit = lf ? lf : end;
        const auto* cr = static_cast<const char*>(std::memchr(start, '\r', static_cast<std::size_t>(limit - start)));
        const char* lineEnd = cr ? cr : limit;
        take(std::string_view(start, static_cast<std::size_t>(lineEnd - start)));
        if (lineEnd == end) return;  // a last line without an end
        start = lineEnd + 1;
        if (*lineEnd == '\r' && start < end && *start == '\n') ++start;
    }
}

void appendWithoutBreaks(std::string& out, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            out += ' ';
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out += c;
        }
    }
}

}  // namespace

std::string storeDialogText(std::string_view typed) {
    std::string flat;
    flat.reserve(typed.size());
    appendWithoutBreaks(flat, typed);
    return std::string(trimmedView(flat));
}

std::string commentFileBytes(const CommentBank& bank, int item, int subject) {
    std::string out;
    out.reserve(60 * 64);
    for (int alternative = 0; alternative < kAlternatives; ++alternative) {
        for (int section = 0; section < kSections; ++section) {
            out += labelText(alternative, section);
            out += "\r\n";
            // A raw line break would shift every later text of the item.
            const std::string_view text = bank.text(subject, section, item, alternative);
            if (isAscii(text) || isWellFormedUtf8(text))
                appendWithoutBreaks(out, text);
            else
                appendWithoutBreaks(out, utf8FromWindows1252(text));  // never so from the reader or a dialog
            out += "\r\n";
        }
    }
    if (auto oldKind = windows1252FromUtf8(out)) return std::move(*oldKind);
    return std::string(kUtf8ByteOrderMark) + out;
}

void parseCommentFile(std::string_view bytes, CommentBank& bank, int item, int subject) {
    const bool utf8 = bytes.starts_with(kUtf8ByteOrderMark);
    if (utf8) bytes.remove_prefix(kUtf8ByteOrderMark.size());
    // A line of a UTF-8 file that is not UTF-8 after all (an editor mixed the
    // two) is read as Windows-1252 rather than dropped.
    auto decoded = [utf8](std::string_view line) { return utf8 ? utf8FromUnknownBytes(line) : utf8FromWindows1252(line); };
    std::optional<Label> current;  // the pair whose text is being read
    bool textExpected = false;
    std::string text;
    auto finish = [&] {
        if (current) bank.setText(subject, current->section, item, current->alternative, text);
        text.clear();
    };
    forEachLine(bytes, [&](std::string_view line) {
        if (textExpected) {
            text = decoded(line);
            textExpected = false;
            return;
        }
        if (auto label = parseLabel(line)) {
            finish();
            current = label;
            textExpected = true;
            return;
        }
        if (!current || line.empty()) return;
        if (!text.empty()) text += ' ';
        text += decoded(line);
    });
    finish();
}

}  // namespace tallowby
