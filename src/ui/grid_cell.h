#pragma once
// One picture cell (senimg, brickim, sbrickim): a 15 x 21 picture with an
// optional single-line border. Reports pointing and clicks by its number.
#include <QWidget>

namespace tallowby::ui {

class GridCell : public QWidget {
    Q_OBJECT
public:
    GridCell(int number, QWidget* parent = nullptr);
    int number() const { return number_; }
    void setPicture(const QPixmap* picture);  // not owned; the strips outlive every cell
    const QPixmap* picture() const { return picture_; }
    void setBordered(bool bordered);
    bool bordered() const { return bordered_; }

signals:
    void pointed(int number);
    void clicked(int number);

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int number_;
    const QPixmap* picture_ = nullptr;
    bool bordered_ = false;
};

}  // namespace tallowby::ui
