// Replacing a set's files as one, and settling a replacement a killed run left.
#include "store/safety/set_replacement.h"

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <string_view>

#include "store/safety/set_backups.h"

namespace tallowby {

namespace {

constexpr const char* kJournalFirstLine = "Tallowby replacement 1";
constexpr uint64_t kMaxJournalBytes = 4096;
constexpr std::size_t kMaxJournalEntries = 8;

// One file of a replacement, by its names in the set's folder.
struct Entry {
    std::string final;  // the set's file
    std::string fresh;  // its new contents, waiting beside it
    std::string kept;   // where the old file is moved aside; "" when there was none
};

std::string nameOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }
std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

std::string keptName(const std::string& final) {
    static unsigned counter = 0;
    return final + ".old" + std::to_string(::getpid()) + "_" + std::to_string(++counter);
}

std::string journalText(const std::vector<Entry>& entries) {
    std::string text = std::string(kJournalFirstLine) + "\n";
    for (const Entry& e : entries) text += e.final + "\t" + e.fresh + "\t" + e.kept + "\n";
    return text;
}

[[noreturn]] void damagedJournal(const std::string& path, const std::string& what) {
    throw IoError(kDamagedRecord, "The unfinished replacement of the pupil files cannot be read: " + what, path);
}

// A name of the program's own making in the folder: one of the set's files,
// a suffix, then "<pid>_<n>" as temporary and kept names are numbered. A
// teacher's "senchild.tmp_mine" is not one.
bool madeFrom(const std::string& name, const std::string& final, const std::string& suffix) {
    const std::string start = final + suffix;
    if (!name.starts_with(start)) return false;
    const std::string numbers = name.substr(start.size());
    const std::size_t underscore = numbers.find('_');
    const auto digits = [](std::string_view text) {
        return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    return underscore != std::string::npos && digits(std::string_view(numbers).substr(0, underscore)) &&
           digits(std::string_view(numbers).substr(underscore + 1));
}
// The names a ReplacingWriter stages: "<file>.tmp<pid>_<n>".
bool stagedName(const std::string& name, const std::string& final) { return madeFrom(name, final, ".tmp"); }

// Every byte of the journal is untrusted: it may only name the set's own
// files and names made from them, never another file of the folder.
std::vector<Entry> readJournal(const std::string& path, const std::vector<std::string>& setFiles) {
    const auto size = fileio::fileSize(path);
    if (!size || *size > kMaxJournalBytes) damagedJournal(path, "it is not a journal");
    const std::vector<uint8_t> bytes = fileio::readAll(path);
    const std::string text(bytes.begin(), bytes.end());
    std::vector<Entry> entries;
    std::size_t at = 0;
    for (bool first = true; at < text.size(); first = false) {
        const std::size_t end = text.find('\n', at);
        if (end == std::string::npos) damagedJournal(path, "it is cut short");
        const std::string line = text.substr(at, end - at);
        at = end + 1;
        if (first) {
            if (line != kJournalFirstLine) damagedJournal(path, "it is not a journal");
            continue;
        }
        const std::size_t tab1 = line.find('\t'), tab2 = tab1 == std::string::npos ? tab1 : line.find('\t', tab1 + 1);
        if (tab2 == std::string::npos) damagedJournal(path, "a line names too few files");
        Entry e{line.substr(0, tab1), line.substr(tab1 + 1, tab2 - tab1 - 1), line.substr(tab2 + 1)};
        const bool known = std::any_of(setFiles.begin(), setFiles.end(),
                                       [&](const std::string& file) { return nameOf(file) == e.final; });
        if (!known || !stagedName(e.fresh, e.final) || (!e.kept.empty() && !madeFrom(e.kept, e.final, ".old")))
            damagedJournal(path, "it names a file that is not one of the set's");
        entries.push_back(std::move(e));
        if (entries.size() > kMaxJournalEntries) damagedJournal(path, "it names too many files");
    }
    if (entries.empty()) damagedJournal(path, "it names no files");
    return entries;
}

// The rule that settles a replacement: while any new file still waits, the
// old files all go back; once none waits, all new files are in place.
Settled settle(const std::string& folder, const std::vector<Entry>& entries) {
    const auto in = [&](const std::string& name) { return folder + "/" + name; };
    const bool waiting = std::any_of(entries.begin(), entries.end(),
                                     [&](const Entry& e) { return fileio::fileSize(in(e.fresh)).has_value(); });
    if (waiting) {
        for (const Entry& e : entries) {
            if (!e.kept.empty() && fileio::exists(in(e.kept)))
                fileio::renameFile(in(e.kept), in(e.final));
            else if (e.kept.empty() && !fileio::exists(in(e.fresh)))
                fileio::removeFile(in(e.final));  // the file was new: there was none before
        }
        for (const Entry& e : entries) fileio::removeFile(in(e.fresh));
    } else {
        for (const Entry& e : entries)
            if (!e.kept.empty()) fileio::removeFile(in(e.kept));
    }
    fileio::syncFolder(folder);
    fileio::removeFile(replacementJournal(folder));
    return waiting ? Settled::RolledBack : Settled::Finished;
}

}  // namespace

std::string replacementJournal(const std::string& setFolder) { return setFolder + "/" + kReplacementJournalName; }

bool replacementUnfinished(const std::string& setFolder) {
    return fileio::exists(replacementJournal(setFolder));
}

void replaceFilesAsOne(const std::string& setFolder, std::span<const fileio::FileBytes> files) {
    const auto in = [&](const std::string& name) { return setFolder + "/" + name; };
    std::vector<Entry> entries;
    try {
        for (const fileio::FileBytes& file : files) {
            if (folderOf(file.path) != setFolder) throw std::logic_error("a set's files lie in its folder");
            fileio::ReplacingWriter writer(file.path);
            writer.append(file.bytes);
            const std::string final = nameOf(file.path);
            entries.push_back({final, nameOf(writer.stage()), fileio::exists(file.path) ? keptName(final) : ""});
        }
    } catch (...) {
        for (const Entry& e : entries) ::unlink(in(e.fresh).c_str());
        throw;
    }
    try {
        // From the journal's rename on, a killed run is settled at the next open.
        const std::string journal = journalText(entries);
        fileio::replaceFile(replacementJournal(setFolder),
                            std::span(reinterpret_cast<const uint8_t*>(journal.data()), journal.size()));
        fileio::syncFolder(setFolder);
        for (const Entry& e : entries) {
            // Either rename's failure names the set's file, not a temporary name.
            try {
                if (!e.kept.empty()) fileio::renameFile(in(e.final), in(e.kept));
                fileio::renameFile(in(e.fresh), in(e.final));
            } catch (const IoError& error) {
                throw IoError(error.code, error.description, in(e.final));
            }
        }
        fileio::syncFolder(setFolder);
    } catch (...) {
        try {
            if (replacementUnfinished(setFolder)) {
                // Once every new file is in place the journal says "finish";
                // one of them goes back beside the set first, so that it says
                // "roll back" at every moment from here on, kills included.
                const bool waiting = std::any_of(entries.begin(), entries.end(), [&](const Entry& e) {
                    return fileio::fileSize(in(e.fresh)).has_value();
                });
                if (!waiting) fileio::renameFile(in(entries.front().final), in(entries.front().fresh));
                settle(setFolder, entries);
            } else {
                for (const Entry& e : entries) ::unlink(in(e.fresh).c_str());
            }
        } catch (const IoError&) {
            // The journal stays; the next program to hold the set settles it.
        }
        throw;
    }
    // Every new file is in place: the replacement has happened. What is left
    // is tidying, and a failure there is tidied by the next settle.
    for (const Entry& e : entries) {
        FaultInjection::passStep();
        if (!e.kept.empty()) ::unlink(in(e.kept).c_str());
    }
    FaultInjection::passStep();
    ::unlink(replacementJournal(setFolder).c_str());
}

Settled settleReplacement(const std::string& setFolder, const std::vector<std::string>& setFiles) {
    if (!replacementUnfinished(setFolder)) return Settled::Nothing;
    return settle(setFolder, readJournal(replacementJournal(setFolder), setFiles));
}

std::vector<std::string> leftTemporaries(const std::string& setFolder, const std::vector<std::string>& setFiles) {
    std::vector<std::string> found;
    const auto look = [&](const std::string& folder, const auto& isLeftOver) {
        DIR* dir = ::opendir(folder.c_str());
        if (!dir) return;
        while (dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (isLeftOver(name) && fileio::fileSize(folder + "/" + name)) found.push_back(folder + "/" + name);
        }
        ::closedir(dir);
    };
    look(setFolder, [&](const std::string& name) {
        if (madeFrom(name, kReplacementJournalName, ".tmp")) return true;
        return std::any_of(setFiles.begin(), setFiles.end(), [&](const std::string& file) {
            const std::string final = nameOf(file);
            // Only names of our own making: "senchild.backup" is a teacher's copy, not ours.
            return madeFrom(name, final, ".tmp") || madeFrom(name, final, ".old");
        });
    });
    // A backup is written unnamed, or as "<name>.tar.zst.tmp<pid>_<n>" for
    // the moment before it is renamed into place (".tbk.tmp..." by earlier versions).
    look(backupFolder(setFolder), [](const std::string& name) {
        for (const char* format : {kBackupExtension, kOldBackupExtension}) {
            const std::size_t at = name.find(std::string(format) + ".tmp");
            if (at != std::string::npos && backupTime(name.substr(0, at)).has_value()) return true;
        }
        return false;
    });
    return found;
}

int removeLeftTemporaries(const std::string& setFolder, const std::vector<std::string>& setFiles) {
    if (replacementUnfinished(setFolder)) return 0;
    int removed = 0;
    for (const std::string& path : leftTemporaries(setFolder, setFiles))
        if (::unlink(path.c_str()) == 0) ++removed;
    return removed;
}

}  // namespace tallowby
