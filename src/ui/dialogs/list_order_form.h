#pragma once
// ListOrderForm, "Pupil list and sort order": shows the order in use; "Alter"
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
    QCheckBox* box(int index) const { return boxes_[index]; }
    QGroupBox* frame(int index) const { return frames_[index]; }
    QPushButton* button(int index) const { return buttons_[index]; }  // 0 Alter, 1 OK, 2 Quit

public slots:
    void orderBoxClicked(int index);
    void orderButtonClicked(int index);

private:
    void render();

    AppState& s_;
    ListOrderDialog& model_;
    std::array<QPushButton*, 3> buttons_{};
    std::array<QGroupBox*, 4> frames_{};
    std::array<QCheckBox*, 16> boxes_{};
};

}  // namespace tallowby::ui
