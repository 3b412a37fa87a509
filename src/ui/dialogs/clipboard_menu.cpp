#include "ui/dialogs/clipboard_menu.h"

#include "app/select_pupils.h"
#include "app/clipboard.h"
#include "app/clipboard_count.h"
#include "ui/dialogs/select_pupils_dialog.h"

namespace tallowby::ui {

void copyCutClicked(AppState& s, int index, const ModalRunner& runner, QWidget* parent) {
    if (!mayReplaceCutPupils(s)) return;
    const int kept = s.copyCount;
    s.selectMode = index == 1 ? kSelectCut : kSelectCopy;
    SelectPupilsForm form;
    const bool confirmed = selectPupils(s, form, selectPupilsShower(s, runner, parent));
    if (!confirmed || s.copyCount < 0) {
        s.copyCount = kept;  // nothing chosen leaves the clipboard as it was
        return;
    }
    copyChosenPupils(s, index, true);
}

}  // namespace tallowby::ui
