/*
 * Keeps the clipboard's pupil count and cut flag in a small text file beside the clipboard record
 * files, so they survive to the next start. keepClipboardCount writes the file after a change,
 * restoreClipboard reads it at start-up, and the three questions read it afresh through
 * cutPupilsNotPasted. Every read goes through readCount, which accepts the file only when it
 * parses and both record files are long enough for that many entries. Read failures count as an
 * empty clipboard, while a failed write is reported through reportSaveError.
 */
#include "app/clipboard/clipboard_count.h"

#include "app/shared_routines.h"
#include "app/ui_port.h"
#include "store/file_io.h"

namespace tallowby {

namespace {

// A valid file is at most 9 bytes ("601\r\n1\r\n"), so any larger size is refused before the file
// is read.
constexpr std::size_t kLongestCountFile = 32;  // anything longer is not ours

// Accepts one to three ASCII digits only, with no sign or spaces: "007" gives 7, while "" and
// "1000" give nullopt. The upper bound is checked by the caller.
std::optional<int> smallNumber(const std::string& line) {
    if (line.empty() || line.size() > 3) return std::nullopt;
    int value = 0;
    for (char c : line) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// True only when fileSize gives a size of at least count whole records; bytes beyond them are
// allowed, and a count of 0 passes for any file that has a size.
bool holdsRecords(const std::string& path, int count, std::size_t recordLength) {
    const auto size = fileio::fileSize(path);
    return size && *size >= static_cast<uint64_t>(count) * recordLength;
}

// An IoError from the reads is not caught here; both callers catch it and treat it as no count.
std::optional<ClipboardCount> readCount(const AppState& s) {
    if (s.files.clipboardPupilPath().empty()) return std::nullopt;  // before start-up
    const std::string path = clipboardCountPath(s);
    // No plain file, or more than two short lines: none, or damaged, and not read whole to say so.
    const auto size = fileio::fileSize(path);
    if (!size || *size > kLongestCountFile) return std::nullopt;
    const auto bytes = fileio::readAll(path);
    auto count = parseClipboardCount(std::string(bytes.begin(), bytes.end()));
    // Both record files must back the count: a count of 5 with only 4 pupil records makes the
    // whole result nullopt, not 4.
    if (count && (!holdsRecords(s.files.clipboardPupilPath(), count->pupils, kPupilRecordLength) ||
                  !holdsRecords(s.files.clipboardReportPath(), count->pupils, kReportRecordLength)))
        return std::nullopt;
    return count;
}

std::string pupilsText(int pupils) { return pupils == 1 ? "1 pupil" : std::to_string(pupils) + " pupils"; }

}  // namespace

// {12, true} gives "12\r\n1\r\n", the exact form parseClipboardCount accepts.
std::string clipboardCountText(const ClipboardCount& count) {
    return std::to_string(count.pupils) + "\r\n" + (count.cutNotPasted ? "1" : "0") + "\r\n";
}

// "5\r\n0\r\n" gives {5, false}, while "5\r\n0" and "5\r\n0\r\nx" give nullopt because nothing may
// follow the second CR LF.
std::optional<ClipboardCount> parseClipboardCount(const std::string& bytes) {
    const std::size_t first = bytes.find("\r\n");
    if (first == std::string::npos) return std::nullopt;
    const std::size_t second = bytes.find("\r\n", first + 2);
    if (second == std::string::npos || second + 2 != bytes.size()) return std::nullopt;
    const auto pupils = smallNumber(bytes.substr(0, first));
    const std::string flag = bytes.substr(first + 2, second - first - 2);
    if (!pupils || *pupils > kPupilSlots || (flag != "0" && flag != "1")) return std::nullopt;
    return ClipboardCount{*pupils, flag == "1"};
}

// Only '/' is searched, and a pupil path with no slash puts the file in ".", so "tempname" gives
// "./tempcount".
std::string clipboardCountPath(const AppState& s) {
    const std::size_t slash = s.files.clipboardPupilPath().find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : s.files.clipboardPupilPath().substr(0, slash);
    return folder + "/" + kClipboardCountName;
}

void keepClipboardCount(AppState& s, bool cutNotPasted) {
    // The flag is forced to 0 when the clipboard is empty, so an empty clipboard never triggers
    // the cut-pupil questions.
    const std::string text = clipboardCountText({s.clipboardPupils, cutNotPasted && s.clipboardPupils > 0});
    try {
        fileio::replaceFile(clipboardCountPath(s),
                            std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    } catch (const IoError& error) {
        reportSaveError(s, IoError(error.code, error.description));  // like every clipboard error, no file named
    }
}

// clipboardPupils changes only when a valid count is read; otherwise it is left as it was, and a
// read error counts as damage.
void restoreClipboard(AppState& s) {
    if (s.files.clipboardPupilPath().empty()) return;
    std::optional<ClipboardCount> count;
    try {
        count = readCount(s);
    } catch (const IoError&) {
        count.reset();
    }
    if (!count) {
        // A missing count file means an empty clipboard and shows no message.
        if (fileio::exists(clipboardCountPath(s)))
            s.ui->showMessage("Sorry, but the clipboard file " + clipboardCountPath(s) +
                                  " is damaged, so Paste starts with an empty clipboard.",
                              kProgramTitle, MessageIcon::Information);
        return;
    }
    s.clipboardPupils = count->pupils;
}

// Reads the file each time rather than using clipboardPupils, so the answer matches what
// keepClipboardCount last wrote; any error or invalid file gives 0.
int cutPupilsNotPasted(const AppState& s) {
    try {
        const auto count = readCount(s);
        return count && count->cutNotPasted ? count->pupils : 0;
    } catch (const IoError&) {
        return 0;
    }
}

bool mayReplaceCutPupils(AppState& s) {
    const int waiting = cutPupilsNotPasted(s);
    return waiting == 0 ||
           confirm(s, "The clipboard still holds " + pupilsText(waiting) +
                          " that you cut and have not pasted. They will be lost if the clipboard is replaced. "
                          "Replace them?");
}

// With 10 cut pupils and fitting 6, the message reads "room for only 6 of the 10 pupils … The
// other 4 will then be lost."
bool mayPastePartOfCutPupils(AppState& s, int fitting) {
    const int waiting = cutPupilsNotPasted(s);
    return waiting == 0 ||
           confirm(s, "This pupil file has room for only " + std::to_string(fitting) + " of the " +
                          pupilsText(waiting) + " that you cut. Paste " + std::to_string(fitting) +
                          " now? The other " + std::to_string(waiting - fitting) + " will then be lost.");
}

// The question only warns, because cut pupils stay in tempcount across an exit; Yes returns true.
bool mayExitWithCutPupils(AppState& s) {
    const int waiting = cutPupilsNotPasted(s);
    return waiting == 0 ||
           confirm(s, "The clipboard holds " + pupilsText(waiting) +
                          " that you cut and have not pasted yet. They stay on the clipboard for Paste after "
                          "the next start. Exit Tallowby now?");
}

}  // namespace tallowby
