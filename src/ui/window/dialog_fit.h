#pragma once
// Every dialog of the window fits the screen it opens on, at any zoom: one
// that would be larger than the screen's free area shows its contents in a
// scrolled area the size of that room, so that nothing is out of reach.
class QDialog;
class QWidget;

namespace tallowby::ui {

// `over`: the window the dialog opens over, whose screen it uses.
void fitDialogToScreen(QDialog& dialog, const QWidget* over);

}  // namespace tallowby::ui
