// Pupil Details: filling the dialog, storing its boxes, and the add and
// delete commands around it.
#include "app/editing/editing_pupils.h"

#include "app/clipboard/clipboard.h"
#include "app/data_files.h"
#include "app/editing/editing_checks.h"
#include "app/editing/editing_dialogs.h"
#include "app/editing/editing_rules.h"
#include "app/report_buffer.h"
#include "app/shared_routines.h"
#include "app/window/main_lists.h"
#include "store/dates.h"

namespace tallowby {

PupilForm pupilFormFrom(const AppState& s, int pupilSlot, bool isNewPupil) {
    const PupilEntry& pupil = s.set.pupilTable.at(pupilSlot);
    PupilForm form;
    form.christianName = pupil.christianName.trimmed();
    form.surname = pupil.surname.trimmed();
    form.gender = pupil.gender.trimmed();
    const DateBoxes born = dateBoxes(pupil.dateOfBirth);
    form.day = born.day;
    form.month = born.month;
    form.year = born.year;
    form.stage = isNewPupil ? std::string() : std::to_string(pupil.senStage);
    form.classLines = fillClassChoice(s);
    form.classSelected = s.session.currentClass;
    return form;
}

void storePupilForm(AppState& s, int pupilSlot, const PupilForm& form) {
    PupilEntry& pupil = s.set.pupilTable.at(pupilSlot);
    pupil.christianName.set(trimSpaces(form.christianName));
    pupil.surname.set(trimSpaces(form.surname));
    pupil.gender.set(genderFromBox(form.gender));
    if (auto born = validDate(form.day, form.month, form.year)) pupil.dateOfBirth = *born;
    if (auto stage = stageFromBox(form.stage)) pupil.senStage = *stage;
    // The class list has one line per class; anything else is no choice.
    if (form.classSelected >= 0 && form.classSelected <= s.set.maxClassIndex)
        pupil.classIndex = static_cast<uint8_t>(form.classSelected);
}

void addPupil(AppState& s, EditingDialogs& dialogs) {
    int slot = -1;
    for (int p = 0; p <= s.set.maxPupilIndex && slot == -1; ++p)
        if (s.set.pupilTable[p].inUse == 0) slot = p;
    if (slot == -1) {
        showFullWarning(s, " add this pupil's name");
        return;
    }
    s.set.pupilTable[slot].inUse = -1;
    if (!alterPupil(s, dialogs, slot, true)) s.set.pupilTable[slot].inUse = 0;
}

bool alterPupil(AppState& s, EditingDialogs& dialogs, int pupilSlot, bool isNewPupil) {
    PupilForm form = pupilFormFrom(s, pupilSlot, isNewPupil);
    if (!dialogs.showPupilForm(form)) return false;

    storePupilForm(s, pupilSlot, form);
    if (isNewPupil) {
        // The buffer is about to be built for the new slot: the pupil on
        // screen keeps its choices, and the newcomer starts with eight empty reports.
        if (s.session.previousPupil != -1) savePupilReports(s, s.session.previousPupil, true);
        clearPupilReports(s, pupilSlot);
        writeRecordAt(s, pupilSlot);
    }
    writePupilEntry(s, pupilSlot);

    s.session.currentClass = s.set.pupilTable[pupilSlot].classIndex;
    fillClassList(s, s.session.currentClass);
    fillPupilList(s, pupilSlot + 1);
    return true;
}

void deletePupil(AppState& s, int pupilSlot) {
    clearSlotOnDisc(s, pupilSlot);
    fillPupilList(s, 0);
}

}  // namespace tallowby
