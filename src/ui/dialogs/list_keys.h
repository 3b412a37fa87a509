#pragma once
// Enter in a list that acts on a line: the line is activated (as a click on it
// would be) and the key stops there, instead of also pressing the dialog's
// default button and closing the dialog half-way through a choice.
class QListWidget;

namespace tallowby::ui {

void activateLinesWithEnter(QListWidget* list);

}  // namespace tallowby::ui
