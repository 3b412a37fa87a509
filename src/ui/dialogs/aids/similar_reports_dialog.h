#pragma once
// "Reports That Read Alike": pairs of pupils of the class whose reports share
// most of their sentences, from the threshold in the box up, with the shared
// sentences of the pair chosen. The dialog is made once per main window, so
// the threshold stays as the teacher left it (80 % at first). A thin view
// over findAlike (aids/similar_reports.h). A double-click on a pair, or
// Enter, chooses a pupil to open: the one whose name was double-clicked, or
// else the pair's first.
#include <QDialog>
#include <vector>

#include "aids/similar_reports.h"

class QLabel;
class QPlainTextEdit;
class QSpinBox;
class QTableWidget;

namespace tallowby::ui {

class SimilarReportsDialog : public QDialog {
    Q_OBJECT
public:
    explicit SimilarReportsDialog(QWidget* parent = nullptr);

    // The sentences of each pupil's report, and the pupils' names by slot.
    void setReports(std::vector<PupilSentences> reports, std::vector<QString> names, const QString& caption);

    QSpinBox* thresholdBox() const { return threshold_; }
    QTableWidget* pairTable() const { return pairs_; }
    QPlainTextEdit* sharedText() const { return shared_; }
    const std::vector<AlikePair>& shownPairs() const { return found_; }
    // The slot of the pupil chosen to open, or -1; cleared by setReports.
    int chosenSlot() const { return chosenSlot_; }

public slots:
    void refresh();          // finds the pairs again at the threshold in the box
    void pairChosen(int row);
    void pairActivated(int row, int column);  // opens a pupil of the pair

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;  // Enter on a pair opens it

private:
    QString pupilName(int slot) const;

    QSpinBox* threshold_;
    QLabel* summary_;
    QTableWidget* pairs_;
    QPlainTextEdit* shared_;
    std::vector<PupilSentences> reports_;
    std::vector<QString> names_;
    std::vector<AlikePair> found_;
    int chosenSlot_ = -1;
};

}  // namespace tallowby::ui
