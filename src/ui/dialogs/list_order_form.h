#pragma once
// lordform, "Pupil list and sort order": shows the order in use; "Alter"
// lets the user choose it again, position by position. The step machine is
// the core's (list_order_logic.h); this view only mirrors it.
#include <QDialog>
#include <array>

#include "app/app_state.h"
#include "app/dialogs/list_order_logic.h"

class QCheckBox;
class QGroupBox;
class QPushButton;

namespace tallowby::ui {

class ListOrderFormDialog : public QDialog {
    Q_OBJECT
public:
    ListOrderFormDialog(AppState& s, ListOrderDialog& model, QWidget* parent = nullptr);
    QCheckBox* box(int index) const { return chk_[index]; }  // Chk(0..15)
    QGroupBox* frame(int index) const { return disframe_[index]; }
    QPushButton* button(int index) const { return discom_[index]; }  // 0 Alter, 1 OK, 2 Quit

public slots:
    void chkClick(int index);
    void discomClick(int index);

private:
    void render();

    AppState& s_;
    ListOrderDialog& model_;
    std::array<QPushButton*, 3> discom_{};
    std::array<QGroupBox*, 4> disframe_{};
    std::array<QCheckBox*, 16> chk_{};
};

}  // namespace tallowby::ui
