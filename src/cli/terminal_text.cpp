#include "cli/terminal_text.h"

#include <iconv.h>
#include <langinfo.h>

#include <cerrno>
#include <clocale>

#include "app/printing/output_encoding.h"
#include "store/unicode_text.h"

namespace tallowby::cli {

namespace {

// The terminal's code set, looked up once: nothing to convert for UTF-8,
// otherwise a converter to it (none when the system has no converter for
// it: then ASCII is written, the one code set every terminal shows).
struct TerminalCodeSet {
    bool utf8 = true;
    iconv_t converter = reinterpret_cast<iconv_t>(-1);
};

bool namesUtf8(std::string_view codeSet) {
    std::string letters;
    for (const char c : codeSet)
        if (c != '-' && c != '_') letters += static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    return letters == "UTF8";
}

const TerminalCodeSet& terminalCodeSet() {
    static const TerminalCodeSet codeSet = [] {
        // Only the character type follows the user's locale: numbers and
        // everything else the tool reads or writes keep the C locale's forms.
        std::setlocale(LC_CTYPE, "");
        const char* name = nl_langinfo(CODESET);
        TerminalCodeSet found;
        if (name && namesUtf8(name)) return found;
        found.utf8 = false;
        found.converter = iconv_open(name ? name : "ASCII", "UTF-8");
        return found;
    }();
    return codeSet;
}

bool convertible(const TerminalCodeSet& codeSet) { return codeSet.converter != reinterpret_cast<iconv_t>(-1); }

// One character (its UTF-8 bytes) in the terminal's code set, or "?".
void appendCharacter(std::string& out, const TerminalCodeSet& codeSet, std::string_view character, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
        return;
    }
    if (!convertible(codeSet)) {
        out += '?';
        return;
    }
    char buffer[16];
    char* in = const_cast<char*>(character.data());
    std::size_t inLeft = character.size();
    char* to = buffer;
    std::size_t toLeft = sizeof buffer;
    iconv(codeSet.converter, nullptr, nullptr, nullptr, nullptr);  // a fresh shift state for each character
    if (iconv(codeSet.converter, &in, &inLeft, &to, &toLeft) == static_cast<std::size_t>(-1) || inLeft != 0) {
        out += '?';
        return;
    }
    if (iconv(codeSet.converter, nullptr, nullptr, &to, &toLeft) == static_cast<std::size_t>(-1)) {
        out += '?';
        return;
    }
    out.append(buffer, static_cast<std::size_t>(to - buffer));
}

}  // namespace

std::string forTerminal(std::string_view utf8) {
    std::string text;
    appendEncoded(text, utf8, OutputEncoding::Utf8);  // any stray byte of an old file as its character
    const TerminalCodeSet& codeSet = terminalCodeSet();
    if (codeSet.utf8 || isAscii(text)) return text;
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        const std::size_t length = decodeUtf8At(text, i, cp);  // well-formed: never 0
        appendCharacter(out, codeSet, std::string_view(text).substr(i, length), cp);
        i += length;
    }
    return out;
}

}  // namespace tallowby::cli
