/*
 * Turns UTF-8 source files into numbered Windows-1252 lines and supplies the small parsers that
 * the readers share. SourceFile converts each line as it reads it and drops blank and '#' lines,
 * keeping the real line numbers for its fail messages. trim, splitWords, parseInt and
 * parseBlockHeader then take the kept text apart.
 */
#include "source_text.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace mkdata {

namespace {

// The characters of Windows-1252 from 0x80 to 0x9F that are not in Latin-1.
struct Extra { char32_t code; unsigned char byte; };
constexpr Extra kExtras[] = {
    {0x20AC, 0x80}, {0x201A, 0x82}, {0x0192, 0x83}, {0x201E, 0x84}, {0x2026, 0x85},
    {0x2020, 0x86}, {0x2021, 0x87}, {0x02C6, 0x88}, {0x2030, 0x89}, {0x0160, 0x8A},
    {0x2039, 0x8B}, {0x0152, 0x8C}, {0x017D, 0x8E}, {0x2018, 0x91}, {0x2019, 0x92},
    {0x201C, 0x93}, {0x201D, 0x94}, {0x2022, 0x95}, {0x2013, 0x96}, {0x2014, 0x97},
    {0x02DC, 0x98}, {0x2122, 0x99}, {0x0161, 0x9A}, {0x203A, 0x9B}, {0x0153, 0x9C},
    {0x017E, 0x9E}, {0x0178, 0x9F},
};

bool encodeCodePoint(char32_t code, std::string& out) {
    // Below 0x80 and from 0xA0 to 0xFF the code point is the byte itself; code points 0x80 to
    // 0x9F, and any others missing from kExtras, return false.
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) {
        out += static_cast<char>(code);
        return true;
    }
    for (const Extra& e : kExtras)
        if (e.code == code) {
            out += static_cast<char>(e.byte);
            return true;
        }
    return false;
}

}  // namespace

bool toWindows1252(const std::string& utf8, std::string& out) {
    out.clear();
    // Example: "é" is C3 A9; the lead gives 0x03, the next byte adds 0x29 after a 6-bit shift,
    // making 0xE9, which is stored as a single byte.
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        int extra = 0;
        char32_t code = 0;
        if (lead < 0x80) { code = lead; }
        else if ((lead & 0xE0) == 0xC0) { code = lead & 0x1F; extra = 1; }
        else if ((lead & 0xF0) == 0xE0) { code = lead & 0x0F; extra = 2; }
        else if ((lead & 0xF8) == 0xF0) { code = lead & 0x07; extra = 3; }
        else return false;
        if (i + extra >= utf8.size()) return false;  // cut short at the end
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        if (code < 0x20 && code != '\t') return false;  // control characters have no place in a text
        if (!encodeCodePoint(code, out)) return false;
        i += 1 + extra;
    }
    return true;
}

// Only spaces and tabs are removed: "  ab \t" becomes "ab", and an all-blank text gives "".
std::string trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

SourceFile::SourceFile(std::string path) : path_(std::move(path)) {
    std::ifstream in(path_, std::ios::binary);
    if (!in) throw SourceError(path_ + ": cannot be opened");
    std::string raw;
    // Counted for every line read, including those dropped below, so fail messages point at the
    // real line in the file.
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        // Removes the CR of CRLF line endings so that files saved that way read the same.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        SourceLine line{number, {}};
        if (!toWindows1252(raw, line.text))
            fail(line, "holds a character that is not UTF-8 text or has no place in the Windows-1252 code page");
        while (!line.text.empty() && (line.text.back() == ' ' || line.text.back() == '\t')) line.text.pop_back();
        const std::string lead = trim(line.text);
        if (lead.empty() || lead[0] == '#') continue;
        lines_.push_back(std::move(line));
    }
    // Reaching end of file sets only failbit, which is the normal way out of the loop; badbit
    // means the read itself went wrong.
    if (in.bad()) throw SourceError(path_ + ": read error");
}

void SourceFile::fail(const SourceLine& line, const std::string& problem) const {
    throw SourceError(path_ + ":" + std::to_string(line.number) + ": " + problem);
}

void SourceFile::fail(const std::string& problem) const { throw SourceError(path_ + ": " + problem); }

// from_chars takes a leading '-' but not '+' or spaces; "12a" fails because ptr stops short of
// end, and a value beyond int fails with result_out_of_range.
bool parseInt(const std::string& text, int& value) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

std::vector<std::string> splitWords(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// "[pupil 3, report 2]" with words {pupil, report} splits at the commas into "pupil 3" and "report
// 2" and gives {3, 2}; any part that is not exactly the expected word followed by one whole number
// makes the line not a header.
bool parseBlockHeader(const std::string& text, const std::vector<std::string>& words, std::vector<int>& numbers) {
    const std::string t = trim(text);
    if (t.size() < 2 || t.front() != '[' || t.back() != ']') return false;
    std::string inner = t.substr(1, t.size() - 2);
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t comma; (comma = inner.find(',', start)) != std::string::npos; start = comma + 1)
        parts.push_back(inner.substr(start, comma - start));
    parts.push_back(inner.substr(start));
    if (parts.size() != words.size()) return false;
    numbers.clear();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const auto w = splitWords(parts[i]);
        int n = 0;
        if (w.size() != 2 || w[0] != words[i] || !parseInt(w[1], n)) return false;
        numbers.push_back(n);
    }
    return true;
}

}  // namespace mkdata
