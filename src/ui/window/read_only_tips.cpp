/*
 * Puts the reason a command is off on actions and widgets, saving each one's usual tips in dynamic
 * properties on first use so that an empty reason restores them. The menu bar gets an event filter
 * that shows a hovered action's status tip as its tool tip.
 */
#include "ui/window/read_only_tips.h"

#include <QAction>
#include <QHelpEvent>
#include <QMenuBar>
#include <QToolTip>
#include <QVariant>

#include "ui/text_codec.h"

namespace tallowby::ui {

namespace {

// The tip (or description) a control has when it is on, kept the first time it is shown.
QString usual(QObject& control, const char* which, const QString& now) {
    // A valid property holds the text saved on an earlier call, so a reason set since then is
    // never taken for the usual tip.
    const QVariant kept = control.property(which);
    if (kept.isValid()) return kept.toString();
    control.setProperty(which, now);
    return now;
}

class MenuBarTips : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ToolTip) return false;
        auto* bar = static_cast<QMenuBar*>(watched);
        const auto* help = static_cast<QHelpEvent*>(event);
        const QAction* command = bar->actionAt(help->pos());
        // Returning false lets the bar handle the event as usual when no action, or no status tip,
        // is under the pointer.
        if (!command || command->statusTip().isEmpty()) return false;
        QToolTip::showText(help->globalPos(), command->statusTip(), bar);
        return true;
    }
};

}  // namespace

QString readOnlyHoverText(const std::string& reason) {
    QString text = QStringLiteral("Not available: these pupil files are open to read only.");
    if (!reason.empty()) text += QLatin1Char(' ') + toQt(reason);
    return text;
}

void showWhyOff(QAction& command, const QString& why) {
    const QString tip = usual(command, "usualStatusTip", command.statusTip());
    command.setStatusTip(why.isEmpty() ? tip : why);
    command.setToolTip(why);  // empty: the caption, as every other command
}

// A screen reader hears the reason as the button's description.
void showWhyOff(QWidget& button, const QString& why) {
    const QString tip = usual(button, "usualToolTip", button.toolTip());
    const QString description = usual(button, "usualDescription", button.accessibleDescription());
    button.setToolTip(why.isEmpty() ? tip : why);
    button.setAccessibleDescription(why.isEmpty() ? description : why);
    button.setStatusTip(why);
}

// The filter is parented to the bar, so Qt deletes it with the bar.
void showTipsOnMenuBar(QMenuBar& bar) { bar.installEventFilter(new MenuBarTips(&bar)); }

}  // namespace tallowby::ui
