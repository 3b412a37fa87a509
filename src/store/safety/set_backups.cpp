// Backups of a pupil file set: making, listing, letting go and restoring.
#include "store/safety/set_backups.h"

#include <dirent.h>
#include <unistd.h>

#include <cerrno>

#include <algorithm>
#include <array>
#include <cstdio>
#include <set>

#include "store/dates.h"
#include "store/file_io.h"
#include "store/pupil_file_set.h"
#include "store/records_codec.h"
#include "store/safety/backup_archive.h"
#include "store/safety/set_replacement.h"

namespace tallowby {

namespace {

constexpr std::time_t kOneDay = 24 * 60 * 60, kOneWeek = 7 * kOneDay;
constexpr const char* kNameFormat = "%04d-%02d-%02d_%02d-%02d-%02d";

// The names the files have inside every backup, whatever they are called on disc.
struct NamedPath {
    const char* name;
    const std::string* path;
};
std::array<NamedPath, 5> namedFiles(const SetFiles& set) {
    return {{{"senchild", &set.reportStore},
             {"senpname", &set.pupilTable},
             {"sentname", &set.classTable},
             {"headname", &set.headings},
             {"testname", &set.testNames}}};
}

// Pupils in use, and classes in use: named, or holding a pupil.
std::pair<int, int> inUse(uint64_t reportStoreSize, const std::vector<uint8_t>& pupilTable,
                          const std::vector<uint8_t>& classTable) {
    const std::size_t slots = std::min<std::size_t>(
        {static_cast<std::size_t>(reportStoreSize / kReportRecordLength), pupilTable.size() / kPupilRecordLength,
         kPupilSlots});
    const std::size_t classes = std::min<std::size_t>(classTable.size() / kClassRecordLength, kClassSlots);
    std::set<int> classesUsed;
    int pupils = 0;
    for (std::size_t slot = 0; slot < slots; ++slot) {
        const PupilEntry pupil = decodePupil(std::span<const uint8_t, kPupilRecordLength>(
            pupilTable.data() + slot * kPupilRecordLength, kPupilRecordLength));
        if (pupil.inUse == 0) continue;
        ++pupils;
        if (pupil.classIndex < classes) classesUsed.insert(pupil.classIndex);
    }
    for (std::size_t c = 0; c < classes; ++c) {
        const ClassEntry entry = decodeClass(std::span<const uint8_t, kClassRecordLength>(
            classTable.data() + c * kClassRecordLength, kClassRecordLength));
        if (!entry.className.trimmed().empty()) classesUsed.insert(static_cast<int>(c));
    }
    return {pupils, static_cast<int>(classesUsed.size())};
}

// The calendar week, Monday to Sunday in local time, counted from the first
// Monday of 1970. Weeks fixed on the calendar, unlike "seven days back from
// now", let a week's newest backup stay its newest as the weeks go by.
long long weekOf(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    const long long seconds = static_cast<long long>(time) + local.tm_gmtoff - 4 * kOneDay;
    return seconds >= 0 ? seconds / kOneWeek : -((-seconds + kOneWeek - 1) / kOneWeek);
}

const std::vector<uint8_t>* fileNamed(const std::vector<backup::ArchiveFile>& files, const std::string& name) {
    for (const auto& file : files)
        if (file.name == name) return &file.bytes;
    return nullptr;
}

int noteNumber(const backup::ArchiveHead& head, const std::string& key) {
    const std::string text = head.note(key);
    if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos) return -1;
    return std::stoi(text);
}

// The newest backup holds the set's files as they are now: the checksums are
// taken from the files on disc without holding them, so that an unchanged set
// costs a read and no copy. Names and sizes are compared first and then the
// checksums from the smallest file up, so that a changed set is mostly told
// apart without reading its report store. Any doubt (a file changing, a
// damaged head) makes a backup.
bool newestHoldsTheSame(const SetFiles& set) {
    const std::vector<BackupInfo> backups = listBackups(set.folder);
    if (backups.empty()) return false;
    try {
        const std::vector<backup::ArchiveEntry> held = backup::readArchiveHead(backups.front().path).entries;
        std::vector<std::pair<const backup::ArchiveEntry*, const std::string*>> toSum;
        for (const NamedPath& file : namedFiles(set)) {
            const auto size = fileio::fileSize(*file.path);
            if (!size) continue;
            const std::size_t k = toSum.size();
            if (k == held.size() || held[k].name != file.name || held[k].size != *size) return false;
            toSum.push_back({&held[k], file.path});
        }
        if (toSum.size() != held.size()) return false;
        std::stable_sort(toSum.begin(), toSum.end(), [](const auto& a, const auto& b) { return a.first->size < b.first->size; });
        for (const auto& [entry, path] : toSum) {
            const backup::ArchiveEntry present = backup::entryOfFile(entry->name, *path);
            if (present.size != entry->size || present.checksum != entry->checksum) return false;
        }
        // A head can be whole over a damaged body: only a backup that reads
        // back in full is one to rely on instead of a new one.
        backup::checkArchive(backups.front().path);
        return true;
    } catch (const IoError&) {
        return false;
    }
}

void letGo(const std::string& setFolder, std::time_t now) {
    std::vector<BackupInfo> backups;
    try {
        backups = listBackups(setFolder);
    } catch (const IoError&) {
        return;  // the backup is made; letting go waits for a folder that can be listed
    }
    std::vector<std::time_t> times;
    for (const BackupInfo& b : backups) times.push_back(b.time);
    // A backup that cannot be removed now is removed by a later backup; a
    // teacher's change never waits on it.
    for (std::size_t index : backupsToRemove(times, now)) ::unlink(backups[index].path.c_str());
}

}  // namespace

std::string backupFolder(const std::string& setFolder) { return setFolder + "/" + kBackupFolderName; }

std::string backupName(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char name[64];
    std::snprintf(name, sizeof name, kNameFormat, local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                  local.tm_hour, local.tm_min, local.tm_sec);
    return name;
}

std::optional<std::time_t> backupTime(const std::string& name) {
    // "YYYY-MM-DD_HH-MM-SS", perhaps followed by "_<n>" for a second backup within one second.
    if (name.size() < 19 || name.size() > 24) return std::nullopt;
    for (std::size_t k = 0; k < 19; ++k) {
        const bool separator = k == 4 || k == 7 || k == 10 || k == 13 || k == 16;
        const char expected = k == 10 ? '_' : '-';
        if (separator ? name[k] != expected : (name[k] < '0' || name[k] > '9')) return std::nullopt;
    }
    if (name.size() > 19 && (name[19] != '_' || name.size() == 20 ||
                             name.find_first_not_of("0123456789", 20) != std::string::npos))
        return std::nullopt;
    std::tm local{};
    local.tm_year = std::stoi(name.substr(0, 4)) - 1900;
    local.tm_mon = std::stoi(name.substr(5, 2)) - 1;
    local.tm_mday = std::stoi(name.substr(8, 2));
    local.tm_hour = std::stoi(name.substr(11, 2));
    local.tm_min = std::stoi(name.substr(14, 2));
    local.tm_sec = std::stoi(name.substr(17, 2));
    local.tm_isdst = -1;
    if (local.tm_mon > 11 || local.tm_mday < 1 || local.tm_mday > 31 || local.tm_hour > 23 || local.tm_min > 59 ||
        local.tm_sec > 60)
        return std::nullopt;
    const std::time_t time = std::mktime(&local);
    if (time == static_cast<std::time_t>(-1)) return std::nullopt;
    return time;
}

std::vector<BackupInfo> listBackups(const std::string& setFolder, bool readInFull) {
    std::vector<BackupInfo> backups;
    const std::string folder = backupFolder(setFolder);
    // None made yet is no backups; a folder that cannot be read is an error, never "none".
    const auto names = fileio::ownFolderNames(folder);
    if (!names) return backups;
    for (const std::string& file : *names) {
        std::string extension;
        for (const std::string format : {kBackupExtension, kOldBackupExtension})
            if (file.size() > format.size() && file.ends_with(format)) extension = format;
        if (extension.empty()) continue;
        BackupInfo info;
        info.name = file.substr(0, file.size() - extension.size());
        const auto time = backupTime(info.name);
        if (!time) continue;
        info.time = *time;
        if (info.name.size() > 20) info.sequence = std::stoi(info.name.substr(20));
        info.path = folder + "/" + file;
        if (!fileio::fileSize(info.path)) continue;  // a folder or a pipe of that name is no backup
        backups.push_back(std::move(info));
    }
    // By time, then by the number after it: "_9" comes before "_19".
    std::sort(backups.begin(), backups.end(), [](const BackupInfo& a, const BackupInfo& b) {
        return a.time != b.time ? a.time > b.time : a.sequence > b.sequence;
    });
    for (BackupInfo& info : backups) {
        try {
            const backup::ArchiveHead head = backup::readArchiveHead(info.path);
            info.pupils = noteNumber(head, "pupils");
            info.classes = noteNumber(head, "classes");
        } catch (const IoError&) {
            continue;  // listed as unreadable; restoring it says what is wrong
        }
        try {
            if (readInFull) backup::checkArchive(info.path);
        } catch (const IoError&) {
            info.damaged = true;
        }
    }
    return backups;
}

std::optional<BackupInfo> findBackup(const std::string& setFolder, const std::string& name) {
    for (BackupInfo& info : listBackups(setFolder))
        if (info.name == name) return info;
    return std::nullopt;
}

std::vector<std::size_t> backupsToRemove(const std::vector<std::time_t>& times, std::time_t now) {
    std::vector<std::size_t> order(times.size());
    for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return times[a] > times[b]; });
    std::vector<bool> keep(times.size(), false);
    // Backups dated after now are kept (the clock that made them was set
    // differently: never guess) and take no place among the last 20.
    std::size_t counted = 0;
    for (std::size_t index : order) {
        if (times[index] > now) {
            keep[index] = true;
        } else if (counted < static_cast<std::size_t>(kBackupsKept)) {
            keep[index] = true;
            ++counted;
        }
    }
    // Newest first, so the first backup met in a week is that week's newest.
    const long long thisWeek = weekOf(now);
    std::set<long long> weeksKept;
    for (std::size_t index : order) {
        const long long week = weekOf(times[index]);
        if (week > thisWeek) keep[index] = true;  // made after "now" by a clock set differently: never guess
        if (week > thisWeek || week <= thisWeek - kWeeksKept) continue;
        if (weeksKept.insert(week).second) keep[index] = true;
    }
    std::vector<std::size_t> removed;
    for (std::size_t k = 0; k < times.size(); ++k)
        if (!keep[k]) removed.push_back(k);
    return removed;
}

std::string makeBackup(const SetFiles& set, std::time_t now, bool skipWhenUnchanged, bool letGoOfOld) {
    if (!fileio::fileSize(set.reportStore) && !fileio::fileSize(set.pupilTable) && !fileio::fileSize(set.classTable))
        return {};
    if (skipWhenUnchanged && newestHoldsTheSame(set)) return {};
    // The set's files are read a piece at a time as they are compressed; only
    // the two small tables are read whole, for the counts the backup notes.
    std::vector<backup::ArchiveSource> files;
    for (const NamedPath& file : namedFiles(set))
        if (fileio::fileSize(*file.path)) files.push_back({file.name, *file.path});
    const auto wholeIfThere = [](const std::string& path) {
        return fileio::fileSize(path) ? fileio::readAll(path) : std::vector<uint8_t>();
    };
    const uint64_t reportStoreSize = fileio::fileSize(set.reportStore).value_or(0);
    const auto [pupilsInUse, classesInUse] =
        inUse(reportStoreSize, wholeIfThere(set.pupilTable), wholeIfThere(set.classTable));
    const std::vector<std::pair<std::string, std::string>> notes = {
        {"created", std::to_string(static_cast<long long>(now))},
        {"pupils", std::to_string(pupilsInUse)},
        {"classes", std::to_string(classesInUse)},
        {"slots", std::to_string(reportStoreSize / kReportRecordLength)},
    };

    const std::string folder = backupFolder(set.folder);
    fileio::makePrivateFolder(folder);  // a link planted at backups/ is refused, never followed
    std::string name = backupName(now);
    // A name is one backup's, whichever format holds it.
    const auto taken = [&](const std::string& candidate) {
        return fileio::exists(folder + "/" + candidate + kBackupExtension) ||
               fileio::exists(folder + "/" + candidate + kOldBackupExtension);
    };
    for (int n = 2; taken(name); ++n)
        name = backupName(now) + "_" + std::to_string(n);
    backup::writeArchiveOfFiles(folder + "/" + name + kBackupExtension, notes, files);
    if (letGoOfOld) letGo(set.folder, now);
    return name;
}

SetContents readBackupSet(const BackupInfo& info) {
    const std::vector<backup::ArchiveFile> files = backup::readArchive(info.path);
    SetContents contents;
    const std::pair<const char*, std::vector<uint8_t>*> wanted[3] = {
        {"senchild", &contents.reportStore}, {"senpname", &contents.pupilTable}, {"sentname", &contents.classTable}};
    for (const auto& [name, bytes] : wanted) {
        const auto* found = fileNamed(files, name);
        if (!found) throw IoError(EBADMSG, "The backup " + info.name + " holds no file " + name);
        *bytes = *found;
    }
    return contents;
}

std::string setContentsProblem(const SetContents& contents) {
    const SetSize size{static_cast<int>(contents.reportStore.size() / kReportRecordLength),
                       static_cast<int>(contents.classTable.size() / kClassRecordLength)};
    if (!isValidSetSize(size)) {
        return "Incorrect data - Pupils:" + signPadded(size.pupils) + " Classes:" + signPadded(size.classes);
    }
    if (contents.pupilTable.size() / kPupilRecordLength != static_cast<std::size_t>(size.pupils)) {
        return "The pupil table holds " + std::to_string(contents.pupilTable.size() / kPupilRecordLength) +
               " records; the set has " + std::to_string(size.pupils) + " pupil slots";
    }
    for (int slot = 0; slot < size.pupils; ++slot) {
        const PupilEntry pupil = decodePupil(std::span<const uint8_t, kPupilRecordLength>(
            contents.pupilTable.data() + static_cast<std::size_t>(slot) * kPupilRecordLength, kPupilRecordLength));
        const std::string problem = validatePupilEntry(pupil, slot, size.classes - 1);
        if (!problem.empty()) return problem;
    }
    PupilReports record;
    for (int slot = 0; slot < size.pupils; ++slot) {
        std::copy_n(contents.reportStore.begin() + static_cast<std::ptrdiff_t>(slot) * kReportRecordLength,
                    kReportRecordLength, record.bytes.begin());
        const std::vector<std::string> problems = reportRecordProblems(record, slot);
        if (!problems.empty()) return problems.front();
    }
    return {};
}

void replaceSet(const SetFiles& set, const SetContents& contents) {
    const fileio::FileBytes files[3] = {{set.reportStore, contents.reportStore},
                                        {set.pupilTable, contents.pupilTable},
                                        {set.classTable, contents.classTable}};
    replaceFilesAsOne(set.folder, files);
}

}  // namespace tallowby
