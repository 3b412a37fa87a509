#pragma once
// Loading and saving the data files of the open set and the shared settings
// for the program: a missing file or a failed read or write is reported with
// the program's message and ends the program (FatalError).
#include <string>

#include "app/app_state.h"

namespace tallowby {

void loadtestn(AppState& s);
void savetestn(AppState& s, int subject);
void loadtn(AppState& s);
void savetn(AppState& s, int classSlot);
void loadpn(AppState& s);
void savepn(AppState& s, int pupilSlot);  // throws IoError; its caller reports it
void writePupilEntry(AppState& s, int pupilSlot);  // savepn, a failure reported and fatal
void loadheadn(AppState& s);
void saveheadn(AppState& s);
void mainfnames(AppState& s);  // opens the main set's files

// Validation of loaded records, for the batch tool's check and for readers
// that must not index with damaged bytes: "" when sound, else what is wrong.
inline std::string validatePupil(const AppState& s, int slot) { return s.set.validatePupil(slot); }

}  // namespace tallowby
