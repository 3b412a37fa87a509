#pragma once
// Load, "Data Folder...": the teacher chooses the folder that holds (or is to
// hold) the data, for example a school's shared drive. The choice is
// remembered in the settings folder and takes effect at the next start, when
// the program finds its folders (data_location.h).
#include "app/app_state.h"

namespace tallowby {

void chooseDataFolder(AppState& s);

}  // namespace tallowby
