#pragma once
// LayoutForm, the report layout dialog of "Report", "Set up": header items,
// sections and their headings, paragraphs, the name, the printer sizes, and
// the page style with the school's details beside a live picture of a page.
#include <QDialog>
#include <array>
#include <functional>

#include "app/dialogs/layout_dialog_logic.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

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
    QRadioButton* typewriterOption() const { return typewriter_; }
    QRadioButton* typesetOption() const { return typeset_; }
    QLineEdit* schoolNameBox() const { return schoolName_; }
    QPlainTextEdit* addressBox() const { return address_; }
    QLineEdit* logoBox() const { return logo_; }
    QSpinBox* fontSizeBox() const { return fontSize_; }
    QLabel* preview() const { return preview_; }
    QLabel* problem() const { return problem_; }  // why "OK" did not close it

public slots:
    void sectionBoxToggled(int section);
    void updatePreview();

private:
    QWidget* pageStyleFrame(const PageStyleValues& values);
    void chooseLogo();
    void accept() override;  // a page style the boxes cannot make is said in the dialog, which stays open

    std::array<QCheckBox*, 7> headerBoxes_{};
    std::array<QCheckBox*, kSections> sectionBoxes_{}, sectionHeadingBoxes_{}, subjectHeadingsBoxes_{};
    std::array<QCheckBox*, 4> paragraphBoxes_{};
    std::array<QLineEdit*, 2> printerBoxes_{};
    QPushButton* testDisplayButton_;
    QPushButton* ok_;
    std::function<void()> setupTestDisplay_;
    QRadioButton* typewriter_ = nullptr;
    QRadioButton* typeset_ = nullptr;
    QLineEdit* schoolName_ = nullptr;
    QPlainTextEdit* address_ = nullptr;
    QLineEdit* logo_ = nullptr;
    QSpinBox* fontSize_ = nullptr;
    QLabel* preview_ = nullptr;
    QLabel* problem_ = nullptr;
    std::function<PreviewReport(const LayoutDialogValues&)> composePreview_;
};

}  // namespace tallowby::ui
