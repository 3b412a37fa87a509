#pragma once
// testNameDialog, "Test Name": one text box and "OK", which accepts the dialog.
#include <QDialog>

#include "app/app_state.h"

class QLineEdit;
class QPushButton;

namespace tallowby::ui {

class TestNameDialog : public QDialog {
    Q_OBJECT
public:
    TestNameDialog(AppState& s, QWidget* parent = nullptr);
    QLineEdit* nameBox() const { return nameBox_; }
    QPushButton* okButton() const { return okButton_; }

public slots:
    void okClicked();

private:
    AppState& s_;
    QLineEdit* nameBox_;
    QPushButton* okButton_;
};

}  // namespace tallowby::ui
