#pragma once
// The logic behind the options dialog (ExchangeOptionsDialog) and the test data dialog
// (TestDataDialog) that export and import share. The Qt dialogs show these models'
// captions and ticks and call their buttons; the models do all the rest.
#include <array>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/exchange/import_store.h"
#include "app/exchange/import_table.h"
#include "app/exchange/pupil_export.h"

namespace tallowby {

enum class ExchangeDirection { Export, Import };

// TestDataDialog: which tests and which score kinds take part.
class TestDataDialog {
public:
    TestDataDialog(const AppState& s, ExchangeDirection direction);  // TestDataDialog steps 1..4

    std::string formCaption() const;        // "Test data to Export"
    std::string scoreFrameCaption() const;  // "Select which scores to Export for each Test"
    std::string testFrameCaption() const;   // "Select which Tests to Export for each Subject"
    static constexpr const char* okCaption = "OK";

    std::array<bool, 6> scoreKindTicks{};
    std::array<std::string, 6> scoreKindCaptions;
    std::array<std::string, kSubjects> subjectLabels;
    std::array<bool, kSubjects * kTests> testTicks{};
    std::array<std::string, kSubjects * kTests> testCaptions;
    std::array<std::string, kSubjects * kTests> testTooltips;

    // OK: the ticks become the options in memory; the headings file is written at "Quit".
    void confirm(AppState& s) const;

private:
    ExchangeDirection direction_;
};

// ExchangeOptionsDialog: the exchange options and the buttons that start, save and quit.
class ExchangeOptionsDialog {
public:
    // ExchangeOptionsDialog: ticks from the stored options. scope matters for export only.
    ExchangeOptionsDialog(AppState& s, ExchangeDirection direction, ExportScope scope = ExportScope::One);

    std::string formCaption() const;        // "Select data to Export"
    std::string frameCaption() const;       // "Click below to select data to Export"
    std::string testButtonCaption() const;
    std::string startCaption() const;
    static constexpr const char* quitCaption = "Quit";
    static constexpr const char* saveCaption =
        "Click here to save the imported data below, and overwrite previous names and scores";
    static constexpr const char* headerCheckCaption = "Add header information to file";
    static constexpr std::array<const char*, 4> fieldCaptions{"Gender", "Date of Birth", "SEN Stage", "Test Data"};

    bool isImport() const { return direction_ == ExchangeDirection::Import; }
    bool headerCheckVisible() const { return !isImport(); }
    bool importPartVisible() const { return isImport(); }  // summaryList and button(1); the dialog's tall form
    bool testButtonVisible() const { return fieldTicks[3]; }  // follows the "Test Data" tick at once
    bool saveButtonVisible() const { return saveButtonShown_; }

    std::array<bool, 4> fieldTicks{};
    bool headerTick = false;

    TestDataDialog testDataDialog() const;
    // button(0): takes the ticks, then exports or reads the import file.
    void start();
    // button(1): stores the lines read (import only).
    ImportStoreResult saveImported();
    // button(2): takes the ticks and writes the headings file; the caller hides the dialog.
    void quit();

    const ImportTable& importTable() const { return table_; }
    const std::vector<std::string>& summaryLines() const { return table_.summaries; }

private:
    void takeTicks();

    AppState& s_;
    ExchangeDirection direction_;
    ExportScope scope_;
    ImportTable table_;
    bool saveButtonShown_ = false;
};

}  // namespace tallowby
