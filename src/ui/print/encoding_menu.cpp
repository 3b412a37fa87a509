/*
 * Builds the two exclusive, checkable encoding items on a menu and keeps them in step with
 * AppState's outputEncoding. A click sets the state, moves the tick and, when a settings folder is
 * known, writes the choice through writeEncodingSetting; a write failure is only reported.
 * showStored reads the stored choice back into the state and the ticks.
 */
#include "ui/print/encoding_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include "app/ui_port.h"
#include "store/file_io.h"
#include "ui/grid/zoom_setting.h"
#include "ui/print/encoding_setting.h"

namespace tallowby::ui {

EncodingMenu::EncodingMenu(AppState& s, QMenu& menu, QObject* parent) : QObject(parent), s_(s) {
    menu.addSeparator();
    menu.setToolTipsVisible(true);
    // The exclusive group makes ticking one item untick the other; it is owned by this object.
    auto* group = new QActionGroup(this);
    group->setExclusive(true);
    const char* captions[2] = {"Files in &UTF-8", "Files in &Windows-1252"};
    const char* tips[2] = {"Text, CSV and export files in UTF-8, every name as typed",
                           "Text, CSV and export files as older copies of Tallowby wrote them; a name this code "
                           "page cannot write is refused"};
    for (int k = 0; k < 2; ++k) {
        // Each action is parented to the menu, so the menu deletes it.
        items_[k] = new QAction(QString::fromLatin1(captions[k]), &menu);
        items_[k]->setObjectName(QStringLiteral("encoding%1").arg(k));
        items_[k]->setToolTip(QString::fromLatin1(tips[k]));
        items_[k]->setCheckable(true);
        group->addAction(items_[k]);
        menu.addAction(items_[k]);
        // Index 0 is UTF-8 and index 1 Windows-1252, the same order tick relies on.
        const OutputEncoding encoding = k == 0 ? OutputEncoding::Utf8 : OutputEncoding::Windows1252;
        connect(items_[k], &QAction::triggered, this, [this, encoding] { choose(encoding); });
    }
    // The initial tick comes from whatever encoding the state already holds.
    tick();
}

void EncodingMenu::showStored() {
    // Without a settings folder nothing is read and the state's encoding stays as it is.
    if (!s_.files.settingsFolder().empty()) s_.outputEncoding = readEncodingSetting(s_.files.settingsFolder());
    tick();
}

// Any encoding other than UTF-8 ticks the second item.
void EncodingMenu::tick() { items_[s_.outputEncoding == OutputEncoding::Utf8 ? 0 : 1]->setChecked(true); }

void EncodingMenu::choose(OutputEncoding encoding) {
    s_.outputEncoding = encoding;
    tick();
    // With no settings folder the choice lives only in memory.
    if (s_.files.settingsFolder().empty()) return;
    try {
        writeEncodingSetting(s_.files.settingsFolder(), encoding);
    } catch (const IoError& error) {
        // Only a preference is lost: the choice holds until the program ends.
        s_.ui->showMessage("Sorry, but the choice could not be remembered in file " +
                               zoomSettingPath(s_.files.settingsFolder()) + ": " + error.description,
                           kProgramTitle, MessageIcon::Information);
    }
}

}  // namespace tallowby::ui
