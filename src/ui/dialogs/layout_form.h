#pragma once
// LayoutForm, the report layout dialog of "Report", "Set up": header items,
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

    QCheckBox* headerBox(int item) const { return headerBoxes_[item]; }
    QCheckBox* sectionBox(int section) const { return sectionBoxes_[section]; }
    QCheckBox* sectionHeadingBox(int section) const { return sectionHeadingBoxes_[section]; }
    QCheckBox* subjectHeadingsBox(int section) const { return subjectHeadingsBoxes_[section]; }
    QCheckBox* paragraphBox(int index) const { return paragraphBoxes_[index - 1]; }
    QLineEdit* printerBox(int index) const { return printerBoxes_[index]; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* testDisplayButton() const { return testDisplayButton_; }

public slots:
    void sectionBoxToggled(int section);

private:
    std::array<QCheckBox*, 7> headerBoxes_{};
    std::array<QCheckBox*, kSections> sectionBoxes_{}, sectionHeadingBoxes_{}, subjectHeadingsBoxes_{};
    std::array<QCheckBox*, 4> paragraphBoxes_{};
    std::array<QLineEdit*, 2> printerBoxes_{};
    QPushButton* testDisplayButton_;
    QPushButton* ok_;
    std::function<void()> setupTestDisplay_;
};

}  // namespace tallowby::ui
