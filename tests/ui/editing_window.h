#pragma once
// The real main window with its editing dialogs (pupils, reports, headings,
// list order, layout) attached, every dialog run by the harness's script.
#include <QComboBox>
#include <QStringList>
#include <string>

#include "ui/dialogs/editing_dialogs_qt.h"
#include "window_harness.h"

namespace tallowby::test {

struct EditingWindow {
    explicit EditingWindow(const std::string& folder) : h(folder), editing(*h.state, h.window.get()) {
        editing.setModalRunner([this](QDialog& dialog) {
            ++h.dialogsShown;
            if (h.actions.empty()) return;  // like closing it with the close box
            auto next = std::move(h.actions.front());
            h.actions.pop_front();
            next(dialog);
        });
        h.window->setEditingDialogs(&editing);
    }
    ui::MainWindow& w() { return *h.window; }
    AppState& s() { return *h.state; }

    WindowHarness h;
    ui::QtEditingDialogs editing;
};

// A chooser's lines as the teacher sees them.
inline QStringList entries(const QComboBox* combo) {
    QStringList list;
    for (int i = 0; i < combo->count(); ++i) list << combo->itemText(i);
    return list;
}

}  // namespace tallowby::test
