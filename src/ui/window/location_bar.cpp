#include "ui/window/location_bar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include "ui/accessibility.h"

namespace tallowby::ui {

namespace {

QToolButton* zoomButton(QWidget* parent, const QString& caption, const QString& name, const QString& tip) {
    auto* button = new QToolButton(parent);
    button->setText(caption);
    button->setObjectName(name);
    button->setToolTip(tip);
    button->setAutoRaise(true);
    nameControl(button, tip);
    return button;
}

}  // namespace

LocationBar::LocationBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("locationBar"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 0);
    where_ = new QLabel(this);
    where_->setObjectName(QStringLiteral("whereYouAre"));
    where_->setTextFormat(Qt::PlainText);
    // The text can be selected and copied, but a selectable label keeps a text
    // document of its own, half a millisecond on the window's way to its first
    // paint: it becomes selectable when the pointer first comes over it.
    where_->installEventFilter(this);
    layout->addWidget(where_, 1);

    zoomOut_ = zoomButton(this, QStringLiteral("\u2212"), QStringLiteral("zoomOut"), QStringLiteral("Smaller cells (Ctrl+-)"));
    zoom_ = new QLabel(this);
    zoom_->setObjectName(QStringLiteral("zoomLevel"));
    zoomIn_ = zoomButton(this, QStringLiteral("+"), QStringLiteral("zoomIn"), QStringLiteral("Larger cells (Ctrl++)"));
    layout->addWidget(zoomOut_);
    layout->addWidget(zoom_);
    layout->addWidget(zoomIn_);
    connect(zoomOut_, &QToolButton::clicked, this, [this] { emit zoomStepRequested(-1); });
    connect(zoomIn_, &QToolButton::clicked, this, [this] { emit zoomStepRequested(1); });
}

bool LocationBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == where_ && event->type() == QEvent::Enter) {
        where_->removeEventFilter(this);
        where_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    return QWidget::eventFilter(watched, event);
}

void LocationBar::showWhere(const QString& where) { where_->setText(where); }

void LocationBar::showZoom(int percent) {
    zoom_->setText(QStringLiteral("%1%").arg(percent));
    nameControl(zoom_, QStringLiteral("Zoom %1 percent").arg(percent));
}

}  // namespace tallowby::ui
