#pragma once
// The Copy and Cut menus: the pupils are picked in Select Pupils, then copied
// or cut to the clipboard.
#include "app/app_state.h"
#include "ui/dialogs/modal_runner.h"

class QWidget;

namespace tallowby::ui {

void copyCutClicked(AppState& s, int index, const ModalRunner& runner, QWidget* parent);  // 0 copy, 1 cut

}  // namespace tallowby::ui
