#pragma once
// Reading the readable data sources: lines with their numbers, comments and
// blank lines dropped, text turned from UTF-8 into the stored single-byte
// code page. Every problem is a SourceError naming the file and line.
#include <stdexcept>
#include <string>
#include <vector>

namespace mkdata {

struct SourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct SourceLine {
    int number = 0;    // 1-based line number in the file
    std::string text;  // Windows-1252, trailing spaces and CR removed
};

class SourceFile {
public:
    // Reads path; lines that are empty or start with '#' are left out.
    explicit SourceFile(std::string path);

    const std::string& path() const { return path_; }
    const std::vector<SourceLine>& lines() const { return lines_; }
    [[noreturn]] void fail(const SourceLine& line, const std::string& problem) const;
    [[noreturn]] void fail(const std::string& problem) const;  // the file as a whole

private:
    std::string path_;
    std::vector<SourceLine> lines_;
};

// UTF-8 to Windows-1252; false when a character has no single-byte form.
bool toWindows1252(const std::string& utf8, std::string& out);

std::string trim(const std::string& text);

// "[name a, name b]" headers: returns the numbers after each expected word,
// or false when the line does not have that shape.
bool parseBlockHeader(const std::string& text, const std::vector<std::string>& words, std::vector<int>& numbers);

// Whole-string decimal number (optionally negative); false when not one.
bool parseInt(const std::string& text, int& value);

// Splits on runs of spaces.
std::vector<std::string> splitWords(const std::string& text);

}  // namespace mkdata
