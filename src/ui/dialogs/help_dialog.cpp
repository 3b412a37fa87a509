/*
 * Reads the user guide built into the program's resources and shows it as Markdown in a dialog run
 * through the given runner. The text is either the whole guide or only its Keyboard section.
 */
#include "ui/dialogs/help_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace tallowby::ui {

QString userGuideText(bool keyboardOnly) {
    QFile file(QStringLiteral(":/help/user-guide.md"));
    // A missing resource gives a one-line message in place of the guide, not an error.
    if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("The user guide is missing from this copy of Tallowby.");
    const QString guide = QString::fromUtf8(file.readAll());
    if (!keyboardOnly) return guide;
    // Searching for the leading newline means the heading must start a line after the first; when
    // no such heading is found, the whole guide is shown.
    const qsizetype start = guide.indexOf(QStringLiteral("\n## Keyboard"));
    if (start < 0) return guide;
    const qsizetype end = guide.indexOf(QStringLiteral("\n## "), start + 1);
    // start + 1 skips the newline, and the section runs up to the next "## " heading or to the
    // end; "### " headings do not match, so they stay inside the section.
    return guide.mid(start + 1, end < 0 ? -1 : end - start - 1);
}

void showUserGuide(QWidget* parent, const ModalRunner& runner, bool keyboardOnly) {
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("userGuide"));
    dialog.setWindowTitle(keyboardOnly ? QStringLiteral("Tallowby Keyboard") : QStringLiteral("Tallowby User Guide"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* text = new QTextBrowser(&dialog);
    text->setObjectName(QStringLiteral("guideText"));
    text->setOpenExternalLinks(false);
    text->setMarkdown(userGuideText(keyboardOnly));
    layout->addWidget(text);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    dialog.resize(720, 560);
    runner(dialog);
}

}  // namespace tallowby::ui
