// The steps of undo and redo for the pupil on screen.
#include "app/editing/undo_history.h"

namespace tallowby {

void UndoHistory::noteAction(const AppState& s) {
    const std::optional<PupilSnapshot> now = snapshotOfPupilOnScreen(s);
    if (!now) {
        clear();  // no pupil, a borrowed record, or a set open to read only
        return;
    }
    const bool samePupil = seen_ && now->slot == last_.slot && now->reportStorePath == last_.reportStorePath;
    // A record read again from the file with other contents was changed by
    // something other than an edit of this pupil (an import, a new set, a
    // restored backup): its old states are no longer the teacher's to go back to.
    const bool readAnew = now->recordLoads != last_.recordLoads && !now->sameContents(last_);
    if (!samePupil || readAnew) {
        clear();
        seen_ = true;
    } else if (now->sameContents(last_)) {
        if (now->report != last_.report) {  // another report was opened
            undo_.clear();
            redo_.clear();
        }
    } else {
        undo_.push_back({last_, nameOfChange(last_, *now)});
        if (undo_.size() > kMostSteps) undo_.erase(undo_.begin());
        redo_.clear();
    }
    last_ = *now;
}

void UndoHistory::clear() {
    seen_ = false;
    undo_.clear();
    redo_.clear();
}

// The pupil on screen is still as the last action left it: nothing has
// changed the record since, and the same report is on screen.
bool UndoHistory::stillOnScreen(const AppState& s) const {
    if (!seen_) return false;
    const std::optional<PupilSnapshot> now = snapshotOfPupilOnScreen(s);
    return now && now->slot == last_.slot && now->report == last_.report &&
           now->reportStorePath == last_.reportStorePath && now->sameContents(last_);
}

bool UndoHistory::canUndo(const AppState& s) const { return !undo_.empty() && stillOnScreen(s); }
bool UndoHistory::canRedo(const AppState& s) const { return !redo_.empty() && stillOnScreen(s); }
std::string UndoHistory::undoName() const { return undo_.empty() ? std::string() : undo_.back().name; }
std::string UndoHistory::redoName() const { return redo_.empty() ? std::string() : redo_.back().name; }

bool UndoHistory::undo(AppState& s) { return step(s, undo_, redo_); }
bool UndoHistory::redo(AppState& s) { return step(s, redo_, undo_); }

bool UndoHistory::step(AppState& s, std::vector<Step>& from, std::vector<Step>& to) {
    if (from.empty() || !stillOnScreen(s)) return false;
    Step target = std::move(from.back());
    from.pop_back();
    to.push_back({last_, target.name});
    restorePupilSnapshot(s, target.state);
    const std::optional<PupilSnapshot> now = snapshotOfPupilOnScreen(s);
    last_ = now ? *now : target.state;
    return true;
}

}  // namespace tallowby
