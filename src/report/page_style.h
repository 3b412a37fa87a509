#pragma once
// The page style of printed and PDF reports and the school's details the
// typeset style puts on a report. Kept in a small UTF-8 file of its own
// ("pagestyle", beside the headings file), so the headings file keeps its
// fixed bytes; without that file a report is printed as it always was.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tallowby {

enum class PageStyleKind {
    Typewriter,  // one monospaced font, lines cut at the characters per line
    Typeset,     // proportional fonts, paragraphs wrapped to the page
};

inline constexpr int kLeastFontSize = 8;
inline constexpr int kLargestFontSize = 16;
inline constexpr int kDefaultFontSize = 11;
// What the file and the dialog accept; longer is refused, never cut.
inline constexpr std::size_t kSchoolNameLength = 120;   // characters
inline constexpr std::size_t kAddressLines = 6;
inline constexpr std::size_t kAddressLineLength = 120;  // characters
inline constexpr std::size_t kLogoPathLength = 1024;    // bytes
inline constexpr std::size_t kPageStyleFileLimit = 16 * 1024;

struct PageStyle {
    PageStyleKind kind = PageStyleKind::Typewriter;
    std::string schoolName;
    std::vector<std::string> schoolAddress;  // one line each
    std::string logoFile;                    // a picture file; empty for none
    int fontSize = kDefaultFontSize;         // points of the body text

    bool typeset() const { return kind == PageStyleKind::Typeset; }
    bool operator==(const PageStyle&) const = default;
};

// A font size as typed or stored: one or two digits; -1 for anything else.
int fontSizeOf(std::string_view text);

// A field's value that cannot be kept, in words that name the field
// ("The school's name is longer than 120 characters."); nullopt when all is well.
std::optional<std::string> pageStyleProblem(const PageStyle& style);

// The file's text: "key=value" lines in UTF-8, LF line ends.
std::string pageStyleFileText(const PageStyle& style);

// Reads a file's bytes. Every byte is untrusted: a file that is not UTF-8,
// holds an unknown style, a font size outside 8..16 or a value too long is
// refused whole with a message naming its line, and the caller keeps the
// today's style. Unknown keys are passed over (a later version's).
struct PageStyleReading {
    PageStyle style;
    std::optional<std::string> problem;
};
PageStyleReading readPageStyleText(std::string_view bytes);

// The address as one text with a line break between lines, and back (blank
// lines at the end dropped).
std::string addressText(const std::vector<std::string>& lines);
std::vector<std::string> addressLines(std::string_view text);

}  // namespace tallowby
