#pragma once
// A scroll area that asks for the whole size of what it holds, so that the
// window shows it all while there is room, and scrolls only when the screen
// is too small for it (at a large zoom). It scrolls in the directions given;
// in the others it is as large as its contents.
#include <QScrollArea>

namespace tallowby::ui {

class FittingScrollArea : public QScrollArea {
    Q_OBJECT
public:
    FittingScrollArea(Qt::Orientations scrolled, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Qt::Orientations scrolled_;
};

}  // namespace tallowby::ui
