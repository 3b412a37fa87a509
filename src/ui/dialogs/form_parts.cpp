/*
 * Builds the parts that editing dialogs share: a fixed-size modal frame, an OK and Cancel row
 * wired to accept and reject, and line boxes limited through field_limit. It also converts notes
 * between the stored CR LF line ends and the LF the text box works with. makeFixedDialog fixes the
 * size only through a layout that already exists, so it belongs after the dialog's layout is
 * built.
 */
#include "ui/dialogs/form_parts.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

#include "ui/dialogs/field_limit.h"
#include "ui/text_codec.h"

namespace tallowby::ui {

void makeFixedDialog(QDialog& dialog, const QString& caption) {
    dialog.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint);
    dialog.setWindowTitle(caption);
    dialog.setModal(true);
    // A dialog without a layout yet gets no fixed-size constraint, only the window flags.
    if (dialog.layout()) dialog.layout()->setSizeConstraint(QLayout::SetFixedSize);
}

OkCancel addOkCancel(QDialog& dialog, QBoxLayout& layout) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), &dialog);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    row->addWidget(ok);
    row->addWidget(cancel);
    layout.addLayout(row);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    // Ctrl+Enter is OK from anywhere, a notes box (where Enter starts a new line) too.
    for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)})
        QObject::connect(new QShortcut(keys, &dialog), &QShortcut::activated, ok, &QPushButton::click);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    return {ok, cancel};
}

QLineEdit* limitedBox(QWidget* parent, const QString& objectName, int maxLength) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(objectName);
    // The int count is cast to size_t as it stands, so the caller must pass a count that is not
    // negative.
    limitToCharacters(box, static_cast<std::size_t>(maxLength));
    return box;
}

QLineEdit* fieldBox(QWidget* parent, const QString& objectName, std::size_t width) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(objectName);
    limitToField(box, width);
    return box;
}

QString notesToBox(const std::string& notes) {
    QString text = toQt(notes);
    // Only CR LF pairs are replaced: "a\r\nb" shows as "a\nb", and a lone CR stays as it is.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

std::string notesFromBox(const QString& text) {
    QString stored = text;
    // Every LF gains a CR, so "a\nb" is stored as "a\r\nb", the form notesToBox reads back.
    stored.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return fromQt(stored);
}

}  // namespace tallowby::ui
