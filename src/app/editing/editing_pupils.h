#pragma once
// Adding, altering and deleting pupils. Pupil entries are written to the pupil
// table the moment a dialog confirms them; a new or deleted pupil's report
// record is written at once, empty.
#include "app/app_state.h"
#include "app/editing/editing_forms.h"

namespace tallowby {

class EditingDialogs;

PupilForm pupilFormFrom(const AppState& s, int pupilSlot, bool isNewPupil);
// Names, gender, date of birth, stage and class from the dialog's boxes; a
// date or stage that fails its rule leaves the stored value as it was.
void storePupilForm(AppState& s, int pupilSlot, const PupilForm& form);

void addPupil(AppState& s, EditingDialogs& dialogs);
bool alterPupil(AppState& s, EditingDialogs& dialogs, int pupilSlot, bool isNewPupil);  // true when confirmed
void deletePupil(AppState& s, int pupilSlot);

}  // namespace tallowby
