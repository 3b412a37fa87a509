#pragma once
// What undo keeps of the pupil on screen: the whole report store record and
// the pupil's entry, byte for byte as they stand in the files, with the
// report that was on screen. Restoring one writes both back, as saving as
// you go would, and puts the window's lists and grid in step.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "app/app_state.h"

namespace tallowby {

struct PupilSnapshot {
    std::string reportStorePath;  // which set the pupil belongs to
    int slot = -1;
    int report = -1;
    int recordLoads = 0;  // EditingSession::recordLoads when taken
    PupilReports record{};  // with the grid folded in
    std::array<uint8_t, kPupilRecordLength> entry{};

    bool sameContents(const PupilSnapshot& other) const {
        return record.bytes == other.record.bytes && entry == other.entry;
    }
};

// The pupil on screen, when its record is whole (loaded for that pupil, the
// report on screen spread over the grid) and may be changed; none otherwise.
std::optional<PupilSnapshot> snapshotOfPupilOnScreen(const AppState& s);

// What changed from `before` to `after`, in the words of the Undo and Redo
// commands: "Choice", "Test Score", "Note", "Report Details",
// "Pupil Details", or "Changes" for several of these at once.
std::string nameOfChange(const PupilSnapshot& before, const PupilSnapshot& after);

// Puts the snapshot's record and entry back for its pupil, who must be the
// pupil on screen, stores both (a write error is reported as any save's),
// shows the snapshot's report and refreshes the lists and the grid.
void restorePupilSnapshot(AppState& s, const PupilSnapshot& snapshot);

}  // namespace tallowby
