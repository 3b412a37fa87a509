#pragma once
// The application's style, with one change: the overflow button that a menu
// bar makes in its constructor (shown when the window is too narrow for every
// menu) gets a drawn chevron instead of the style's picture file. Reading that
// file would load every image-format plugin while the window is being built;
// with the drawn icon, the first image the window reads comes at its first
// paint, by when the plugins have been loaded on another thread.
#include <QProxyStyle>

namespace tallowby::ui {

class OverflowIconStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

}  // namespace tallowby::ui
