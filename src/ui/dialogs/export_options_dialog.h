#pragma once
// ExchangeOptionsDialog, "Select data to Export/Import": the exchange options, the button to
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

    QCheckBox* field(int k) const { return fieldBoxes_[k]; }
    QCheckBox* headerCheck() const { return headerCheck_; }
    QPushButton* button(int index) const { return buttons_[index]; }
    QListWidget* summaryList() const { return summaryList_; }
    QGroupBox* frame() const { return frame_; }

public slots:
    void startClicked();
    void saveClicked();
    void quitClicked();
    void testDataClicked();

private:
    void takeTicks();
    void refresh();

    AppState& s_;
    ExchangeOptionsDialog model_;
    ModalRunner runner_;
    Guard guard_;
    std::array<QCheckBox*, 4> fieldBoxes_{};
    QCheckBox* headerCheck_ = nullptr;
    std::array<QPushButton*, 4> buttons_{};
    QListWidget* summaryList_ = nullptr;
    QGroupBox* frame_ = nullptr;
};

// The Export menu's "One" (0) and "Selection" (1), and the Import menu.
void exportClicked(AppState& s, int index, const ModalRunner& runner, const Guard& guard, QWidget* parent);
void importClicked(AppState& s, const ModalRunner& runner, const Guard& guard, QWidget* parent);

}  // namespace tallowby::ui
