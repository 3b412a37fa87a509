/*
 * Fills the one-box class-name dialog from the class table and, on OK, stores the trimmed name and
 * writes that class's entry.
 */
#include "app/editing/editing_class.h"

#include "app/data_files.h"
#include "app/editing/editing_dialogs.h"
#include "app/window/main_lists.h"
#include "store/dates.h"

namespace tallowby {

ClassForm classFormFrom(const AppState& s, int classSlot) {
    // The caption counts slots from 1, so slot 2 shows as class 3.
    return {"Name for class: " + signPadded(classSlot + 1), s.set.classTable.at(classSlot).className.trimmed()};
}

void alterClass(AppState& s, EditingDialogs& dialogs, int classSlot) {
    ClassForm form = classFormFrom(s, classSlot);
    if (dialogs.showClassForm(form)) {
        s.set.classTable.at(classSlot).className.set(trimSpaces(form.name));
        saveClassEntry(s, classSlot);
    }
    fillClassList(s, classSlot);
}

}  // namespace tallowby
