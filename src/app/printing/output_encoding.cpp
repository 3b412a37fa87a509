/*
 * Writes UTF-8 text into an output buffer either unchanged or converted to Windows-1252. When the
 * target cannot hold a character, it reports that character and leaves the buffer as it was.
 * appendEncoded copies ASCII, and well-formed UTF-8 bound for UTF-8, straight through. Other text
 * goes through appendCharacters one code point at a time, where a byte that does not decode is
 * read as a Windows-1252 character. A Windows-1252 failure is retried once on the composed form.
 * The remaining functions turn an UnwritableText into the sentences the window shows.
 */
#include "app/printing/output_encoding.h"

#include "store/unicode_text.h"

namespace tallowby {

std::string_view fileStart(OutputEncoding encoding, bool csv) {
    // Only the UTF-8 and CSV pair gets the mark; a Windows-1252 file or a text file starts empty.
    return encoding == OutputEncoding::Utf8 && csv ? kUtf8ByteOrderMark : std::string_view();
}

namespace {

std::optional<char32_t> appendCharacters(std::string& out, std::string_view text, OutputEncoding encoding) {
    // The size before this call, so a failure cuts out back to what earlier calls had already
    // appended and keeps that.
    const std::size_t start = out.size();
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        std::size_t length = decodeUtf8At(text, i, cp);
        if (length == 0) {  // a stray Windows-1252 byte: one character
            cp = codePointOfWindows1252(static_cast<uint8_t>(text[i]));
            length = 1;
        }
        // Every code point has a UTF-8 form, so only the Windows-1252 branch can end the loop
        // early.
        if (encoding == OutputEncoding::Utf8) {
            appendUtf8(out, cp);
        } else if (const auto byte = windows1252FromCodePoint(cp)) {
            out += static_cast<char>(*byte);
        } else {
            // Drops the characters this call had already written: for "Siân Łucja" the five bytes
            // of "Siân " go again, and "Ł" is returned.
            out.resize(start);
            return cp;
        }
        i += length;
    }
    return std::nullopt;
}

}  // namespace

std::optional<char32_t> appendEncoded(std::string& out, std::string_view text, OutputEncoding encoding) {
    // ASCII bytes are the same in both encodings, and well-formed UTF-8 needs no change for a
    // UTF-8 target, so these are copied whole; malformed UTF-8 bound for UTF-8 still goes
    // character by character so stray bytes become UTF-8.
    if (isAscii(text) || (encoding == OutputEncoding::Utf8 && isWellFormedUtf8(text))) {
        out.append(text);
        return std::nullopt;
    }
    const auto unwritable = appendCharacters(out, text, encoding);
    // appendCharacters never fails for UTF-8, so the retry below is reached only for Windows-1252.
    if (!unwritable || encoding == OutputEncoding::Utf8) return unwritable;
    // A letter kept with its accent apart ("e" and a combining diaeresis)
    // has the one character Windows-1252 writes.
    const std::string composed = composedForm(text);
    // An unchanged composition would fail again at the same character, so the first result stands;
    // out was already cut back.
    if (composed == text) return unwritable;
    return appendCharacters(out, composed, encoding);
}

const char* encodingName(OutputEncoding encoding) {
    return encoding == OutputEncoding::Utf8 ? "UTF-8" : "Windows-1252";
}

std::string unwritableMessage(const UnwritableText& problem) {
    std::string where = problem.where;
    // Raises an ASCII lower-case first letter by the 32 between the cases ("the first name…"
    // becomes "The first name…"); any other first byte is left.
    if (!where.empty() && where[0] >= 'a' && where[0] <= 'z') where[0] = static_cast<char>(where[0] - 32);
    std::string character;
    appendUtf8(character, problem.character);
    return where + " holds \"" + character + "\", which " + encodingName(problem.encoding) + " cannot write.";
}

std::string utf8InsteadQuestion(const UnwritableText& problem) {
    return unwritableMessage(problem) + "\n\nWrite the file in UTF-8 instead? (No writes nothing.)";
}

}  // namespace tallowby
