#pragma once
// A program folder with the small pupil file set of editing_set_files.h,
// opened as the program opens it, and a scripted stand-in for the editing
// dialogs: each show* runs the test's handler, or cancels when there is none.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/editing/editing_dialogs.h"
#include "app/startup/startup.h"
#include "app/window/main_lists.h"
#include "editing_set_files.h"
#include "store/file_io.h"
#include "store/records_codec.h"
#include "support/scripted_ui.h"

namespace tallowby::test {

struct ScriptedDialogs : EditingDialogs {
    std::function<bool(ClassForm&)> onClass;
    std::function<bool(PupilForm&)> onPupil;
    std::function<bool(ReportForm&, const std::function<std::string(int)>&)> onReport;
    std::function<bool(HeadingsForm&)> onHeadings;
    std::function<bool(ListOrderDialog&)> onListOrder;
    std::function<bool(LayoutForm&, const std::function<void()>&)> onLayout;
    std::function<bool(TestDisplayForm&)> onTestDisplay;
    int shown = 0;

    template <typename Handler, typename... Args>
    bool run(Handler& handler, Args&... args) {
        ++shown;
        return handler ? handler(args...) : false;
    }
    bool showClassForm(ClassForm& f) override { return run(onClass, f); }
    bool showPupilForm(PupilForm& f) override { return run(onPupil, f); }
    bool showReportForm(ReportForm& f, const std::function<std::string(int)>& transfer) override {
        return run(onReport, f, transfer);
    }
    // "OK" runs the check as the dialog does; a refused form stays open, and the script then quits.
    bool showHeadingsForm(HeadingsForm& f, const HeadingsCheck& check) override {
        return run(onHeadings, f) && !check(f);
    }
    bool showListOrderForm(ListOrderDialog& d) override { return run(onListOrder, d); }
    bool showLayoutForm(LayoutForm& f, const std::function<void()>& testDisplay) override {
        return run(onLayout, f, testDisplay);
    }
    bool showTestDisplayForm(TestDisplayForm& f) override { return run(onTestDisplay, f); }
};

class EditingFixture : public ::testing::Test {
protected:
    static constexpr int kPupils = SmallSet::kPupils;

    void SetUp() override {
        std::random_device rd;
        folder = std::filesystem::temp_directory_path() / ("tallowby-editing-" + std::to_string(rd()));
        SmallSet set;
        set.write(folder.string());
        s.attach(ui);
        resetForStartUp(s, folder.string());
        s.set.maxPupilIndex = SmallSet::kPupils - 1;
        s.set.maxClassIndex = SmallSet::kClasses - 1;
        s.settings.headings = set.headings;
        restart(s, true);
    }
    void TearDown() override {
        FaultInjection::reset();
        std::filesystem::remove_all(folder);
    }

    static PupilReports clearedRecord() { return SmallSet::clearedRecord(); }

    PupilEntry pupilOnDisk(int slot) {
        std::array<uint8_t, kPupilRecordLength> bytes{};
        fileio::readAt(s.set.pupilTablePath, slot * kPupilRecordLength, bytes);
        return decodePupil(bytes);
    }
    PupilReports recordOnDisk(int slot) {
        PupilReports r;
        fileio::readAt(s.set.reportStorePath, slot * kReportRecordLength, r.bytes);
        return r;
    }
    HeadingsRecord headingsOnDisk() {
        std::array<uint8_t, kHeadingsRecordLength> bytes{};
        fileio::readAt(s.files.headingsPath(), 0, bytes);
        return decodeHeadings(bytes);
    }
    std::vector<uint8_t> fileBytes(const std::string& path) { return fileio::readAll(path); }

    int selectedSlot() { return s.session.currentPupil; }
    // Selects the pupil of slot p in the pupil list, as a click on it does.
    void select(int slot) {
        const int line = pupilListIndex(s, slot);
        ASSERT_GE(line, 0) << "slot " << slot << " is not in the pupil list";
        pupilChosen(s, line);
    }

    std::filesystem::path folder;
    ScriptedUi ui;
    ScriptedDialogs dialogs;
    AppState s;
};

}  // namespace tallowby::test
