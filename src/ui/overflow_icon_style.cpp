/*
 * Replaces the toolbar-extension icons in both directions with a pair of chevrons painted on
 * demand; every other standard icon still comes from the proxied style. Each icon is a QIcon
 * wrapping a ChevronIconEngine that holds only its direction, so clone copies just that flag.
 * Paint picks its colour from the application palette at draw time, using the disabled colour
 * group for the disabled mode.
 */
#include "ui/overflow_icon_style.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPalette>
#include <algorithm>

namespace tallowby::ui {

namespace {

// Two chevrons, pointing right (a horizontal bar's overflow) or down.
class ChevronIconEngine : public QIconEngine {
public:
    explicit ChevronIconEngine(bool horizontal) : horizontal_(horizontal) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        const QPalette::ColorGroup group = mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active;
        // Saving and restoring keeps the pen and antialiasing from leaking into the caller's
        // painter.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(QGuiApplication::palette().color(group, QPalette::ButtonText), 1.5));
        // Chevron arm length is a quarter of the shorter edge: a 16 by 16 rect gives side 4,
        // chevron tips at centre plus 2 plus or minus 2.4 along the bar's direction.
        const qreal side = std::min(rect.width(), rect.height()) * 0.25;
        const QPointF centre = QRectF(rect).center();
        for (const qreal shift : {-side * 0.6, side * 0.6}) {
            const QPointF tip = horizontal_ ? centre + QPointF(shift + side / 2, 0) : centre + QPointF(0, shift + side / 2);
            const QPointF across = horizontal_ ? QPointF(-side, side) : QPointF(side, -side);
            // Both outer points lie behind the tip, to its left when horizontal, above it when
            // vertical, so the arrow points right or down.
            const QPointF points[3] = {tip + across, tip, tip + QPointF(-side, -side)};
            painter->drawPolyline(points, 3);
        }
        painter->restore();
    }
    QIconEngine* clone() const override { return new ChevronIconEngine(horizontal_); }

private:
    bool horizontal_;
};

}  // namespace

QIcon OverflowIconStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
    // A fresh engine goes into each QIcon, which takes ownership of it.
    if (icon == SP_ToolBarHorizontalExtensionButton) return QIcon(new ChevronIconEngine(true));
    if (icon == SP_ToolBarVerticalExtensionButton) return QIcon(new ChevronIconEngine(false));
    return QProxyStyle::standardIcon(icon, option, widget);
}

}  // namespace tallowby::ui
