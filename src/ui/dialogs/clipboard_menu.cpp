#include "ui/dialogs/clipboard_menu.h"

#include "report/select_pupils.h"
#include "store/clipboard.h"
#include "ui/dialogs/select_pupils_dialog.h"

namespace tallowby::ui {

void copypupClick(AppState& s, int index, const ModalRunner& runner, QWidget* parent) {
    s.selectMode = index == 1 ? kSelectCut : kSelectCopy;
    SelectPupilsForm form;
    choosesome(s, form, selectPupilsShower(s, runner, parent));
    copyChosenPupils(s, index);
}

}  // namespace tallowby::ui
