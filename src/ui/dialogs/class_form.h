#pragma once
// ClassForm: "Name for class:  n", one box for the class name.
#include <QDialog>

#include "app/editing/editing_forms.h"

class QLineEdit;

namespace tallowby::ui {

class ClassFormDialog : public QDialog {
    Q_OBJECT
public:
    explicit ClassFormDialog(const ClassForm& form, QWidget* parent = nullptr);
    void readInto(ClassForm& form) const;
    QLineEdit* nameBox() const { return nameBox_; }

private:
    QLineEdit* nameBox_;
};

}  // namespace tallowby::ui
