#pragma once
// Loaders and savers of the seven data files. Read failures go through
// reportReadError, save failures through reportSaveError: both throw FatalError.
#include <string>

#include "app/app_state.h"

namespace tallowby {

void loadtestn(AppState& s);
void savetestn(AppState& s, int subject);
void loadtn(AppState& s);
void savetn(AppState& s, int classSlot);
void loadpn(AppState& s);
void savepn(AppState& s, int pupilSlot);  // throws IoError; its caller reports it
void loadheadn(AppState& s);
void saveheadn(AppState& s);
void mainfnames(AppState& s);

// Validation of loaded records, for the batch tool's check and for readers
// that must not index with damaged bytes: "" when sound, else what is wrong.
std::string validatePupil(const AppState& s, int slot);

// Error number of a record whose bytes cannot be right (EBADMSG on Linux);
// reported through reportReadError like any other failed read.
inline constexpr int kDamagedRecord = 74;

}  // namespace tallowby
