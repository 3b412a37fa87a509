/*
 * Implements the batch tool's shared helpers: it splits one command's arguments into valued
 * options, flags and positionals, checks option values, resolves the --set folder, and sends
 * output either to standard output or to a replaced file. Malformed arguments throw UsageError and
 * unusable data throws FatalError, so commands only work with checked values. chosenPupils ties
 * these together: it validates --pupil or --class before calling openProgram. It then checks that
 * choice against the opened set and prints the reason on standard error when the choice cannot be
 * used.
 */
#include "cli/cli_support.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <iostream>

#include "app/fatal_error.h"
#include "app/shared_routines.h"
#include "app/window/main_lists.h"
#include "store/file_io.h"

namespace tallowby::cli {

namespace {

bool contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

// Each argument is tried as a valued option, then as a flag, then as a positional. Anything
// starting with "--" that is neither, or a positional beyond the allowed count, is a UsageError;
// with positionals 1, "restore a b" throws on "b".
Options::Options(const std::vector<std::string>& args, const std::vector<std::string>& valued,
                 const std::vector<std::string>& flags, std::size_t positionals) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (contains(valued, a)) {
            if (i + 1 >= args.size()) throw UsageError{a + " needs a value"};
            // value() searches the pairs already stored, so a repeated option is refused rather
            // than overriding the first one.
            if (value(a)) throw UsageError{a + " given twice"};
            // The ++i consumes the next argument as the value, even one that looks like a flag,
            // such as "--yes".
            values_.emplace_back(a, args[++i]);
        } else if (contains(flags, a)) {
            flags_.push_back(a);
        } else if (a.rfind("--", 0) != 0 && positionals_.size() < positionals) {
            positionals_.push_back(a);
        } else {
            throw UsageError{"unexpected argument: " + a};
        }
    }
}

std::optional<std::string> Options::value(const std::string& name) const {
    for (const auto& [n, v] : values_)
        if (n == name) return v;
    return std::nullopt;
}

bool Options::flag(const std::string& name) const { return contains(flags_, name); }

OutputEncoding encodingOption(const Options& options) {
    const auto name = options.value("--encoding");
    if (!name) return OutputEncoding::Utf8;
    std::string lower = *name;
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    if (lower == "utf-8") return OutputEncoding::Utf8;
    if (lower == "windows-1252") return OutputEncoding::Windows1252;
    throw UsageError{"--encoding must be utf-8 or windows-1252, not '" + *name + "'"};
}

std::string unwritableTextMessage(const UnwritableTextError& error) {
    return std::string("tallowby-cli: ") + error.what() + " Nothing was written; --encoding utf-8 writes it.";
}

int numberOption(const std::string& name, const std::string& text, int low, int high) {
    // The six-digit cap keeps std::stoi from overflowing int. Any non-digit text, including a
    // sign, becomes -1 and fails the range test; "12" for --report in [1, 8] is refused the same
    // way.
    const bool digits = !text.empty() && text.size() <= 6 &&
                        std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    const int n = digits ? std::stoi(text) : -1;
    if (!digits || n < low || n > high) {
        throw UsageError{name + " must be a whole number from " + std::to_string(low) + " to " +
                         std::to_string(high) + ", not '" + text + "'"};
    }
    return n;
}

std::string resolveSetFolder(const std::string& folder) {
    std::string f = folder;
    while (f.size() > 1 && (f.back() == '/' || f.back() == '\\')) f.pop_back();
    const std::filesystem::path path(f);
    std::string name = path.filename().string();
    std::string upper = name;
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    if (upper != "SENDATA") throw FatalError("Sorry this does not appear to be an Tallowby data folder.");
    std::string parent = path.parent_path().string();
    // A bare "sendata" has no parent, so "." makes matchCase look in the current folder.
    if (parent.empty()) parent = ".";
    // A folder that does not exist yet passes and is returned, so a set can still be set up there;
    // only an existing non-folder is refused.
    const std::string resolved = fileio::matchCase(parent, name);
    // A file of that name is no set, nor room for one beside it.
    if (fileio::exists(resolved) && !fileio::isDirectory(resolved))
        throw FatalError("Sorry this does not appear to be an Tallowby data folder.");
    return resolved;
}

void requireCommentFolder(const AppState& s) {
    const std::string folder = s.files.commentFolder();
    if (!fileio::isDirectory(folder)) throw FatalError("The comment bank folder " + folder + " is missing");
}

std::string asField(std::string text) {
    for (char& c : text)
        if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    return text;
}

void writeStandardOutput(std::string_view piece) {
    // Pieces are large: no copy through the stream buffer, one write each.
    std::size_t done = 0;
    // write may take fewer bytes than asked, so the loop resumes from done. EINTR is retried, and
    // any other failure or a zero-byte write throws.
    while (done < piece.size()) {
        const ssize_t n = ::write(STDOUT_FILENO, piece.data() + done, piece.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw FatalError("Unexpected error : 5 occurred: standard output could not be written");
        done += static_cast<std::size_t>(n);
    }
}

void printMessage(const std::string& text) {
    std::string lines;
    std::size_t at = 0;
    // The <= makes an empty text still print one prefixed line, and "a\n" print "a" followed by an
    // empty prefixed line. A CR LF pair counts as one break.
    while (at <= text.size()) {
        std::size_t end = text.find_first_of("\r\n", at);
        if (end == std::string::npos) end = text.size();
        lines += "tallowby-cli: " + text.substr(at, end - at) + "\n";
        if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ++end;
        at = end + 1;
    }
    std::cerr << lines;
}

void writeOutput(AppState& s, const std::optional<std::string>& file, const std::string& bytes) {
    if (!file) {
        writeStandardOutput(bytes);
        return;
    }
    // Only an IoError from replacing the file goes to reportSaveError; standard output failures
    // throw from writeStandardOutput instead.
    try {
        fileio::replaceFile(*file, std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    } catch (const IoError& error) {
        reportSaveError(s, error);
    }
}

std::optional<std::vector<int>> chosenPupils(CliContext& ctx, const Options& options, const std::string& command) {
    const auto pupilText = options.value("--pupil");
    const auto classText = options.value("--class");
    // Comparing the two has_value results rejects both "neither given" and "both given" in one
    // test.
    if (pupilText.has_value() == classText.has_value()) throw UsageError{command + " needs --pupil or --class"};
    std::optional<int> pupilSlot, classNumber;
    // The numbers are checked before openProgram, so a usage error reads no files.
    if (pupilText) pupilSlot = numberOption("--pupil", *pupilText, 0, kPupilSlots - 1);
    if (classText) classNumber = numberOption("--class", *classText, 1, kClassSlots);

    openProgram(ctx);
    AppState& s = *ctx.state;
    if (!s.dataFilesValid) {
        std::cerr << setCheckMessage(ctx) << "\n";
        return std::nullopt;
    }
    if (pupilSlot) {
        // The slot is compared with maxPupilIndex before pupilTable is indexed; inUse 0 marks an
        // empty slot.
        if (*pupilSlot > s.set.maxPupilIndex || s.set.pupilTable[*pupilSlot].inUse == 0) {
            std::cerr << "tallowby-cli: " << s.set.pupilTablePath << ": there is no pupil in slot " << *pupilSlot << "\n";
            return std::nullopt;
        }
        return std::vector<int>{*pupilSlot};
    }
    // classNumber is 1-based and maxClassIndex 0-based, so class 10 passes when maxClassIndex is
    // 9.
    if (*classNumber > s.set.maxClassIndex + 1) {
        std::cerr << "tallowby-cli: " << s.set.classTablePath << ": the set has no class " << *classNumber << "\n";
        return std::nullopt;
    }
    return pupilsOfClassInListOrder(s, *classNumber - 1);
}

}  // namespace tallowby::cli
