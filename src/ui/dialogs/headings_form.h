#pragma once
// headform, "Alter Subject, Report and Test  Headings".
#include <QDialog>
#include <array>

#include "app/dialogs/headings_dialog_logic.h"

class QLineEdit;
class QPushButton;

namespace tallowby::ui {

class HeadingsFormDialog : public QDialog {
    Q_OBJECT
public:
    explicit HeadingsFormDialog(const HeadingsForm& form, QWidget* parent = nullptr);
    void readInto(HeadingsForm& form) const;
    QLineEdit* reportBox(int index) const { return rtext_[index]; }   // rtext(0..5)
    QLineEdit* headingBox(int index) const { return htext_[index]; }  // htext(0..36)
    QPushButton* okButton() const { return hcom_[0]; }
    QPushButton* quitButton() const { return hcom_[1]; }

private:
    std::array<QLineEdit*, 6> rtext_{};
    std::array<QLineEdit*, 37> htext_{};
    std::array<QPushButton*, 2> hcom_{};
};

}  // namespace tallowby::ui
