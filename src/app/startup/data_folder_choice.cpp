/*
 * Asks the user for a data folder and writes it to the settings folder through rememberDataFolder.
 * It then reports either the failure, with the file's path and the error's description, or that
 * the folder applies from the next start.
 */
#include "app/startup/data_folder_choice.h"

#include "app/shared_routines.h"
#include "app/ui_port.h"
#include "app/startup/data_location.h"
#include "store/file_io.h"

namespace tallowby {

void chooseDataFolder(AppState& s) {
    const std::string folder = s.ui->chooseFolder("Choose Data Folder", "Use",
                                                  "Please click on the folder that holds, or is to hold, Tallowby's data:");
    // Returning here matters, since rememberDataFolder given "" would forget the folder already
    // remembered.
    if (folder.empty()) return;
    const std::string settings = s.files.settingsFolder();
    try {
        rememberDataFolder(settings, folder);
    } catch (const IoError& error) {
        s.ui->showMessage("Sorry, but the data folder could not be remembered in file " + settings + "/" +
                              kChosenDataFolderFile + ": " + error.description,
                          kProgramTitle, MessageIcon::Error);
        return;
    }
    s.ui->showMessage("Tallowby will use the data in " + folder + " from its next start.", kProgramTitle,
                      MessageIcon::Information);
}

}  // namespace tallowby
