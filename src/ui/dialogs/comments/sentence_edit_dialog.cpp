/*
 * Builds a modal "Edit Sentence" dialog with a prompt naming the comment being altered, a
 * multi-line box for its text with spelling support, and OK and Cancel buttons. setSentence fills
 * the prompt and the box before each run, and the caller reads textBox() only once the dialog
 * returns Accepted. A plain Return in the box accepts, just as OK does.
 */
#include "ui/dialogs/comments/sentence_edit_dialog.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/accessibility.h"
#include "ui/aids/spelling_highlighter.h"

namespace tallowby::ui {

SentenceEditDialog::SentenceEditDialog(AppState& s, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral("Edit Sentence"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    prompt_ = new QLabel(this);
    prompt_->setWordWrap(true);
    textBox_ = new QPlainTextEdit(this);
    // Tab moves focus on to the buttons instead of putting a tab character into the sentence.
    textBox_->setTabChangesFocus(true);
    textBox_->setMinimumSize(560, 80);
    // The filter below turns a plain Return in the box into accept().
    textBox_->installEventFilter(this);
    attachSpelling(textBox_, s);
    tieLabel(prompt_, textBox_);
    okButton_ = new QPushButton(QStringLiteral("OK"), this);
    okButton_->setDefault(true);
    cancelButton_ = new QPushButton(QStringLiteral("Cancel"), this);
    // Only OK is ever default, so Return on a focused button still means OK, never Cancel.
    cancelButton_->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton_);
    layout->addWidget(prompt_);
    layout->addWidget(textBox_);
    layout->addLayout(buttons);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
}

// The prompt is rebuilt on every call so the number and the place always match: number 3 with the
// default place reads "Comment 3 of this cell. ...".
void SentenceEditDialog::setSentence(int number, const QString& text, const QString& place) {
    prompt_->setText(QStringLiteral("Comment %1 of %2. It is shared: every pupil's report that has it chosen "
                                    "will show what you write here.")
                         .arg(QString::number(number), place));
    nameControl(textBox_, QStringLiteral("Text of comment %1").arg(number), prompt_->text());
    textBox_->setPlainText(text);
    // The caret goes to the end and focus to the box, so typing carries on from the present text.
    textBox_->moveCursor(QTextCursor::End);
    textBox_->setFocus(Qt::OtherFocusReason);
}

bool SentenceEditDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == textBox_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The keypad flag is masked out so keypad Enter counts as plain. With Shift, Ctrl or any
        // other modifier, the key falls through to the box.
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        // A comment is one line in its file: Return finishes instead of breaking the line.
        if (plain && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            accept();
            return true;
        }
    }
    // Every other event gets QDialog's usual handling.
    return QDialog::eventFilter(watched, event);
}

}  // namespace tallowby::ui
