#include "ui/dialogs/clipboard_menu.h"

#include "app/select_pupils.h"
#include "app/clipboard.h"
#include "ui/dialogs/select_pupils_dialog.h"

namespace tallowby::ui {

void copypupClick(AppState& s, int index, const ModalRunner& runner, QWidget* parent) {
    s.selectMode = index == 1 ? kSelectCut : kSelectCopy;
    SelectPupilsForm form;
    const bool confirmed = choosesome(s, form, selectPupilsShower(s, runner, parent));
    copyChosenPupils(s, index, confirmed);
}

}  // namespace tallowby::ui
