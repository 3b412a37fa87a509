// Finding the data, settings and output folders, and making a new data folder.
#include "app/startup/data_location.h"

#include <unistd.h>

#include <cstdlib>
#include <set>

#include "store/file_io.h"

namespace tallowby {

namespace {

constexpr uint64_t kMaxChoiceBytes = 4096;
// What a data folder is made from: the shared files and the comment bank.
constexpr int kSubjects = 15, kItems = 30;
constexpr uint64_t kMaxCopiedFile = 8ull << 20;  // a report store of a full set is 7.3 MB

// When request.environment is set it alone answers every lookup, nullopt included, so tests never
// reach getenv.
std::optional<std::string> fromEnvironment(const LocationRequest& request, const char* name) {
    if (request.environment) return request.environment(name);
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    return std::string(value);
}

// An XDG base folder: the variable when it holds an absolute path, else the default below HOME.
std::string baseFolder(const LocationRequest& request, const char* variable, const char* fallback) {
    const auto given = fromEnvironment(request, variable);
    if (given && given->starts_with('/')) return *given;
    // A relative or unset variable falls back under HOME: with XDG_DATA_HOME="data" and
    // HOME="/home/a" this gives "/home/a/.local/share", and with HOME unset too, "/.local/share".
    return fromEnvironment(request, "HOME").value_or("") + "/" + fallback;
}

bool writable(const std::string& folder) { return ::access(folder.c_str(), W_OK) == 0; }

// A program folder the user may write into: the folder and, when there, its SENDATA.
bool portableFolder(const std::string& programFolder) {
    // A missing SENDATA does not count against the folder; one that exists but cannot be written
    // does.
    return writable(programFolder) && (!fileio::isDirectory(programFolder + "/SENDATA") || writable(programFolder + "/SENDATA"));
}

// Tried in order: the caller's folder, an absolute XDG_DOCUMENTS_DIR that exists, HOME/Documents
// when it exists, then HOME itself, which is "" when HOME is unset.
std::string documentsFolder(const LocationRequest& request) {
    if (!request.documentsFolder.empty()) return request.documentsFolder;
    const auto given = fromEnvironment(request, "XDG_DOCUMENTS_DIR");
    if (given && given->starts_with('/') && fileio::isDirectory(*given)) return *given;
    const std::string home = fromEnvironment(request, "HOME").value_or("");
    if (fileio::isDirectory(home + "/Documents")) return home + "/Documents";
    return home;
}

std::string rememberedDataFolder(const std::string& settingsFolder) {
    const std::string path = settingsFolder + "/" + kChosenDataFolderFile;
    try {
        const auto bytes = fileio::readIfFileUpTo(path, kMaxChoiceBytes);
        if (!bytes) return {};
        std::string folder(bytes->begin(), bytes->end());
        while (!folder.empty() && (folder.back() == '\n' || folder.back() == '\r')) folder.pop_back();
        // Only an absolute path on one line counts: "/mnt/d\r\n" yields "/mnt/d", while "d\n" or
        // two lines yield "", as a missing file does.
        return folder.starts_with('/') && folder.find('\n') == std::string::npos ? folder : std::string();
    } catch (const IoError&) {
        return {};  // an unreadable choice is no choice: the usual folder is used
    }
}

void makeFolders(const std::string& path) {
    // Searching from index 1 skips the leading slash, so "/a/b/c" tries "/a", "/a/b", then
    // "/a/b/c", making each missing folder parent first.
    for (std::size_t at = path.find('/', 1); ; at = path.find('/', at + 1)) {
        const std::string folder = at == std::string::npos ? path : path.substr(0, at);
        if (!folder.empty() && !fileio::isDirectory(folder)) fileio::makeDirectory(folder);
        if (at == std::string::npos) return;
    }
}

// Copies one file when the destination lacks it; true when it did.
bool copyIfMissing(const std::string& from, const std::string& to) {
    // An existing destination is never overwritten, and a source for which readIfFileUpTo gives
    // nothing is skipped.
    if (fileio::exists(to)) return false;
    const auto bytes = fileio::readIfFileUpTo(from, kMaxCopiedFile);
    if (!bytes) return false;
    fileio::replaceFile(to, *bytes);
    return true;
}

std::string prefixOf(const std::string& programFolder) {
    // "/usr/bin" gives "/usr"; "/bin" gives "", the same as no prefix, so installedDataBeside
    // tests for "/bin" itself.
    if (!programFolder.ends_with("/bin")) return {};
    return programFolder.substr(0, programFolder.size() - 4);
}

}  // namespace

std::string installedDataBeside(const std::string& programFolder) {
    const std::string prefix = prefixOf(programFolder);
    if (prefix.empty() && programFolder != "/bin") return {};
    const std::string data = prefix + "/share/tallowby";
    return fileio::exists(data + "/SENDATA/headname") ? data : std::string();
}

std::string helperFolder(const std::string& programFolder) {
    const std::string prefix = prefixOf(programFolder);
    const std::string helpers = prefix + "/libexec/tallowby";
    // The prefix check keeps a program in "/bin" on its own folder even when "/libexec/tallowby"
    // exists.
    return !prefix.empty() && fileio::isDirectory(helpers) ? helpers : programFolder;
}

DataLocation findDataLocation(const LocationRequest& request) {
    DataLocation location;
    const std::string installedBeside = installedDataBeside(request.programFolder);
    // Installed data beside the program makes it installed even when not built so, and then the
    // program folder never holds data, writable or not.
    const bool installed = request.builtForInstallation || !installedBeside.empty();
    location.portable = !installed && portableFolder(request.programFolder);
    if (location.portable) {
        location.dataFolder = request.programFolder;
        location.settingsFolder = request.programFolder;
        location.outputFolder = request.programFolder + "/MailMerge";
    } else {
        location.dataFolder = baseFolder(request, "XDG_DATA_HOME", ".local/share") + "/tallowby";
        location.settingsFolder = baseFolder(request, "XDG_CONFIG_HOME", ".config") + "/tallowby";
        location.outputFolder = documentsFolder(request);
        location.templateFolder = !installedBeside.empty() ? installedBeside
                                  : request.builtForInstallation ? request.installedData
                                                                 : request.programFolder;
        if (!installed) {
            location.notice = "The program folder " + request.programFolder +
                              " cannot be written to, so Tallowby keeps its data in " + location.dataFolder + ".";
        }
    }
    std::string chosen = request.chosenDataFolder;
    if (chosen.empty()) chosen = fromEnvironment(request, kDataFolderVariable).value_or("");
    // The request wins over the variable, and the variable over the remembered file; in portable
    // mode that file is read from the program folder.
    if (chosen.empty()) chosen = rememberedDataFolder(location.settingsFolder);
    if (!chosen.empty()) {
        while (chosen.size() > 1 && chosen.back() == '/') chosen.pop_back();
        // Portable mode had no template, so the program folder supplies what a chosen folder
        // lacks; an empty installed template stays empty.
        if (location.templateFolder.empty()) location.templateFolder = location.portable ? request.programFolder : "";
        // Portable outputs follow the chosen data; installed outputs stay in the documents folder.
        if (location.portable) location.outputFolder = chosen + "/MailMerge";
        location.dataFolder = chosen;
        location.notice.clear();  // the data is where it was asked to be
    }
    // A folder is never its own template, so prepareDataLocation then copies nothing and returns
    // false.
    if (location.templateFolder == location.dataFolder) location.templateFolder.clear();
    return location;
}

bool prepareDataLocation(const DataLocation& location) {
    if (location.templateFolder.empty()) return false;
    // Tested before any folder is made, so the result tells whether headname was absent at the
    // start, not whether anything was copied.
    const bool made = !fileio::exists(location.dataFolder + "/SENDATA/headname");
    makeFolders(location.dataFolder + "/SENDATA");
    makeFolders(location.settingsFolder);
    const std::string from = location.templateFolder, to = location.dataFolder;
    for (const char* name : {"headname", "testname"}) copyIfMissing(from + "/SENDATA/" + name, to + "/SENDATA/" + name);
    copyIfMissing(from + "/wordlist.txt", location.settingsFolder + "/wordlist.txt");
    // The demonstration set, to be loaded and tried out where it may be changed.
    if (fileio::isDirectory(from + "/examples/SENDATA") && !fileio::exists(to + "/examples")) {
        makeFolders(to + "/examples/SENDATA");
        for (const char* name : {"senchild", "senpname", "sentname"})
            copyIfMissing(from + "/examples/SENDATA/" + name, to + "/examples/SENDATA/" + name);
    }
    for (int subject = 1; subject <= kSubjects; ++subject) {
        const std::string folder = "/SENTEXT/Sub" + std::to_string(subject);
        if (!fileio::isDirectory(from + folder)) continue;
        makeFolders(to + folder);
        // One listing of the folder rather than a look for each of its thirty
        // files, at every start; a folder that cannot be listed is looked into file by file.
        std::set<std::string> present;
        try {
            // The listing only saves lookups; a file not listed still goes through copyIfMissing's
            // own check.
            if (const auto names = fileio::ownFolderNames(to + folder)) present.insert(names->begin(), names->end());
        } catch (const IoError&) {
        }
        for (int item = 1; item <= kItems; ++item) {
            // Subject 3, item 12 gives "S3C12.txt".
            const std::string file = "S" + std::to_string(subject) + "C" + std::to_string(item) + ".txt";
            if (!present.count(file)) copyIfMissing(from + folder + "/" + file, to + folder + "/" + file);
        }
    }
    return made;
}

void rememberDataFolder(const std::string& settingsFolder, const std::string& dataFolder) {
    // The settings folder is made even when forgetting, so a first run can remember a choice.
    makeFolders(settingsFolder);
    const std::string path = settingsFolder + "/" + kChosenDataFolderFile;
    if (dataFolder.empty()) {
        if (fileio::exists(path)) fileio::removeFile(path);
        return;
    }
    // rememberedDataFolder strips this newline again when reading.
    const std::string line = dataFolder + "\n";
    fileio::replaceFile(path, std::span(reinterpret_cast<const uint8_t*>(line.data()), line.size()));
}

}  // namespace tallowby
