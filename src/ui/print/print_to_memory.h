#pragma once
// Keeps the "Print to" choice between runs: each choice the teacher clicks is
// written to window.ini under its caption, and at start the remembered one is
// ticked again, so Ctrl+P proposes what was used last. A caption no item has
// (an older or newer program's, or a damaged file) leaves today's default.
#include <QObject>
#include <span>
#include <vector>

#include "app/app_state.h"

class QAction;

namespace tallowby::ui {

class PrintToMemory : public QObject {
public:
    // kinds: the items under "Print to", in menu order.
    PrintToMemory(AppState& s, std::span<QAction* const> kinds, QObject* parent);
    // Chooses the remembered item as a click would, without writing it again.
    void showStored();

private:
    void remember(QAction* kind);

    AppState& s_;
    std::vector<QAction*> kinds_;
    bool restoring_ = false;
};

}  // namespace tallowby::ui
