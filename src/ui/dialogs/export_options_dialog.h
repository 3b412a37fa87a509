#pragma once
// expopt, "Select data to Export/Import": the exchange options, the button to
// choose test data, the button that runs the export or reads the import file,
// and for an import the summary of the lines read with the button that stores
// them. "Quit" keeps the options in the headings file; the close box does not.
#include <QDialog>
#include <array>

#include "app/dialogs/exchange_dialogs.h"
#include "ui/dialogs/modal_runner.h"
#include "ui/fatal_guard.h"

class QCheckBox;
class QGroupBox;
class QListWidget;
class QPushButton;

namespace tallowby::ui {

class ExportOptionsDialog : public QDialog {
    Q_OBJECT
public:
    // guard runs the buttons' work, which may end the program.
    ExportOptionsDialog(AppState& s, ExchangeDirection direction, ExportScope scope, ModalRunner runner, Guard guard,
                        QWidget* parent = nullptr);

    QCheckBox* field(int k) const { return expon_[k]; }  // expon(0..3)
    QCheckBox* headerCheck() const { return check1_; }
    QPushButton* button(int index) const { return impcom_[index]; }  // impcom(0..3)
    QListWidget* summaryList() const { return list1_; }
    QGroupBox* frame() const { return frame1_; }

public slots:
    void startClicked();     // impcom(0)
    void saveClicked();      // impcom(1)
    void quitClicked();      // impcom(2)
    void testDataClicked();  // impcom(3)

private:
    void takeTicks();
    void refresh();

    AppState& s_;
    ExchangeOptionsDialog model_;
    ModalRunner runner_;
    Guard guard_;
    std::array<QCheckBox*, 4> expon_{};
    QCheckBox* check1_ = nullptr;
    std::array<QPushButton*, 4> impcom_{};
    QListWidget* list1_ = nullptr;
    QGroupBox* frame1_ = nullptr;
};

// The Export menu's "One" (0) and "Selection" (1), and the Import menu.
void expupClick(AppState& s, int index, const ModalRunner& runner, const Guard& guard, QWidget* parent);
void impmenuClick(AppState& s, const ModalRunner& runner, const Guard& guard, QWidget* parent);

}  // namespace tallowby::ui
