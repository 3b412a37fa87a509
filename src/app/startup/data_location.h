#pragma once
// Where the program keeps its data, its settings and its outputs. Two ways to
// run, one program:
//   - portable: a writable program folder holds everything (SENDATA/,
//     SENTEXT/, MailMerge/, wordlist.txt, window.ini), as it always has;
//   - installed: when the program stands in <prefix>/bin beside its installed
//     data in <prefix>/share/tallowby, when the program folder cannot be
//     written to, or when the program was built for installation, the data
//     (SENDATA/, SENTEXT/) lives in
//     $XDG_DATA_HOME/tallowby, made on first start from the installed copy
//     (headings, test names and comment bank), the settings and the word
//     list in $XDG_CONFIG_HOME/tallowby, and outputs are proposed in the
//     documents folder.
// A data folder chosen with --data-dir, TALLOWBY_DATA_DIR or the window (a
// school's shared drive) holds SENDATA/ and SENTEXT/ in the same way; what a
// new one lacks is copied in on first use.
#include <functional>
#include <optional>
#include <string>

namespace tallowby {

struct LocationRequest {
    std::string programFolder;    // the folder of the executable
    std::string chosenDataFolder;  // --data-dir; empty when not given
    bool builtForInstallation = false;
    std::string installedData;     // built for installation: the installed copy of the data (/usr/share/tallowby)
    std::string documentsFolder;   // the window's own idea of it; empty: from the environment
    // The environment, replaceable in tests; nullopt when a variable is not set.
    std::function<std::optional<std::string>(const char*)> environment;
};

struct DataLocation {
    std::string dataFolder;      // holds SENDATA/ and SENTEXT/: the core's program folder
    std::string settingsFolder;  // wordlist.txt, window.ini and the remembered data folder
    std::string outputFolder;    // where report and export files are proposed
    std::string templateFolder;  // where a new data folder's files come from; empty: none to copy
    bool portable = true;
    std::string notice;          // to tell the user, when not empty (a read-only program folder)
};

// The file in the settings folder that remembers a data folder chosen in the window.
inline constexpr const char* kChosenDataFolderFile = "data-folder";
// The environment variable that chooses a data folder.
inline constexpr const char* kDataFolderVariable = "TALLOWBY_DATA_DIR";

DataLocation findDataLocation(const LocationRequest& request);

// The installed copy of the data of a program in <prefix>/bin, found from
// the program folder: <prefix>/share/tallowby; "" when there is none.
std::string installedDataBeside(const std::string& programFolder);
// The folder of the program's helpers (tallowby-cli-pdf): <prefix>/libexec/tallowby
// when installed so, else the program folder.
std::string helperFolder(const std::string& programFolder);

// Copies into the data folder what it lacks of the template's headings, test
// names and comment bank (and, into a new one, the demonstration set), and
// into the settings folder the word list; makes the folders. Never replaces a file that is there. Returns true when the
// data folder was made now. Throws IoError naming the file that failed.
bool prepareDataLocation(const DataLocation& location);

// Remembers (or, with "", forgets) a data folder chosen in the window.
// Throws IoError when it cannot be written.
void rememberDataFolder(const std::string& settingsFolder, const std::string& dataFolder);

}  // namespace tallowby
