/*
 * Proposed file names are built from pupils, reports and classes, and every name goes through
 * safeFileName so a common file system can hold it. unlessProgramFile refuses a chosen path that
 * is one of the program's own files, answering as a cancelled dialog would. reportName gives each
 * report's part of a name, and proposedReportName and proposedRunName build on it for one report
 * or a whole run.
 */
#include "app/printing/output_choice.h"

#include <set>

#include "app/safety/set_guard.h"
#include "app/ui_port.h"
#include "store/own_files.h"
#include "store/unicode_text.h"

namespace tallowby {

namespace {

constexpr std::size_t kLongestFileName = 200;  // bytes; most file systems stop at 255

bool validPupil(const AppState& s, int pupil) { return pupil >= 0 && pupil < kPupilSlots && pupil <= s.set.maxPupilIndex; }

std::string fullName(const PupilEntry& pupil) {
    std::string name = pupil.christianName.trimmed();
    const std::string surname = pupil.surname.trimmed();
    // A space joins the names only when both are present, so a single name has no stray space.
    if (!name.empty() && !surname.empty()) name += ' ';
    return name + surname;
}

}  // namespace

std::string unlessProgramFile(AppState& s, const std::string& chosen) {
    // An empty choice comes back as it is, without the check.
    if (chosen.empty() || !isProgramFile(s.files.folder, setFolderOf(s.set.reportStorePath), chosen)) return chosen;
    s.ui->showMessage(programFileMessage(chosen), kProgramTitle, MessageIcon::Stop);
    return {};
}

std::string reportName(const AppState& s, int report) {
    if (report < 0 || report >= kReports) return "Report";
    const std::string title = s.settings.headings.reportTitle.trimmed();
    // A typed title serves every report; without one the number is one-based, so report 2 gives
    // "Report 3".
    return title.empty() ? "Report " + std::to_string(report + 1) : title;
}

std::string proposedReportName(const AppState& s, int pupil, int report) {
    const std::string name = validPupil(s, pupil) ? fullName(s.set.pupilTable[pupil]) : std::string();
    return safeFileName(name.empty() ? reportName(s, report) : name + " - " + reportName(s, report));
}

std::string proposedRunName(const AppState& s, const std::vector<PupilReportPair>& entries) {
    if (entries.empty()) return "Report";
    if (entries.size() == 1) return proposedReportName(s, entries[0].pupil, entries[0].report);
    std::set<int> reports, classes;
    for (const PupilReportPair& e : entries) {
        reports.insert(e.report);
        if (validPupil(s, e.pupil)) classes.insert(s.set.pupilTable[e.pupil].classIndex);
    }
    // A typed title counts as one report even for several report numbers, since every report then
    // has the same name.
    const bool oneReport = reports.size() == 1 || !s.settings.headings.reportTitle.trimmed().empty();
    const std::string report = oneReport ? reportName(s, entries[0].report) : "Reports";
    std::string group;
    // A class name is used only when every valid pupil in the run is in the same class and its
    // index is within the class table. Pupils outside the set add no class.
    if (classes.size() == 1 && *classes.begin() < kClassSlots) group = s.set.classTable[*classes.begin()].className.trimmed();
    return safeFileName(group.empty() ? report : group + " - " + report);
}

std::string safeFileName(std::string_view name) {
    std::string out;
    for (std::size_t i = 0; i < name.size();) {
        char32_t c = 0;
        const std::size_t length = decodeUtf8At(name, i, c);
        // A byte that does not start a UTF-8 character is taken alone and written as a space.
        if (length == 0) c = 0;  // a stray byte is no character: a space
        const std::string_view character = name.substr(i, length == 0 ? 1 : length);
        i += character.size();
        // This covers the C0 controls, DEL and the C1 controls.
        if (c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F)) {
            out += ' ';
        } else if (c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '<' || c == '>' || c == '|') {
            out += '-';
        } else if (c == '"') {
            out += '\'';
        } else {
            out += character;
        }
        // After each character, a second space in a row is dropped, so any run of spaces ends as
        // one.
        if (out.size() >= 2 && out[out.size() - 1] == ' ' && out[out.size() - 2] == ' ') out.pop_back();
    }
    const std::size_t first = out.find_first_not_of(". ");
    // A name made only of dots and spaces, such as "...", gives "Report".
    if (first == std::string::npos) return "Report";
    out.erase(0, first);
    out = std::string(wholeCharactersWithin(out, kLongestFileName));
    // Trailing dots and spaces go after the cut, since cutting may leave some at the end; for
    // example, "A. " becomes "A".
    out.erase(out.find_last_not_of(". ") + 1);
    return out;
}

}  // namespace tallowby
