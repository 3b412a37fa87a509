/*
 * Gives screen readers a view of GridCell widgets and of the cells drawn inside a CellStrip,
 * through a factory that Qt consults by class name. A GridCell becomes a button whose press action
 * calls press(). A CellStrip becomes a grouping whose children are interfaces for its drawn cells.
 * These are made on first request, registered with QAccessible and deleted along with the strip's
 * interface. The remaining helpers set label buddies and accessible names and descriptions, and
 * number repeated names so they differ.
 */
#include "ui/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QWindow>
#include <vector>

#include "ui/grid/cell_strip.h"
#include "ui/grid/grid_cell.h"

namespace tallowby::ui {

namespace {

class AccessibleGridCell : public QAccessibleWidget {
public:
    explicit AccessibleGridCell(GridCell* cell) : QAccessibleWidget(cell, QAccessible::Button) {}

    // The press action is listed ahead of the inherited ones. doAction sends it to GridCell::press
    // and passes every other action to QAccessibleWidget.
    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }

    void doAction(const QString& action) override {
        if (action == pressAction())
            static_cast<GridCell*>(widget())->press();
        else
            QAccessibleWidget::doAction(action);
    }
};

// One cell of a strip: a button of its own to a screen reader, although no
// widget of its own.
class AccessibleStripCell : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // The strip is held through QPointer. Once the strip is destroyed, isValid turns false and
    // each query returns an empty value without using it.
    AccessibleStripCell(CellStrip* strip, int number) : strip_(strip), number_(number) {}

    bool isValid() const override { return !strip_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return strip_ ? strip_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(strip_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text what) const override { return strip_ ? strip_->spoken(number_, what) : QString(); }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!strip_) return {};
        const QRect cell = strip_->cellRect(number_);
        // cellRect is in the strip's own coordinates, while assistive technology expects screen
        // coordinates, so the top-left corner is mapped to global.
        return {strip_->mapToGlobal(cell.topLeft()), cell.size()};
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!strip_) return state;
        state.focusable = true;
        // A cell counts as focused only when the strip has keyboard focus and its focus mark is
        // this cell's number.
        state.focused = strip_->hasFocus() && strip_->focusMark() == number_;
        state.invisible = !strip_->isVisible();
        return state;
    }
    // Only the action interface is offered; any other interface type gets null.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction() && strip_) strip_->press(number_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<CellStrip> strip_;
    int number_;
};

// A strip holds its cells; their interfaces are made when first asked for
// and end with the strip's.
class AccessibleCellStrip : public QAccessibleWidget {
public:
    // cells_ holds one id per cell position, with 0 meaning the interface has not been made yet.
    // Its size is fixed from count() at construction.
    explicit AccessibleCellStrip(CellStrip* strip)
        : QAccessibleWidget(strip, QAccessible::Grouping), cells_(static_cast<std::size_t>(strip->count()), 0) {}
    // Deletes the cell interfaces that child() registered; ids still 0 were never made.
    ~AccessibleCellStrip() override {
        for (QAccessible::Id id : cells_)
            if (id) QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return strip()->count(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= strip()->count()) return nullptr;
        // The index is a position in the strip, and numberAt turns it into the cell number the
        // interface keeps. Registering hands the interface to QAccessible until the destructor
        // deletes it.
        QAccessible::Id& id = cells_[static_cast<std::size_t>(index)];
        if (!id) id = QAccessible::registerAccessibleInterface(new AccessibleStripCell(strip(), strip()->numberAt(index)));
        return QAccessible::accessibleInterface(id);
    }
    // Only cells already made can match, since unmade slots hold 0.
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (std::size_t index = 0; index < cells_.size(); ++index)
            if (cells_[index] && QAccessible::accessibleInterface(cells_[index]) == child) return static_cast<int>(index);
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // The screen point is mapped into the strip, then to the cell number under it, then to its
        // position. child() returns null for any position outside 0..count()-1.
        return child(strip()->indexOf(strip()->numberAtPoint(strip()->mapFromGlobal(QPoint(x, y)))));
    }
    QAccessibleInterface* focusChild() const override {
        return strip()->hasFocus() ? child(strip()->indexOf(strip()->focusMark())) : nullptr;
    }

private:
    CellStrip* strip() const { return static_cast<CellStrip*>(widget()); }
    mutable std::vector<QAccessible::Id> cells_;
};

QAccessibleInterface* gridCellFactory(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    // Matches the fully qualified class name. Any other class returns null, so Qt uses its other
    // factories or its own interface.
    if (className == QLatin1String("tallowby::ui::GridCell")) return new AccessibleGridCell(static_cast<GridCell*>(object));
    if (className == QLatin1String("tallowby::ui::CellStrip")) return new AccessibleCellStrip(static_cast<CellStrip*>(object));
    return nullptr;
}

}  // namespace

void installAccessibleFactories() {
    // The function-local static runs the lambda only once, so repeated calls install the factory a
    // single time.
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
    // Each value is set only when it differs, so calling often does not set the same value again.
    if (widget->accessibleName() != name) widget->setAccessibleName(name);
    if (widget->accessibleDescription() != description) widget->setAccessibleDescription(description);
}

void nameAfterFrame(QWidget* widget) {
    auto* frame = widget ? qobject_cast<QGroupBox*>(widget->parentWidget()) : nullptr;
    if (!frame) return;
    QString title = frame->title().trimmed();
    // A title of "Pupil List:" gives the name "Pupil List". The widget's existing description is
    // kept.
    if (title.endsWith(QLatin1Char(':'))) title.chop(1);
    nameControl(widget, title, widget->accessibleDescription());
}

QStringList distinctNames(const QStringList& names) {
    QStringList distinct;
    for (const QString& name : names) {
        QString candidate = name;
        // Each repeat gets the lowest suffix from 2 that is not taken yet. For example,
        // "Standard", "Standard", "Standard" become "Standard", "Standard 2", "Standard 3".
        for (int n = 2; distinct.contains(candidate); ++n) candidate = name + QStringLiteral(" %1").arg(n);
        distinct << candidate;
    }
    return distinct;
}

}  // namespace tallowby::ui
