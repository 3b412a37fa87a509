#include "ui/window/dialog_fit.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QVBoxLayout>
#include <QVariant>

#include "ui/grid/grid_zoom.h"
#include "ui/grid/zoom_setting.h"
#include "ui/window/fitting_scroll_area.h"

namespace tallowby::ui {

namespace {

const char* const kScrolledProperty = "tallowbyScrolledToFit";

QSize wantedSize(QDialog& dialog) {
    dialog.ensurePolished();
    if (QLayout* layout = dialog.layout()) layout->activate();
    return dialog.sizeHint().expandedTo(dialog.minimumSizeHint());
}

// The dialog's own layout, with every control in it, moves into a scroll area
// that becomes the dialog's only content.
void scrollContents(QDialog& dialog) {
    QLayout* contents = dialog.layout();
    if (!contents || dialog.property(kScrolledProperty).toBool()) return;
    auto* inner = new QWidget;
    inner->setLayout(contents);
    if (inner->layout() != contents || dialog.layout()) {  // the layout stayed where it was
        delete inner;
        return;
    }
    auto* scroll = new FittingScrollArea(Qt::Horizontal | Qt::Vertical, &dialog);
    scroll->setWidget(inner);
    auto* outer = new QVBoxLayout(&dialog);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    dialog.setProperty(kScrolledProperty, true);
}

}  // namespace

void fitDialogToScreen(QDialog& dialog, const QWidget* over) {
    const QScreen* screen = over && over->screen() ? over->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QSize room = screen->availableGeometry().size() - (dialog.frameGeometry().size() - dialog.geometry().size());
    QSize wanted = wantedSize(dialog);
    if (wanted.width() <= room.width() && wanted.height() <= room.height() && !dialog.property(kScrolledProperty).toBool())
        return;
    // At the normal zoom a dialog keeps its own layout and keyboard order.
    if (gridZoomPercent() != kNormalZoom) scrollContents(dialog);
    wanted = wantedSize(dialog);
    dialog.setMinimumSize(dialog.minimumSizeHint().boundedTo(room));
    dialog.setMaximumSize(room);
    dialog.resize(wanted.boundedTo(room));
}

}  // namespace tallowby::ui
