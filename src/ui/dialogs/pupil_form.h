#pragma once
// nform, "Pupil Details": names, gender, date of birth, SEN stage and class.
#include <QDialog>
#include <array>

#include "app/editing_forms.h"

class QComboBox;
class QLineEdit;

namespace tallowby::ui {

class PupilFormDialog : public QDialog {
    Q_OBJECT
public:
    explicit PupilFormDialog(const PupilForm& form, QWidget* parent = nullptr);
    void readInto(PupilForm& form) const;
    QLineEdit* box(int index) const { return namein_[index]; }  // namein(0..6)
    QComboBox* classChoice() const { return combo_; }

private:
    std::array<QLineEdit*, 7> namein_{};
    QComboBox* combo_;
};

}  // namespace tallowby::ui
