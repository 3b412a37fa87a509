#include "ui/window/read_only_tips.h"

#include <QAction>
#include <QHelpEvent>
#include <QMenuBar>
#include <QToolTip>
#include <QVariant>

#include "ui/text_codec.h"

namespace tallowby::ui {

namespace {

constexpr const char* kUsualTip = "usualTip";

// The tip a widget has when it is on, kept the first time it is switched off.
QString usualTip(QObject& control, const QString& now) {
    const QVariant kept = control.property(kUsualTip);
    if (kept.isValid()) return kept.toString();
    control.setProperty(kUsualTip, now);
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
    const QString usual = usualTip(command, command.statusTip());
    command.setStatusTip(why.isEmpty() ? usual : why);
    command.setToolTip(why);  // empty: the caption, as every other command
}

void showWhyOff(QWidget& button, const QString& why) {
    const QString usual = usualTip(button, button.toolTip());
    button.setToolTip(why.isEmpty() ? usual : why);
    button.setStatusTip(why);
}

void showTipsOnMenuBar(QMenuBar& bar) { bar.installEventFilter(new MenuBarTips(&bar)); }

}  // namespace tallowby::ui
