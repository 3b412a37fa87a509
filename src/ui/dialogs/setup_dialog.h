#pragma once
// supform, "Custom Setup": how many classes and pupil slots a new pupil file
// set has, with an estimate of the disc space it takes. "OK" confirms,
// "Cancel Setup" leaves everything as it was.
#include <QDialog>

#include "app/app_state.h"
#include "ui/dialogs/modal_runner.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace tallowby::ui {

class SetupDialog : public QDialog {
    Q_OBJECT
public:
    explicit SetupDialog(const AppState& s, QWidget* parent = nullptr);

    QListWidget* classList() const { return list1_; }  // List1: 10..60
    QListWidget* pupilList() const { return list2_; }  // List2: 20..200
    QLabel* estimate() const { return label1_; }
    QPushButton* button(int index) const { return supcom_[index]; }  // 0 "OK", 1 "Cancel Setup"

    int classLine() const;
    int pupilLine() const;

public slots:
    void putspace();

private:
    const AppState& s_;
    QListWidget* list1_ = nullptr;
    QListWidget* list2_ = nullptr;
    QLabel* label1_ = nullptr;
    QPushButton* supcom_[2] = {};
};

// sup_Click: index 0 sets up the main set, 1 an additional set.
void supClick(AppState& s, int index, const ModalRunner& runner, QWidget* parent);

}  // namespace tallowby::ui
