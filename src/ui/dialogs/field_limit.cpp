/*
 * Attaches to a line box a validator that answers Invalid for any text failing a fits test, so
 * QLineEdit undoes the whole keystroke or paste. On each rejection the box stores its refusal text
 * in one shared static string, beeps, and shows that text as a tooltip just under itself.
 * limitToField and limitToCharacters only build the fits test and the message, one for a stored
 * field's byte width and one for a character count.
 */
#include "ui/dialogs/field_limit.h"

#include <QApplication>
#include <QToolTip>
#include <QValidator>

#include "store/fixed_text.h"
#include "store/stored_text.h"
#include "store/unicode_text.h"
#include "ui/text_codec.h"

namespace tallowby::ui {

namespace {

// One string for the whole program, overwritten by whichever box refused last; lastRefusal reads
// it back and it stays empty until the first refusal.
QString& refusalShown() {
    static QString text;
    return text;
}

// Acceptable while the text fits, Invalid otherwise: QLineEdit then undoes
// the whole keystroke or paste and says so through inputRejected.
class FitsValidator : public QValidator {
public:
    FitsValidator(FitsTest fits, QObject* parent) : QValidator(parent), fits_(std::move(fits)) {}
    // The cursor position is ignored: the test always sees the whole proposed text, converted to
    // UTF-8 first.
    State validate(QString& input, int&) const override { return fits_(fromQt(input)) ? Acceptable : Invalid; }

private:
    FitsTest fits_;
};

}  // namespace

void limitBox(QLineEdit* box, FitsTest fits, const QString& refused) {
    box->setMaxLength(32767);  // Qt's own limit would cut a paste silently
    box->setValidator(new FitsValidator(std::move(fits), box));
    QObject::connect(box, &QLineEdit::inputRejected, box, [box, refused] {
        // Stored before the tip is shown, so lastRefusal already holds the text while the tip is
        // up.
        refusalShown() = refused;
        QApplication::beep();
        QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())), refused, box);
    });
}

void limitToField(QLineEdit* box, std::size_t width) {
    limitBox(box, [width](const std::string& text) { return fitsField(trimSpaces(text), width); },
             QStringLiteral("Not added: this box keeps %1 letters (fewer when the text has letters such as \u0141 or \u0219), "
                            "and what you typed or pasted would not fit whole.")
                 .arg(width));
}

void limitToCharacters(QLineEdit* box, std::size_t count) {
    limitBox(box, [count](const std::string& text) { return characterCount(text) <= count; },
             count == 1 ? QStringLiteral("Not added: this box takes one character.")
                        : QStringLiteral("Not added: this box takes %1 characters.").arg(count));
}

QString lastRefusal() { return refusalShown(); }

}  // namespace tallowby::ui
