/*
 * Checks, writes and reads a report's page style: typewriter or typeset, font size, school name,
 * address lines and logo file. pageStyleFileText writes it as "key=value" lines, and
 * readPageStyleText parses those lines back before checking the whole result with
 * pageStyleProblem. addressText and addressLines convert between the address as a list of lines
 * and as one multi-line text.
 */
#include "report/page_style.h"

#include "report/report_blocks.h"
#include "store/fixed_text.h"
#include "store/unicode_text.h"

namespace tallowby {

namespace {

// Every byte of a multibyte UTF-8 character is at least 0x80, so only ASCII controls and DEL are
// flagged.
bool hasControlCharacter(std::string_view text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
    return false;
}

// Returns the first failing check, in this order: UTF-8, control characters, then length in
// characters (not bytes) against limit; nullopt when all pass.
std::optional<std::string> textProblem(std::string_view text, std::size_t limit, const std::string& field) {
    if (!isWellFormedUtf8(text)) return field + " is not UTF-8 text.";
    if (hasControlCharacter(text)) return field + " holds a control character.";
    if (characterCount(text) > limit)
        return field + " is longer than " + std::to_string(limit) + " characters.";
    return std::nullopt;
}

}  // namespace

// One or two digits only: "12" gives 12 and "07" gives 7, while "", "123" and " 9" give -1.
// Callers check the range.
int fontSizeOf(std::string_view text) {
    if (text.empty() || text.size() > 2) return -1;
    int size = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return -1;
        size = size * 10 + (c - '0');
    }
    return size;
}

// Reports the first problem found, in order: font size, name, address line count, each address
// line, logo. The logo is limited in bytes here and then in characters by textProblem.
std::optional<std::string> pageStyleProblem(const PageStyle& style) {
    if (style.fontSize < kLeastFontSize || style.fontSize > kLargestFontSize)
        return "The font size must be a whole number from " + std::to_string(kLeastFontSize) + " to " +
               std::to_string(kLargestFontSize) + ".";
    if (auto p = textProblem(style.schoolName, kSchoolNameLength, "The school's name")) return p;
    if (style.schoolAddress.size() > kAddressLines)
        return "The school's address has more than " + std::to_string(kAddressLines) + " lines.";
    for (const std::string& line : style.schoolAddress)
        if (auto p = textProblem(line, kAddressLineLength, "A line of the school's address")) return p;
    if (style.logoFile.size() > kLogoPathLength) return "The logo's file name is too long.";
    if (auto p = textProblem(style.logoFile, kLogoPathLength, "The logo's file name")) return p;
    return std::nullopt;
}

// Writes the keys readPageStyleText reads, with one "address=" line for each address line, in
// order.
std::string pageStyleFileText(const PageStyle& style) {
    std::string out = "style=";
    out += style.typeset() ? "typeset" : "typewriter";
    out += "\nfont-size=" + std::to_string(style.fontSize) + "\n";
    out += "school=" + style.schoolName + "\n";
    for (const std::string& line : style.schoolAddress) out += "address=" + line + "\n";
    out += "logo=" + style.logoFile + "\n";
    return out;
}

// The result carries either a problem or the style, never both. Line numbers count from 1 and
// include blank and '#' lines, so a message points at the file's real line.
PageStyleReading readPageStyleText(std::string_view bytes) {
    PageStyleReading result;
    PageStyle style;
    // On refusal the parsed style is not stored in the result.
    const auto refuse = [&](std::size_t lineNumber, const std::string& why) {
        result.problem = "Line " + std::to_string(lineNumber) + " of the page style file: " + why;
        return result;
    };
    if (bytes.size() > kPageStyleFileLimit) return refuse(1, "the file is larger than a page style file can be.");
    if (bytes.starts_with(kUtf8ByteOrderMark)) bytes.remove_prefix(kUtf8ByteOrderMark.size());
    std::size_t lineNumber = 0;
    while (!bytes.empty()) {
        ++lineNumber;
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        // For a last line with no '\n', find gives npos, so the line is the whole rest and it is
        // all consumed.
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        // Accepts CR LF endings as well as LF.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        if (!isWellFormedUtf8(line)) return refuse(lineNumber, "it is not UTF-8 text.");
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) return refuse(lineNumber, "it has no \"=\".");
        // Only the key is trimmed: "school = Hill" gives the key "school" and the value " Hill".
        const std::string_view key = trimmedView(line.substr(0, equals));
        const std::string_view value = line.substr(equals + 1);
        // Unknown keys are skipped. For a repeated style, font-size, school or logo key the last
        // value wins, while each address line is appended.
        if (key == "style") {
            if (value == "typeset")
                style.kind = PageStyleKind::Typeset;
            else if (value == "typewriter")
                style.kind = PageStyleKind::Typewriter;
            else
                return refuse(lineNumber, "the style must be typewriter or typeset.");
        } else if (key == "font-size") {
            const int size = fontSizeOf(value);
            if (size < kLeastFontSize || size > kLargestFontSize)
                return refuse(lineNumber, "the font size must be a whole number from 8 to 16.");
            style.fontSize = size;
        } else if (key == "school") {
            style.schoolName = std::string(value);
        } else if (key == "address") {
            style.schoolAddress.emplace_back(value);
        } else if (key == "logo") {
            style.logoFile = std::string(value);
        }
        // Checked after every line, so the refusal names the first address line over the limit.
        if (style.schoolAddress.size() > kAddressLines)
            return refuse(lineNumber, "the school's address has more than " + std::to_string(kAddressLines) + " lines.");
    }
    // The whole style is checked once the file ends, and any problem is reported against the last
    // line number.
    if (auto p = pageStyleProblem(style)) return refuse(lineNumber, *p);
    result.style = std::move(style);
    return result;
}

// Lines are joined by '\n', with none after the last line.
std::string addressText(const std::vector<std::string>& lines) {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i) out += '\n';
        out += lines[i];
    }
    return out;
}

std::vector<std::string> addressLines(std::string_view text) {
    std::vector<std::string> lines = textLines(std::string(text));
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

}  // namespace tallowby
