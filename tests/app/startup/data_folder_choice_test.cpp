// Load, "Data Folder...": the choice is remembered for the next start, and a
// choice that cannot be remembered is said so, never shown as done.
#include "app/startup/data_folder_choice.h"

#include <gtest/gtest.h>

#include "app/startup/data_location.h"
#include "store/program_folder.h"

namespace tallowby {
namespace {

namespace fs = std::filesystem;

TEST(DataFolderChoice, IsRememberedForTheNextStart) {
    test::StartedProgram program;
    program.folder.writeSharedFiles();
    program.start();
    AppState& s = program.s();
    const std::string settings = program.folder.root + "/settings";
    s.files.settings = settings;  // installed: a settings folder of its own

    chooseDataFolder(s);  // quit: nothing chosen, nothing written
    EXPECT_FALSE(fs::exists(settings));

    program.ui.folders.push_back("/srv/school/tallowby");
    chooseDataFolder(s);
    EXPECT_EQ(test::ProgramFolder::read(settings + "/data-folder"),
              std::vector<uint8_t>({'/', 's', 'r', 'v', '/', 's', 'c', 'h', 'o', 'o', 'l', '/', 't', 'a', 'l', 'l', 'o',
                                    'w', 'b', 'y', '\n'}));
    EXPECT_EQ(program.ui.messages.back().text, "Tallowby will use the data in /srv/school/tallowby from its next start.");
    LocationRequest next;
    next.programFolder = program.folder.root;
    next.builtForInstallation = true;
    next.environment = [&](const char* name) -> std::optional<std::string> {
        if (std::string(name) == "XDG_CONFIG_HOME") return program.folder.root;
        if (std::string(name) == "HOME") return "/home/amy";
        return std::nullopt;
    };
    fs::rename(settings, program.folder.root + "/tallowby");  // where an installed program looks
    EXPECT_EQ(findDataLocation(next).dataFolder, "/srv/school/tallowby");

    // A settings "folder" that is a file: the choice cannot be written.
    test::ProgramFolder::write(settings, {1});
    program.ui.folders.push_back("/elsewhere");
    chooseDataFolder(s);
    EXPECT_NE(program.ui.messages.back().text.find("could not be remembered in file " + settings + "/data-folder"),
              std::string::npos)
        << program.ui.messages.back().text;
    EXPECT_EQ(program.ui.messages.back().icon, MessageIcon::Error);
}

}  // namespace
}  // namespace tallowby
