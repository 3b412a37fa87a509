#pragma once
// The report beside the grid: the lines of the current report as composed
// (app/window/report_preview.h), the sentence just added marked, and below
// them the whole sentence of the cell the mouse or the keyboard is on.
// Clicking a sentence, or Enter on it, asks to go to its cell.
#include <QWidget>

class QLabel;
class QListWidget;

namespace tallowby {
class ReportPreview;
}

namespace tallowby::ui {

class ReportPreviewPane : public QWidget {
    Q_OBJECT
public:
    explicit ReportPreviewPane(QWidget* parent = nullptr);

    void showPreview(const ReportPreview& preview);
    // The cell under the mouse or the keyboard, and its sentence in full.
    void showCellText(const QString& where, const QString& sentence);

    QListWidget* list() const { return list_; }
    QLabel* cellText() const { return cellText_; }
    QStringList shownLines() const;
    int markedRow() const { return marked_; }

signals:
    void sentenceChosen(int subject, int cell);

private:
    void choose(int row);
    void keepMarkedInView();

    QListWidget* list_;
    QLabel* cellText_;
    int marked_ = -1;
    bool followMarked_ = false;  // until the teacher moves along the lines
};

}  // namespace tallowby::ui
