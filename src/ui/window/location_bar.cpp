/*
 * Builds the strip at the window's foot: two plain-text labels, for where the teacher is and for
 * the data folder, then the zoom out button, zoom label and zoom in button. The buttons only emit
 * `zoomStepRequested`; the bar does not change the zoom itself, so whoever listens applies the
 * step and then calls `showZoom`. The show methods set each label's text together with its tip or
 * the name passed to `nameControl`.
 */
#include "ui/window/location_bar.h"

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
    // The tip text is also handed to `nameControl`, so the button's hover text and the name it is
    // given match.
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
    where_->setTextInteractionFlags(Qt::TextSelectableByMouse);  // to be copied
    // A long line never widens the window past the screen: it is cut, and whole in its tip.
    where_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Both labels take stretch 1, so they share the spare width equally, while the zoom controls
    // keep their own size.
    layout->addWidget(where_, 1);
    dataFolder_ = new QLabel(this);
    dataFolder_->setObjectName(QStringLiteral("dataFolder"));
    dataFolder_->setTextFormat(Qt::PlainText);
    dataFolder_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Same as the location label: a long folder path is cut rather than widening the window, and
    // its tip carries the whole path.
    dataFolder_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    layout->addWidget(dataFolder_, 1);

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

void LocationBar::showWhere(const QString& where) {
    where_->setText(where);
    where_->setToolTip(where);
}

void LocationBar::showDataFolder(const QString& folder) {
    dataFolder_->setText(QStringLiteral("Data: ") + folder);
    dataFolder_->setToolTip(QStringLiteral("Tallowby keeps its data in ") + folder);
    nameControl(dataFolder_, QStringLiteral("Data folder ") + folder);
}

void LocationBar::showZoom(int percent) {
    // For example, 125 shows "125%" and is named "Zoom 125 percent".
    zoom_->setText(QStringLiteral("%1%").arg(percent));
    nameControl(zoom_, QStringLiteral("Zoom %1 percent").arg(percent));
}

}  // namespace tallowby::ui
