#pragma once
// "Class Overview": one row per pupil of the class for one report, sortable
// by any column; a double-click on a row chooses that pupil. A thin view over
// classOverview (aids/class_overview.h).
#include <QDialog>
#include <vector>

#include "aids/class_overview.h"

class QTableWidget;

namespace tallowby::ui {

class ClassOverviewDialog : public QDialog {
    Q_OBJECT
public:
    ClassOverviewDialog(const AppState& s, const std::vector<OverviewRow>& rows, const QString& caption,
                        QWidget* parent = nullptr);

    QTableWidget* table() const { return table_; }
    // The slot of the pupil whose row was double-clicked, or -1.
    int chosenSlot() const { return chosenSlot_; }

public slots:
    void rowDoubleClicked(int row);

private:
    QTableWidget* table_;
    int chosenSlot_ = -1;
};

}  // namespace tallowby::ui
