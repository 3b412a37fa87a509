#pragma once
// A small set opened as the program opens it: class 1 holds Tom (boy, slot 1)
// and Jane (girl, slot 3), listed "Brown Tom", "Smith Jane"; class 2 holds
// Ann (slot 5). Comments and tests are chosen in report 2 by each test.
#include <memory>

#include "app/startup/startup.h"
#include "cli/set_fixture.h"
#include "support/scripted_ui.h"

namespace tallowby::test {

struct AidsFixture {
    SetFixture set;
    std::unique_ptr<AppState> state = std::make_unique<AppState>();
    AppState& s = *state;
    ScriptedUi ui;

    AidsFixture() {
        set.addPupil(1, "Tom", "Brown", "B", 0);
        set.addPupil(3, "Jane", "Smith", "G", 0);
        set.addPupil(5, "Ann", "Able", "G", 1);
        for (PupilReports& record : set.records)
            for (int r = 0; r < kReports; ++r) record.setNotes(r, "");  // as the program writes them: spaces
    }
    void open() {
        set.write();
        startUp(s, ui, set.root);
    }
};

}  // namespace tallowby::test
