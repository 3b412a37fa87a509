#include "ui/dialogs/clipboard_menu.h"

#include "app/select_pupils.h"
#include "app/clipboard.h"
#include "app/clipboard_count.h"
#include "ui/dialogs/select_pupils_dialog.h"

namespace tallowby::ui {

void copyCutClicked(AppState& s, int index, const ModalRunner& runner, QWidget* parent) {
    if (!mayReplaceCutPupils(s)) return;
    const bool cut = index == 1;
    SelectPupilsForm form;
    const bool confirmed = selectPupils(s, cut ? SelectMode::Cut : SelectMode::Copy, form, selectPupilsShower(s, runner, parent));
    if (!confirmed || form.chosenPupils.empty()) return;  // nothing chosen leaves the clipboard as it was
    copyToClipboard(s, form.chosenPupils, cut);
}

}  // namespace tallowby::ui
