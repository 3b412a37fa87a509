#pragma once
// testform, "Test Name": one text box and "OK", which accepts the dialog.
#include <QDialog>

#include "app/app_state.h"

class QLineEdit;
class QPushButton;

namespace tallowby::ui {

class TestNameDialog : public QDialog {
    Q_OBJECT
public:
    TestNameDialog(AppState& s, QWidget* parent = nullptr);
    QLineEdit* nameBox() const { return text1_; }
    QPushButton* okButton() const { return com_; }

public slots:
    void comClick();

private:
    AppState& s_;
    QLineEdit* text1_;
    QPushButton* com_;
};

}  // namespace tallowby::ui
