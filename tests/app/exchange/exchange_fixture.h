#pragma once
// A started program on a small pupil file set for export, import and
// clipboard tests: class 1 holds Ann Smith (slot 0) and Zoë Brown (slot 3),
// class 2 holds Cy Jones (slot 2); Ann's report 2 carries test values.
#include <gtest/gtest.h>

#include <memory>

#include "app/data_files.h"
#include "app/startup/startup.h"
#include "app/window/main_lists.h"
#include "store/dates.h"
#include "store/file_io.h"
#include "store/program_folder.h"
#include "support/scripted_ui.h"

namespace tallowby::test {

struct ExchangeProgram : ::testing::Test {
    ProgramFolder folder;
    ScriptedUi ui;
    std::unique_ptr<AppState> state = std::make_unique<AppState>();
    AppState& s = *state;

    ExchangeProgram() {
        s.attach(ui);
        resetForStartUp(s, folder.root);
        folder.writeSharedFiles();
        s.settings.headings = ProgramFolder::defaultHeadings();
        const char* ranges[] = {"Below average", "Average", "Above average"};
        for (int d = 0; d < 3; ++d) s.settings.headings.testRanges[d].set(ranges[d]);
    }
    ~ExchangeProgram() override { FaultInjection::reset(); }

    static PupilEntry ann() {
        PupilEntry p = ProgramFolder::pupil("Ann", "Smith", 0);
        p.gender.set("G");
        p.dateOfBirth = dateValue(1992, 3, 5);
        p.senStage = 2;
        p.reportDates[1] = dateValue(2024, 6, 30);
        p.reportStages[1] = 3;
        return p;
    }
    static PupilEntry zoe() {
        PupilEntry p = ProgramFolder::pupil("Zo\xEB", "Brown", 0);
        p.gender.set("");
        return p;
    }
    // Ann's report 2: subject 2, test 1 raw score 10, age 7 years 3 months,
    // range "Average"; one chosen comment and notes.
    static PupilReports annRecord() {
        PupilReports r;
        r.setNotes(0, "");
        for (int report = 0; report < kReports; ++report) r.setNotes(report, "");
        r.setNotes(1, "Reads well");
        r.setSelectionCount(1, 1);
        r.setSelection(1, 0, 2 * 16 + 4, 5 * 8 + 1);
        r.setTestScore(1, 1, 0, 0, 11);
        r.setTestScore(1, 1, 0, 4, 8);
        r.setTestScore(1, 1, 0, 5, 4);
        r.setTestScore(1, 1, 0, 6, 2);
        return r;
    }

    // Lays down the set with the three pupils and shows class 1.
    void openSet(int slots = 20) {
        folder.writeSet(slots, 10, {{0, ann()}, {2, ProgramFolder::pupil("Cy", "Jones", 1)}, {3, zoe()}});
        writeRecord(0, annRecord());
        s.set.maxPupilIndex = slots - 1;
        s.set.maxClassIndex = 9;
        loadPupilTable(s);
        loadClassTable(s);
        s.session.currentClass = 0;
        fillPupilList(s, 0);
    }

    void writeRecord(int slot, const PupilReports& r) {
        fileio::writeAt(s.set.reportStorePath, static_cast<uint64_t>(slot) * kReportRecordLength, r.bytes);
    }
    PupilReports readRecord(const std::string& store, int slot) {
        PupilReports r;
        fileio::readAt(store, static_cast<uint64_t>(slot) * kReportRecordLength, r.bytes);
        return r;
    }
    static std::string text(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }
    std::string fileText(const std::string& path) { return text(ProgramFolder::read(path)); }
};

}  // namespace tallowby::test
