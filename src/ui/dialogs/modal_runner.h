#pragma once
// How the main window shows its modal dialogs. The program runs them with
// exec(); tests put in a runner that works the dialog through its slots and
// returns, so that nothing ever waits for a user.
#include <QDialog>
#include <functional>

namespace tallowby::ui {

using ModalRunner = std::function<void(QDialog&)>;

inline ModalRunner execRunner() {
    return [](QDialog& dialog) { dialog.exec(); };
}

}  // namespace tallowby::ui
