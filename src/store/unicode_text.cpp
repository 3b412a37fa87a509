// UTF-8 and Windows-1252 by table; case and composition through ICU, whose
// tables follow the Unicode standard.
#include "store/unicode_text.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <array>

namespace tallowby {

namespace {

// Code points of Windows-1252 bytes 0x80..0x9F; 0 where the byte is unused.
constexpr std::array<char16_t, 32> kHighCodePoints{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

// The lead byte sets the length (1 to 4) and the first payload bits, and each continuation byte
// then adds six bits. For example, C3 A9 gives 0x03, then (0x03 << 6) | 0x29 = 0xE9, so the result
// is "é" with length 2. i must be below text.size().
std::size_t decodeUtf8At(std::string_view text, std::size_t i, char32_t& codePoint) {
    const auto lead = static_cast<uint8_t>(text[i]);
    std::size_t length = 0;
    char32_t min = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, codePoint = lead & 0x1F, min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, codePoint = lead & 0x0F, min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, codePoint = lead & 0x07, min = 0x10000;
    } else {
        // Continuation bytes 0x80..0xBF and bytes 0xF8..0xFF cannot start a sequence.
        return 0;
    }
    // A sequence cut short by the end of text counts as malformed.
    if (i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<uint8_t>(text[i + k]);
        if ((next & 0xC0) != 0x80) return 0;
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    // The min bound refuses overlong forms: C0 80 decodes to 0, which is below 0x80, so it is
    // rejected. Surrogates and values past U+10FFFF are refused as well.
    if (codePoint < min || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) return 0;
    return length;
}

// Picks the shortest form by range. For example, U+20AC is below 0x10000, so it becomes the three
// bytes E2 82 AC.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool isAscii(std::string_view text) {
    for (const char c : text)
        if (static_cast<uint8_t>(c) >= 0x80) return false;
    return true;
}

bool isWellFormedUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        const std::size_t length = decodeUtf8At(text, i, cp);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

char32_t codePointOfWindows1252(uint8_t byte) {
    // Bytes outside 0x80..0x9F are the same code point, as in Latin-1. Inside that block the table
    // gives the code point, and a 0 entry leaves the byte as its own control character.
    if (byte < 0x80 || byte > 0x9F) return byte;
    const char16_t mapped = kHighCodePoints[byte - 0x80];
    return mapped != 0 ? mapped : byte;
}

std::optional<uint8_t> windows1252FromCodePoint(char32_t codePoint) {
    // Mirrors codePointOfWindows1252. ASCII and 0xA0..0xFF map to themselves, and other code
    // points are looked up in the 0x80..0x9F table. So U+0081 gives 0x81, while U+0080 gives
    // nothing, because byte 0x80 is taken by the euro sign.
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) return static_cast<uint8_t>(codePoint);
    for (std::size_t k = 0; k < kHighCodePoints.size(); ++k) {
        const char32_t mapped = kHighCodePoints[k] != 0 ? kHighCodePoints[k] : static_cast<char32_t>(0x80 + k);
        if (mapped == codePoint) return static_cast<uint8_t>(0x80 + k);
    }
    return std::nullopt;
}

std::string utf8FromWindows1252(std::string_view bytes) {
    // ASCII is the same in both encodings, so it is returned without per-byte work.
    if (isAscii(bytes)) return std::string(bytes);
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 2);
    for (const char c : bytes) appendUtf8(out, codePointOfWindows1252(static_cast<uint8_t>(c)));
    return out;
}

std::optional<std::string> windows1252FromUtf8(std::string_view text) {
    if (isAscii(text)) return std::string(text);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        const std::size_t length = decodeUtf8At(text, i, cp);
        // One malformed sequence or one character the code page lacks fails the whole conversion;
        // there is no partial result.
        if (length == 0) return std::nullopt;
        const auto byte = windows1252FromCodePoint(cp);
        if (!byte) return std::nullopt;
        out += static_cast<char>(*byte);
        i += length;
    }
    return out;
}

std::string utf8FromUnknownBytes(std::string_view bytes) {
    // Bytes that happen to be valid UTF-8 are kept as UTF-8. For example, C3 A9, which
    // Windows-1252 would read as two characters, is taken as "é".
    return isWellFormedUtf8(bytes) ? std::string(bytes) : utf8FromWindows1252(bytes);
}

std::string utf8WithStrayBytesMarked(std::string_view bytes, bool& replaced) {
    replaced = false;
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        char32_t codePoint = 0;
        const std::size_t length = decodeUtf8At(bytes, i, codePoint);
        // Each undecodable byte becomes its own U+FFFD, and the scan resumes at the very next
        // byte. So two stray continuation bytes 80 80 give two replacements.
        if (length == 0) {
            appendUtf8(out, U'\uFFFD');
            replaced = true;
            ++i;
            continue;
        }
        out.append(bytes.substr(i, length));
        i += length;
    }
    return out;
}

// Counts every byte that is not a continuation byte (10xxxxxx). This counts code points, so "e"
// plus a combining mark counts 2, and a stray lead byte counts 1.
std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) count += (static_cast<uint8_t>(c) & 0xC0) != 0x80;
    return count;
}

// Stops at the lead byte of character count+1, which keeps the continuation bytes of the last
// character taken. For "aéb" with count 2 the cut falls at byte 3, giving "aé". A count of 0 gives
// an empty view, and a count past the end gives the whole text.
std::string_view firstCharacters(std::string_view text, std::size_t count) {
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
        if ((static_cast<uint8_t>(text[i]) & 0xC0) == 0x80) continue;
        if (count == 0) break;
        --count;
    }
    return text.substr(0, i);
}

// Backs up from byteCount to a lead byte so that no character is split. For 61 C3 A9 ("aé") within
// 2 bytes, text[2] is a continuation byte, so the result is "a". text[end] is in range because the
// text is longer than byteCount.
std::string_view wholeCharactersWithin(std::string_view text, std::size_t byteCount) {
    if (text.size() <= byteCount) return text;
    std::size_t end = byteCount;
    while (end > 0 && (static_cast<uint8_t>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

// These use ICU's single code point mappings, so a character whose case form needs more than one
// code point comes back unchanged.
char32_t upperCaseOf(char32_t codePoint) { return static_cast<char32_t>(u_toupper(static_cast<UChar32>(codePoint))); }
char32_t lowerCaseOf(char32_t codePoint) { return static_cast<char32_t>(u_tolower(static_cast<UChar32>(codePoint))); }
bool isLetter(char32_t codePoint) { return u_isalpha(static_cast<UChar32>(codePoint)); }
// Combining marks are the general categories Mn, Mc and Me.
bool isCombiningMark(char32_t codePoint) {
    const auto type = u_charType(static_cast<UChar32>(codePoint));
    return type == U_NON_SPACING_MARK || type == U_COMBINING_SPACING_MARK || type == U_ENCLOSING_MARK;
}

namespace {

// Applies change to each code point and encodes the result back to UTF-8. ASCII bytes skip
// decoding. A byte that does not start a valid sequence is copied unchanged, so text of unknown
// kind keeps its bytes.
template <typename Change>
void appendChanged(std::string& out, std::string_view text, Change change) {
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<uint8_t>(text[i]);
        if (byte < 0x80) {  // most text: no table needed
            out += static_cast<char>(change(byte));
            ++i;
            continue;
        }
        char32_t cp = 0;
        const std::size_t length = decodeUtf8At(text, i, cp);
        if (length == 0) {  // not UTF-8: kept as it is
            out += text[i++];
            continue;
        }
        appendUtf8(out, change(cp));
        i += length;
    }
}

}  // namespace

void appendUpperCase(std::string& out, std::string_view text) {
    // ASCII letters are shifted by 32 here, and only other code points go to ICU.
    appendChanged(out, text, [](char32_t c) { return c < 0x80 ? (c >= 'a' && c <= 'z' ? c - 32 : c) : upperCaseOf(c); });
}

std::string upperCase(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    appendUpperCase(out, text);
    return out;
}

std::string lowerCase(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    appendChanged(out, text, [](char32_t c) { return c < 0x80 ? (c >= 'A' && c <= 'Z' ? c + 32 : c) : lowerCaseOf(c); });
    return out;
}

// ASCII is already in NFC, so it is returned directly. Any ICU failure returns the uncomposed
// UTF-8 rather than raising an error.
std::string composedForm(std::string_view text) {
    if (isAscii(text)) return std::string(text);
    const std::string utf8 = utf8FromUnknownBytes(text);
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status)) return utf8;
    const icu::UnicodeString source = icu::UnicodeString::fromUTF8(utf8);
    // The quick check avoids normalize() for text that is already composed. status is reset
    // afterwards because ICU calls do nothing when handed a failure status.
    if (nfc->isNormalized(source, status) && U_SUCCESS(status)) return utf8;
    status = U_ZERO_ERROR;
    const icu::UnicodeString composed = nfc->normalize(source, status);
    if (U_FAILURE(status)) return utf8;
    std::string out;
    composed.toUTF8String(out);
    return out;
}

}  // namespace tallowby
