/*
 * Maps a menu index to a clipboard take, any index but 1 copying, with the pupils picked through
 * Select Pupils.
 */
#include "ui/dialogs/clipboard_menu.h"

#include "app/clipboard/clipboard_commands.h"
#include "ui/dialogs/select_pupils_dialog.h"

namespace tallowby::ui {

void copyCutClicked(AppState& s, int index, const ModalRunner& runner, QWidget* parent) {
    copyOrCutPupils(s, index == 1 ? ClipboardTake::Cut : ClipboardTake::Copy, selectPupilsShower(s, runner, parent));
}

}  // namespace tallowby::ui
