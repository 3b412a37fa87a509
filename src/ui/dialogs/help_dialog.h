#pragma once
// Help (F1): the user guide that comes with the program, built into it so
// that it is there wherever the program runs, or only its keyboard table.
#include <QString>

#include "ui/dialogs/modal_runner.h"

class QWidget;

namespace tallowby::ui {

// The guide's Markdown text: whole, or only its "Keyboard" section.
QString userGuideText(bool keyboardOnly);
void showUserGuide(QWidget* parent, const ModalRunner& runner, bool keyboardOnly);

}  // namespace tallowby::ui
