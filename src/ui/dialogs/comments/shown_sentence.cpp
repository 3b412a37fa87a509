#include "ui/dialogs/comments/shown_sentence.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QToolButton>

namespace tallowby::ui {

namespace {

const char* const kEditSentenceTip = "Click to alter this Comment: every pupil's report that has it chosen changes";

// Takes the mouse and Space from a shown sentence and makes them a choice.
class ChooseOnClick : public QObject {
public:
    ChooseOnClick(QPlainTextEdit* box, std::function<void()> choose)
        : QObject(box), box_(box), viewport_(box->viewport()), choose_(std::move(choose)) {
        box->installEventFilter(this);
        viewport_->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto type = event->type();
        // The viewport as it was made: while the box is being destroyed, events
        // still reach this filter and the box is no scroll area any more.
        if (watched == viewport_) {
            if (type == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                box_->setFocus(Qt::MouseFocusReason);
                choose_();
                return true;
            }
            return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
        }
        if (watched == box_ && type == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier) {
                choose_();
                return true;
            }
        }
        return false;
    }

private:
    QPlainTextEdit* box_;
    QObject* viewport_;
    std::function<void()> choose_;
};

}  // namespace

void showSentenceOnly(QPlainTextEdit* box, const QString& tip, std::function<void()> choose) {
    box->setReadOnly(true);
    box->setTextInteractionFlags(Qt::NoTextInteraction);
    box->setContextMenuPolicy(Qt::NoContextMenu);
    box->setFocusPolicy(Qt::StrongFocus);
    box->setToolTip(tip);
    new ChooseOnClick(box, std::move(choose));
}

QToolButton* newEditSentenceButton(QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setText(QStringLiteral("Edit sentence..."));
    button->setToolTip(QString::fromLatin1(kEditSentenceTip));
    return button;
}

}  // namespace tallowby::ui
