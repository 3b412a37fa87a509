/*
 * Opens a path with the desktop through a replaceable opener, held as a function-local static, and
 * tells the teacher by message when opening fails. An empty opener means QDesktopServices does the
 * opening.
 */
#include "ui/print/desktop_open.h"

#include <QDesktopServices>
#include <QFileInfo>

#include "app/ui_port.h"
#include "ui/dialogs/qt_dialogs.h"

namespace tallowby::ui {

namespace {

UrlOpener& currentOpener() {
    static UrlOpener opener;
    return opener;
}

bool openUrl(const QUrl& url) {
    const UrlOpener& opener = currentOpener();
    // The opener's false, like the desktop's, means the path could not be opened.
    return opener ? opener(url) : QDesktopServices::openUrl(url);
}

void open(AppState& s, const QString& local, const std::string& shown) {
    if (openUrl(QUrl::fromLocalFile(local))) return;
    s.ui->showMessage("Sorry, but the desktop could not open " + shown + ". The file is there all the same.",
                      kProgramTitle, MessageIcon::Information);
}

}  // namespace

UrlOpener replaceUrlOpener(UrlOpener opener) {
    // The old opener is moved out before the new one is stored, so it can be handed back to the
    // caller.
    UrlOpener old = std::move(currentOpener());
    currentOpener() = std::move(opener);
    return old;
}

void openWrittenFile(AppState& s, const std::string& path) { open(s, pathToQt(path), path); }

void showFolderOf(AppState& s, const std::string& path) {
    // The folder comes from the absolute path of the file's parent, so a relative path still names
    // a real folder in the message.
    const QString folder = QFileInfo(pathToQt(path)).absolutePath();
    open(s, folder, pathFromQt(folder));
}

void showFolder(AppState& s, const std::string& folder) { open(s, pathToQt(folder), folder); }

}  // namespace tallowby::ui
