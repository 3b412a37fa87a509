#pragma once
// Loading and saving the data files of the open set and the shared settings
// for the program: a missing file or a failed read or write is reported with
// the program's message and ends the program (FatalError).
#include <string>

#include "app/app_state.h"

namespace tallowby {

void loadTestNames(AppState& s);
void saveTestNames(AppState& s, int subject);
void loadClassTable(AppState& s);
void saveClassEntry(AppState& s, int classSlot);
void loadPupilTable(AppState& s);
void savePupilEntry(AppState& s, int pupilSlot);  // throws IoError; its caller reports it
void writePupilEntry(AppState& s, int pupilSlot);  // savePupilEntry, a failure reported and fatal
void loadHeadings(AppState& s);
void saveHeadings(AppState& s);
void useMainSetFiles(AppState& s);  // opens the main set's files

// Validation of loaded records, for the batch tool's check and for readers
// that must not index with damaged bytes: "" when sound, else what is wrong.
inline std::string validatePupil(const AppState& s, int slot) { return s.set.validatePupil(slot); }

}  // namespace tallowby
