#pragma once
// senprset, the report layout dialog of "Report", "Set up": header items,
// sections and their headings, paragraphs, the name, and the printer sizes.
#include <QDialog>
#include <array>
#include <functional>

#include "app/dialogs/layout_dialog_logic.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace tallowby::ui {

class LayoutFormDialog : public QDialog {
    Q_OBJECT
public:
    LayoutFormDialog(const LayoutForm& form, std::function<void()> setupTestDisplay, QWidget* parent = nullptr);
    void readInto(LayoutForm& form) const;
    void setTestDisplaySetup(std::function<void()> setup) { setupTestDisplay_ = std::move(setup); }

    QCheckBox* headerBox(int item) const { return reptonch_[item]; }
    QCheckBox* sectionBox(int section) const { return seconch_[section]; }
    QCheckBox* sectionHeadingBox(int section) const { return pse_[section]; }
    QCheckBox* subjectHeadingsBox(int section) const { return psu_[section]; }
    QCheckBox* paragraphBox(int index) const { return subtpcheck_[index - 1]; }  // subtpcheck(1..4)
    QLineEdit* printerBox(int index) const { return printset_[index]; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* testDisplayButton() const { return testsetcom_; }

public slots:
    void seconchClick(int section);

private:
    std::array<QCheckBox*, 7> reptonch_{};
    std::array<QCheckBox*, kSections> seconch_{}, pse_{}, psu_{};
    std::array<QCheckBox*, 4> subtpcheck_{};
    std::array<QLineEdit*, 2> printset_{};
    QPushButton* testsetcom_;
    QPushButton* ok_;
    std::function<void()> setupTestDisplay_;
};

}  // namespace tallowby::ui
