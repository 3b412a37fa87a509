#pragma once
// The program's own fixed files, all found from the program folder: the
// shared test names and headings, the clipboard pair, the main pupil file
// set, the comment bank and the proposed output folder. Run portable, the
// program folder is the folder of the executable and holds everything;
// installed, it is the user's data folder, and the settings and outputs have
// folders of their own (app/startup/data_location.h).
#include <string>

namespace tallowby {

// The three files of one pupil file set, report store first.
struct PupilSetPaths {
    std::string reportStore, pupilTable, classTable;
};

struct ProgramFiles {
    std::string folder;    // the program folder: SENDATA/ and SENTEXT/
    std::string settings;  // the word list and the window's settings; empty: the program folder
    std::string outputs;   // where outputs are proposed; empty: MailMerge in the program folder

    std::string dataFolder() const { return folder + "/SENDATA"; }
    std::string testNamesPath() const { return dataFolder() + "/testname"; }
    std::string headingsPath() const { return dataFolder() + "/headname"; }
    std::string clipboardReportPath() const { return dataFolder() + "/temchild"; }
    std::string clipboardPupilPath() const { return dataFolder() + "/tempname"; }
    std::string commentFolder() const { return folder + "/SENTEXT"; }
    std::string outputFolder() const { return outputs.empty() ? folder + "/MailMerge" : outputs; }
    std::string settingsFolder() const { return settings.empty() ? folder : settings; }
    PupilSetPaths mainSetPaths() const {
        return {dataFolder() + "/senchild", dataFolder() + "/senpname", dataFolder() + "/sentname"};
    }
};

}  // namespace tallowby
