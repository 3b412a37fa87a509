#pragma once
// "Class Overview": one row per pupil of the class for one report, sortable
// by any column. The pupil's name stands in the row's header, which stays in
// view when the table scrolls sideways; each row says how far the report has
// got ("not started", "in progress", "has every subject") and counts the
// comments of each subject under its heading. A double-click on a row, or
// Enter, chooses that pupil. A thin view over classOverview
// (aids/class_overview.h).
#include <QDialog>
#include <QHash>
#include <vector>

#include "aids/class_overview.h"

class QTableWidget;

namespace tallowby::ui {

// The window's columns; the pupil's name is the row header.
inline constexpr int kProgressColumn = 0, kOverviewDateColumn = 1, kFirstSubjectColumn = 2;
inline constexpr int kWindowOverviewColumns = kFirstSubjectColumn + kSubjects + 4;

class ClassOverviewDialog : public QDialog {
    Q_OBJECT
public:
    ClassOverviewDialog(const AppState& s, const std::vector<OverviewRow>& rows, const QString& caption,
                        QWidget* parent = nullptr);

    QTableWidget* table() const { return table_; }
    // The slot of the pupil whose row was chosen, or -1.
    int chosenSlot() const { return chosenSlot_; }

public slots:
    void rowDoubleClicked(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;  // Enter on a row chooses it

private:
    void nameRows();  // each row's header: its pupil's name

    QTableWidget* table_;
    QHash<int, QString> names_;  // by slot
    int chosenSlot_ = -1;
};

}  // namespace tallowby::ui
