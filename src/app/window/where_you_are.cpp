/*
 * Builds the location line shown to the teacher: the open pupil set, then the class, pupil and
 * report, each added only when it is in range. The open set counts as the main one when the folder
 * of its report store path, with trailing separators trimmed, equals files.folder plus "/SENDATA".
 */
#include "app/window/where_you_are.h"

#include "store/dates.h"
#include "store/fixed_text.h"

namespace tallowby {

namespace {

std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    // A path with no '/' has no folder and gives an empty string.
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// Compares folders as the file system names them, without a trailing separator.
std::string plainFolder(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    // A lone "/" is kept, while "a/b//" becomes "a/b".
    return folder;
}

}  // namespace

std::string openSetFolder(const AppState& s) { return plainFolder(folderOf(s.set.reportStorePath)); }

// This is a plain string comparison, so a different spelling of the same folder counts as
// additional files.
bool mainSetOpen(const AppState& s) { return openSetFolder(s) == plainFolder(s.files.folder + "/SENDATA"); }

WhereYouAre whereYouAre(const AppState& s) {
    WhereYouAre where;
    where.pupilFiles = mainSetOpen(s) ? "Main pupil files" : "Additional pupil files: " + openSetFolder(s);
    if (s.session.currentClass >= 0 && s.session.currentClass < kClassSlots) {
        where.pupilClass = "Class " + std::to_string(s.session.currentClass + 1);
        const std::string name = s.set.classTable[s.session.currentClass].className.trimmed();
        if (!name.empty()) where.pupilClass += ": " + name;
    }
    // Without a pupil, the report part stays empty, so the line ends at "No pupil".
    if (s.session.currentPupil < 0 || s.session.currentPupil >= kPupilSlots) {
        where.pupil = "No pupil";
        return where;
    }
    const PupilEntry& pupil = s.set.pupilTable[s.session.currentPupil];
    where.pupil = trimSpaces(pupil.christianName.trimmed() + " " + pupil.surname.trimmed());
    if (where.pupil.empty()) where.pupil = "Pupil without a name";
    if (s.session.currentReport >= 0 && s.session.currentReport < kReports) {
        where.report = "Report " + std::to_string(s.session.currentReport + 1);
        const std::string date = dates(pupil.reportDates[s.session.currentReport]);
        if (!date.empty()) where.report += ":" + date;
    }
    return where;
}

std::string whereYouAreLine(const WhereYouAre& where) {
    // The pupil-files part always leads and empty parts are skipped, e.g. "Main pupil files -
    // Class 2: Oak - No pupil".
    std::string line = where.pupilFiles;
    for (const std::string* part : {&where.pupilClass, &where.pupil, &where.report})
        if (!part->empty()) line += " - " + *part;
    return line;
}

}  // namespace tallowby
