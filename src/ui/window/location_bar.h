#pragma once
// The strip at the foot of the main window: where the teacher is (which pupil
// file set, class, pupil and report), the folder that holds the data, and the
// zoom of the grid, with buttons
// that make the cells smaller or larger (also Ctrl+-, Ctrl++ and Ctrl+0).
#include <QWidget>

class QLabel;
class QToolButton;

namespace tallowby::ui {

class LocationBar : public QWidget {
    Q_OBJECT
public:
    explicit LocationBar(QWidget* parent = nullptr);

    void showWhere(const QString& where);
    void showZoom(int percent);
    void showDataFolder(const QString& folder);

    QLabel* whereLabel() const { return where_; }
    QLabel* zoomLabel() const { return zoom_; }
    QLabel* dataFolderLabel() const { return dataFolder_; }
    QToolButton* zoomOutButton() const { return zoomOut_; }
    QToolButton* zoomInButton() const { return zoomIn_; }

signals:
    void zoomStepRequested(int step);  // -1 smaller, +1 larger

private:
    QLabel* where_;
    QLabel* dataFolder_;
    QLabel* zoom_;
    QToolButton* zoomOut_;
    QToolButton* zoomIn_;
};

}  // namespace tallowby::ui
