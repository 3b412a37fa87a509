#include "store/own_files.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <optional>
#include <vector>

#include "store/safety/set_backups.h"
#include "store/safety/set_lock.h"

namespace tallowby {

namespace {

struct FileId {
    dev_t device;
    ino_t inode;
    bool operator==(const FileId&) const = default;
};

std::optional<FileId> idOf(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return FileId{st.st_dev, st.st_ino};
}

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool isOneOf(const std::string& name, std::initializer_list<const char*> names) {
    const std::string wanted = lower(name);
    return std::any_of(names.begin(), names.end(), [&](const char* n) { return wanted == n; });
}

// The fixed names of a SENDATA folder: the set, the shared files, the
// clipboard with its count (app/clipboard), the lock and its break file.
bool isDataFileName(const std::string& name) {
    return isOneOf(name, {"senchild", "senpname", "sentname", "testname", "headname", "temchild", "tempname",
                          "tempcount", kLockFileName, "tallowby.lock.break"});
}

// Beside the executables: the programs themselves (the batch tool hands a
// PDF run to tallowby-cli-pdf), the teacher's word list (aids/word_list.h)
// and the window's zoom (ui/grid/zoom_setting.h).
bool isProgramFolderName(const std::string& name) {
    return isOneOf(name, {"tallowby", "tallowby-cli", "tallowby-cli-pdf", "wordlist.txt", "window.ini"});
}

bool isBackupFolderName(const std::string& name) { return lower(name) == kBackupFolderName; }

// Walks a folder of the program (SENDATA with its backups, SENTEXT with its
// subject folders) looking for the destination: as an existing file, or as a
// new file in one of its folders that the program would read.
class Search {
public:
    Search(const std::string& path) : target_(idOf(path)) {
        const auto slash = path.find_last_of('/');
        name_ = slash == std::string::npos ? path : path.substr(slash + 1);
        parent_ = idOf(slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash));
    }

    // anyNewFile: a new file of any name in these folders would be read as the program's.
    bool within(const std::string& folder, bool anyNewFile, int depth = 2) const {
        const auto id = idOf(folder);
        if (!id) return false;
        if (parent_ == id && (anyNewFile || isDataFileName(name_))) return true;
        DIR* dir = ::opendir(folder.c_str());
        if (!dir) return false;
        bool found = false;
        while (dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (name == "." || name == "..") continue;
            const std::string path = folder + "/" + name;
            struct stat st;
            if (::stat(path.c_str(), &st) != 0) continue;
            if (S_ISDIR(st.st_mode)) {
                // Any name in backups/ is one the program lists, restores or lets go of.
                found = depth > 0 && within(path, anyNewFile || isBackupFolderName(name), depth - 1);
            } else {
                found = target_ == FileId{st.st_dev, st.st_ino};
            }
            if (found) break;
        }
        ::closedir(dir);
        return found;
    }

    // The program's own files in its folder, whether or not they are there.
    bool executableIn(const std::string& folder) const {
        const auto id = idOf(folder);
        if (id && parent_ == id && isProgramFolderName(name_)) return true;
        for (const char* name : {"tallowby", "tallowby-cli", "tallowby-cli-pdf", "wordlist.txt", "window.ini"})
            if (is(folder + "/" + name)) return true;
        return false;
    }

    bool is(const std::string& file) const { return target_ && target_ == idOf(file); }

private:
    std::optional<FileId> target_, parent_;
    std::string name_;
};

}  // namespace

bool isProgramFile(const std::string& programFolder, const std::string& setFolder, const std::string& path) {
    const Search search(path);
    // The sets under examples/ (examples/SENDATA, with its backups) are sets like any other.
    return search.within(programFolder + "/SENDATA", false) || search.within(setFolder, false) ||
           search.within(programFolder + "/SENTEXT", true) || search.within(programFolder + "/examples", false, 3) ||
           search.executableIn(programFolder);
}

bool isProgramExecutable(const std::string& folder, const std::string& path) {
    return Search(path).executableIn(folder);
}

std::string programFileMessage(const std::string& path) {
    return "Sorry, but " + path +
           " is one of Tallowby's own files, and a report or export must not replace it. Please choose another file.";
}

}  // namespace tallowby
