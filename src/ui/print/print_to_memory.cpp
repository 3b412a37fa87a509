/*
 * Remembers the "Print to" choice by the clicked item's caption, without its mnemonic ampersands,
 * and restores it by triggering the first item whose caption matches. Each item's triggered signal
 * writes the caption, except while showStored is triggering, which the restoring_ flag blocks. A
 * failed write is reported as a message and the choice still holds for the session.
 */
#include "ui/print/print_to_memory.h"

#include <QAction>

#include "app/ui_port.h"
#include "store/file_io.h"
#include "ui/grid/zoom_setting.h"
#include "ui/print/print_settings.h"

namespace tallowby::ui {

namespace {

// Removing every ampersand turns "&PDF File" into "PDF File", the form stored in the file.
QString plainCaption(const QAction* action) { return action->text().remove(QLatin1Char('&')); }

}  // namespace

PrintToMemory::PrintToMemory(AppState& s, std::span<QAction* const> kinds, QObject* parent)
    : QObject(parent), s_(s), kinds_(kinds.begin(), kinds.end()) {
    // Null entries in the list are skipped and never connected.
    for (QAction* kind : kinds_)
        if (kind) connect(kind, &QAction::triggered, this, [this, kind] { remember(kind); });
}

void PrintToMemory::showStored() {
    const QString caption = readPrintToSetting(s_.files.settingsFolder());
    if (caption.isEmpty()) return;
    for (QAction* kind : kinds_)
        if (kind && plainCaption(kind) == caption) {
            // trigger sends triggered, which would call remember; the flag keeps the stored
            // caption from being written back.
            restoring_ = true;
            kind->trigger();
            restoring_ = false;
            // Only the first item with a matching caption is triggered.
            return;
        }
}

void PrintToMemory::remember(QAction* kind) {
    // With no settings folder the choice is kept in memory only.
    if (restoring_ || s_.files.settingsFolder().empty()) return;
    try {
        writePrintToSetting(s_.files.settingsFolder(), plainCaption(kind));
    } catch (const IoError& error) {
        // Only a preference is lost: the choice holds until the program ends.
        s_.ui->showMessage("Sorry, but the choice could not be remembered in file " +
                               zoomSettingPath(s_.files.settingsFolder()) + ": " + error.description,
                           kProgramTitle, MessageIcon::Information);
    }
}

}  // namespace tallowby::ui
