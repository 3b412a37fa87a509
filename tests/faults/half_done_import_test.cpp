// An import stopped between its writes: a slot shows a pupil only once that
// pupil's cleared report record is in place, so no imported pupil ever holds
// the reports of a pupil who had the slot before, and a retry lists it once.
#include <gtest/gtest.h>

#include "app/exchange/import_store.h"
#include "app/fatal_error.h"
#include "app/startup/startup.h"
#include "cli/set_fixture.h"
#include "store/file_io.h"
#include "store/records_codec.h"
#include "support/scripted_ui.h"
#include "support/write_faults.h"

namespace tallowby {
namespace {

struct HalfDoneImport : ::testing::Test {
    test::SetFixture set;
    test::ScriptedUi ui;
    std::unique_ptr<AppState> state = std::make_unique<AppState>();
    AppState& s = *state;
    const std::string line = "\"Amy\",\"Lee\"\r\n";

    void SetUp() override {
        test::fillStandardSet(set);
        // Slot 0 is free, but its record still holds what an earlier pupil had.
        set.choose(0, 0, 1, 1, 1, 4);
        set.records[0].setNotes(0, "Notes on an earlier pupil");
        set.write();
        startUp(s, ui, set.root);
    }
    void TearDown() override { FaultInjection::reset(); }

    ImportTable table() const {
        return readImportFile(s.settings.headings, std::span(reinterpret_cast<const uint8_t*>(line.data()), line.size()));
    }
    // Stored pupils named Amy, each with whether its record is still the earlier pupil's.
    std::vector<bool> storedAmys() const {
        const std::string pupils = test::SetFixture::readFile(set.root + "/SENDATA/senpname");
        const std::string reports = test::SetFixture::readFile(set.root + "/SENDATA/senchild");
        std::vector<bool> amys;
        for (int slot = 0; slot < test::SetFixture::kPupils; ++slot) {
            const PupilEntry pupil = decodePupil(std::span<const uint8_t, kPupilRecordLength>(
                reinterpret_cast<const uint8_t*>(pupils.data()) + slot * kPupilRecordLength, kPupilRecordLength));
            if (pupil.inUse == 0 || pupil.christianName.trimmed() != "Amy") continue;
            amys.push_back(reports.substr(slot * kReportRecordLength, kReportRecordLength).find("earlier pupil") !=
                           std::string::npos);
        }
        return amys;
    }
};

TEST_F(HalfDoneImport, NeverLeavesAPupilWithAnotherPupilsReports) {
    // The import saves the pupil on screen, then writes one record and one pupil entry.
    const int writes = test::writesMadeBy([&] { storeImportTable(s, table()); });
    ASSERT_GT(writes, 0);
    for (int n = 1; n <= writes; ++n) {
        SetUp();
        const bool failed =
            test::failingWrite(n, [&] { EXPECT_THROW(storeImportTable(s, table()), FatalError) << "write " << n; });
        EXPECT_TRUE(failed) << "write " << n << " of " << writes << " never came";
        for (bool earlier : storedAmys())
            EXPECT_FALSE(earlier) << "write " << n << ": Amy holds another pupil's reports";
        // The teacher tries again: Amy is listed once.
        startUp(s, ui, set.root);
        storeImportTable(s, table());
        EXPECT_EQ(storedAmys(), std::vector<bool>{false}) << "write " << n;
    }
}

}  // namespace
}  // namespace tallowby
