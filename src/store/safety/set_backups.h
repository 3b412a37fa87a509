#pragma once
// Backups of a pupil file set: compressed copies of its three files and of
// the shared headings and test names, kept in the folder "backups" inside the
// set's SENDATA folder and named by local date and time, so that they sort:
// "2024-10-16_09-30-12.tar.zst" (backups made before that format, ".tbk", are
// listed and restored alike). The last 20 are kept, and the newest of each of
// the last 12 calendar weeks (Monday to Sunday, this week included).
// Restoring checks a backup as the file check checks a set, then replaces the
// three files together.
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace tallowby {

// The files of one set, and the shared files saved with it.
struct SetFiles {
    std::string folder;  // the set's SENDATA folder
    std::string reportStore, pupilTable, classTable;
    std::string headings, testNames;
};

struct BackupInfo {
    std::string name;  // the file name without ".tar.zst" or ".tbk"; what the user names
    std::string path;
    std::time_t time = 0;         // from the name
    int sequence = 1;             // n of a name ending "_<n>": the n-th backup within one second
    int pupils = -1, classes = -1;  // in use; -1 when the backup cannot be read
    bool damaged = false;         // its head reads, but its files do not (when read in full)
};

inline constexpr const char* kBackupFolderName = "backups";
inline constexpr const char* kBackupExtension = ".tar.zst";
inline constexpr const char* kOldBackupExtension = ".tbk";
inline constexpr int kBackupsKept = 20;
inline constexpr int kWeeksKept = 12;

std::string backupFolder(const std::string& setFolder);
std::string backupName(std::time_t when);                       // local time
std::optional<std::time_t> backupTime(const std::string& name);  // nullopt when not a backup's name

// The backups of a set, newest first (by the time and sequence in their
// names). A backup whose head cannot be read is listed with pupils and
// classes -1; with readInFull, every backup is read through and one whose
// files do not match their checksums is marked damaged. A backups folder that
// cannot be read (or is a symbolic link) throws IoError naming it.
std::vector<BackupInfo> listBackups(const std::string& setFolder, bool readInFull = false);
std::optional<BackupInfo> findBackup(const std::string& setFolder, const std::string& name);

// The retention rule: which of these backup times (any order) are let go.
// Backups dated after now (made while the clock was set ahead) are kept and
// take none of the places of the last 20.
std::vector<std::size_t> backupsToRemove(const std::vector<std::time_t>& times, std::time_t now);

// Backs the set up as its files are now and, with letGoOfOld, lets go of the
// backups the retention rule no longer keeps. Returns the new backup's name,
// or "" when none was made: the set has none of its files, or (when
// skipWhenUnchanged) the newest backup, read in full, holds exactly these
// bytes. Throws IoError, with no backup made and nothing else changed, when
// the backup cannot be written.
std::string makeBackup(const SetFiles& set, std::time_t now, bool skipWhenUnchanged, bool letGoOfOld = true);

// The three files of a backup, for restoring.
struct SetContents {
    std::vector<uint8_t> reportStore, pupilTable, classTable;
};
// Throws IoError when the backup cannot be read or is damaged.
SetContents readBackupSet(const BackupInfo& backup);
// What the batch tool's check finds wrong with these files as a set, "" when
// sound: the sizes a set may have, a pupil table of one record per slot,
// every pupil entry within its class table, every report record.
std::string setContentsProblem(const SetContents& contents);
// Replaces the set's three files with these, all written beside the old
// ones before the first is renamed over. Throws IoError naming the file that failed.
void replaceSet(const SetFiles& set, const SetContents& contents);

}  // namespace tallowby
