#pragma once
// The encoding of the files a teacher takes away: report text and CSV files
// and exchange files. UTF-8 is what today's spreadsheets, scripts and web
// tools expect and holds every name; Windows-1252 gives exactly the bytes
// older copies of the program wrote, for a school system that reads only
// those. A CSV or exchange file in UTF-8 starts with the byte-order mark,
// which LibreOffice and Excel take as "this file is UTF-8" (without it Excel
// reads the file in the computer's ANSI code page). A text file has none: it
// goes into word processors, mail merges and terminals, where a mark can show
// as stray characters at the top, and they recognise UTF-8 without one.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "store/unicode_text.h"

namespace tallowby {

enum class OutputEncoding { Utf8, Windows1252 };

// What a file starts with: the byte-order mark for a CSV or exchange file in
// UTF-8, nothing otherwise.
std::string_view fileStart(OutputEncoding encoding, bool csv);

// Appends text (UTF-8) in the encoding, or, when the encoding cannot write one
// of its characters, appends nothing and returns the first such character.
// A byte that is not part of UTF-8 can only be a Windows-1252 byte of an old
// file that reached the output unconverted: it is written as that character.
// A letter with a combining accent is written in Windows-1252 as the one
// character it composes to; UTF-8 keeps every text as it is.
std::optional<char32_t> appendEncoded(std::string& out, std::string_view text, OutputEncoding encoding);

// "UTF-8" and "Windows-1252", as messages name them.
const char* encodingName(OutputEncoding encoding);

// A character a run could not write in its encoding, and where it stands
// ("the first name of Łucja Wiśniewska"). Thrown out of a run before the
// file it was making replaced anything.
struct UnwritableText {
    std::string where;
    char32_t character = 0;
    OutputEncoding encoding = OutputEncoding::Windows1252;
};

// `The first name of Łucja Wiśniewska holds "Ł", which Windows-1252 cannot write.`
std::string unwritableMessage(const UnwritableText& problem);
// The window's question: that message, then whether to write UTF-8 instead.
std::string utf8InsteadQuestion(const UnwritableText& problem);

class UnwritableTextError : public std::runtime_error {
public:
    explicit UnwritableTextError(UnwritableText problem)
        : std::runtime_error(unwritableMessage(problem)), problem_(std::move(problem)) {}
    const UnwritableText& problem() const { return problem_; }

private:
    UnwritableText problem_;
};

}  // namespace tallowby
