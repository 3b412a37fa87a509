#pragma once
// A program folder in a temporary directory with a pupil selected and a few
// headings and comment texts in memory: enough for the grid and the dialogs.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "app/app_state.h"
#include "support/scripted_ui.h"

namespace tallowby::test {

class DialogFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        folder = std::filesystem::temp_directory_path() / ("tallowby-dialog-" + std::to_string(rd()));
        std::filesystem::create_directories(folder / "SENDATA");
        std::filesystem::create_directories(folder / "SENTEXT");
        s.attach(ui);
        s.files.folder = folder.string();
        s.session.currentPupil = 0;
        s.session.previousPupil = 0;
        s.session.currentReport = 0;
        s.session.currentSubject = 2;
        for (int k = 0; k < kSubjects; ++k) s.settings.headings.subjectHeadings[k].set("Subject" + std::to_string(k + 1));
        for (int k = 0; k < kSections; ++k) s.settings.headings.sectionHeadings[k].set("  Section " + std::to_string(k + 1));
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    uint8_t& cell(int section, int item) { return s.session.selectionGrid[gridIndex(s.session.currentSubject, section, item)]; }
    void atCell(int section, int item) {
        s.session.currentSection = section;
        s.session.currentItem = item;
    }
    // Fills cells of other subjects until the report holds `count` choices.
    void chooseElsewhere(int count) {
        for (int i = 0; i < count; ++i) s.session.selectionGrid[gridIndex(i % 2 == 0 ? 0 : 14, (i / 2) % 6, (i / 12) % 30)] = 1;
    }

    std::filesystem::path folder;
    ScriptedUi ui;
    AppState s;
};

}  // namespace tallowby::test
