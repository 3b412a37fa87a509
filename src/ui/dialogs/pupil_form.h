#pragma once
// PupilForm, "Pupil Details": names, gender, date of birth, SEN stage and class.
#include <QDialog>
#include <array>
#include <functional>
#include <optional>

#include "app/editing/editing_forms.h"

class QComboBox;
class QLineEdit;

namespace tallowby::ui {

class PupilFormDialog : public QDialog {
    Q_OBJECT
public:
    // Shows what is wrong with the typed form and names the box to correct;
    // nullopt lets "OK" close the dialog.
    using Check = std::function<std::optional<int>(const PupilForm& typed)>;

    explicit PupilFormDialog(const PupilForm& form, QWidget* parent = nullptr);
    void readInto(PupilForm& form) const;
    void setCheck(Check check) { check_ = std::move(check); }
    QLineEdit* box(int index) const { return boxes_[index]; }
    QComboBox* classChoice() const { return combo_; }

public slots:
    void accept() override;  // "OK": closes only when the check passes

private:
    std::array<QLineEdit*, 7> boxes_{};
    QComboBox* combo_;
    Check check_;
};

}  // namespace tallowby::ui
