// Options and test data dialogs of export and import, without the toolkit.
#include "app/dialogs/exchange_dialogs.h"

#include <algorithm>

#include "app/data_files.h"
#include "exchange/exchange_columns.h"
#include "store/unicode_text.h"

namespace tallowby {

namespace {

// Every caption in both dialogs takes its verb from this one word.
std::string directionWord(ExchangeDirection direction) {
    return direction == ExchangeDirection::Export ? "Export" : "Import";
}

std::string firstChars(const std::string& text, std::size_t n) { return std::string(firstCharacters(text, n)); }

}  // namespace

TestDataDialog::TestDataDialog(const AppState& s, ExchangeDirection direction) : direction_(direction) {
    const HeadingsRecord& h = s.settings.headings;
    for (int k = 0; k < 6; ++k) {
        scoreKindTicks[k] = optionOn(h.exportScoreKinds[k]);
        // Score kinds 0 to 4 take their captions from test headings 0 to 4, but kind 5 takes test
        // heading 7, cut to 9 characters.
        scoreKindCaptions[k] = firstChars(h.testHeadings[k < 5 ? k : 7].trimmed(), 9);
    }
    for (int subject = 0; subject < kSubjects; ++subject) subjectLabels[subject] = h.subjectHeadings[subject].trimmed();
    // Tests are indexed flat: i = kTests + 2 is subject 1, test 2, captioned "3:" plus its name
    // and cut to 8 characters, while the tooltip keeps the full name.
    for (int i = 0; i < kSubjects * kTests; ++i) {
        const std::string name = s.settings.testNames[i / kTests].testName[i % kTests].trimmed();
        testTicks[i] = optionOn(h.exportTests[i]);
        testCaptions[i] = firstChars(std::to_string(i % kTests + 1) + ":" + name, 8);
        testTooltips[i] = name;
    }
}

std::string TestDataDialog::formCaption() const { return "Test data to " + directionWord(direction_); }

std::string TestDataDialog::scoreFrameCaption() const {
    return "Select which scores to " + directionWord(direction_) + " for each Test";
}

std::string TestDataDialog::testFrameCaption() const {
    return "Select which Tests to " + directionWord(direction_) + " for each Subject";
}

void TestDataDialog::confirm(AppState& s) const {
    // Only the headings in memory change here; they reach the file when the options dialog's quit
    // calls saveHeadings.
    for (int k = 0; k < 6; ++k) s.settings.headings.exportScoreKinds[k] = scoreKindTicks[k] ? 1 : 0;
    for (int i = 0; i < kSubjects * kTests; ++i) s.settings.headings.exportTests[i] = testTicks[i] ? 1 : 0;
}

ExchangeOptionsDialog::ExchangeOptionsDialog(AppState& s, ExchangeDirection direction, ExportScope scope)
    : s_(s), direction_(direction), scope_(scope) {
    for (int k = 0; k < 4; ++k) fieldTicks[k] = optionOn(s.settings.headings.exportFields[k]);
    headerTick = optionOn(s.settings.headings.exportHeader);
}

std::string ExchangeOptionsDialog::formCaption() const { return "Select data to " + directionWord(direction_); }

std::string ExchangeOptionsDialog::frameCaption() const {
    return "Click below to select data to " + directionWord(direction_);
}

std::string ExchangeOptionsDialog::testButtonCaption() const {
    return "Click here to select Test data to " + directionWord(direction_);
}

std::string ExchangeOptionsDialog::startCaption() const { return "Click here to start " + directionWord(direction_); }

TestDataDialog ExchangeOptionsDialog::testDataDialog() const { return TestDataDialog(s_, direction_); }

void ExchangeOptionsDialog::takeTicks() {
    // All four field ticks are written back on every call, for import as well as export.
    for (int k = 0; k < 4; ++k) s_.settings.headings.exportFields[k] = fieldTicks[k] ? 1 : 0;
    // The import has no header tick: the stored choice stays as it was.
    if (!isImport()) s_.settings.headings.exportHeader = headerTick ? 1 : 0;
}

void ExchangeOptionsDialog::start() {
    // The ticks are taken first so that the export or import uses the choices now shown, not the
    // stored ones.
    takeTicks();
    if (!isImport()) {
        exportPupils(s_, scope_);
        return;
    }
    // The save button appears once an import file has been read; a failed read leaves it as it
    // was.
    if (chooseAndReadImportFile(s_, table_)) saveButtonShown_ = true;
}

ImportStoreResult ExchangeOptionsDialog::saveImported() {
    // For an export it returns a default result and stores nothing; for an import it stores the
    // table read by the last start().
    if (!isImport()) return {};
    return storeImportedPupils(s_, table_);
}

void ExchangeOptionsDialog::quit() {
    takeTicks();
    // This also saves test-data choices that were earlier confirmed only in memory.
    saveHeadings(s_);
}

}  // namespace tallowby
