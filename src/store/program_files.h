#pragma once
// The program's own fixed files, all found from the folder that holds the
// executable: the shared test names and headings, the clipboard pair, the
// main pupil file set, the comment bank and the proposed output folder.
#include <string>

namespace tallowby {

// The three files of one pupil file set, report store first.
struct PupilSetPaths {
    std::string reportStore, pupilTable, classTable;
};

struct ProgramFiles {
    std::string folder;  // the folder that holds the executable

    std::string dataFolder() const { return folder + "/SENDATA"; }
    std::string testNamesPath() const { return dataFolder() + "/testname"; }
    std::string headingsPath() const { return dataFolder() + "/headname"; }
    std::string clipboardReportPath() const { return dataFolder() + "/temchild"; }
    std::string clipboardPupilPath() const { return dataFolder() + "/tempname"; }
    std::string commentFolder() const { return folder + "/SENTEXT"; }
    std::string outputFolder() const { return folder + "/MailMerge"; }
    PupilSetPaths mainSetPaths() const {
        return {dataFolder() + "/senchild", dataFolder() + "/senpname", dataFolder() + "/sentname"};
    }
};

}  // namespace tallowby
