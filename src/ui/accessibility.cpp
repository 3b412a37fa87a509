#include "ui/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGroupBox>
#include <QLabel>

#include "ui/grid_cell.h"

namespace tallowby::ui {

namespace {

class AccessibleGridCell : public QAccessibleWidget {
public:
    explicit AccessibleGridCell(GridCell* cell) : QAccessibleWidget(cell, QAccessible::Button) {}

    // A name or description set on the cell wins; then the cell's speech; then Qt's own.
    QString text(QAccessible::Text what) const override {
        const QString set = what == QAccessible::Name          ? widget()->accessibleName()
                            : what == QAccessible::Description ? widget()->accessibleDescription()
                                                               : QString();
        if (!set.isEmpty()) return set;
        const QString spoken = static_cast<const GridCell*>(widget())->spoken(what);
        return spoken.isEmpty() ? QAccessibleWidget::text(what) : spoken;
    }

    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }

    void doAction(const QString& action) override {
        if (action == pressAction())
            static_cast<GridCell*>(widget())->press();
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* gridCellFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("tallowby::ui::GridCell") && object && object->isWidgetType())
        return new AccessibleGridCell(static_cast<GridCell*>(object));
    return nullptr;
}

}  // namespace

void installAccessibleFactories() {
    static const bool installed = [] {
        QAccessible::installFactory(gridCellFactory);
        return true;
    }();
    (void)installed;
}

void tieLabel(QLabel* label, QWidget* box) {
    if (label && box) label->setBuddy(box);
}

void nameControl(QWidget* widget, const QString& name, const QString& description) {
    if (!widget) return;
    if (widget->accessibleName() != name) widget->setAccessibleName(name);
    if (widget->accessibleDescription() != description) widget->setAccessibleDescription(description);
}

void nameAfterFrame(QWidget* widget) {
    auto* frame = widget ? qobject_cast<QGroupBox*>(widget->parentWidget()) : nullptr;
    if (!frame) return;
    QString title = frame->title().trimmed();
    if (title.endsWith(QLatin1Char(':'))) title.chop(1);
    nameControl(widget, title, widget->accessibleDescription());
}

QStringList distinctNames(const QStringList& names) {
    QStringList distinct;
    for (const QString& name : names) {
        QString candidate = name;
        for (int n = 2; distinct.contains(candidate); ++n) candidate = name + QStringLiteral(" %1").arg(n);
        distinct << candidate;
    }
    return distinct;
}

}  // namespace tallowby::ui
