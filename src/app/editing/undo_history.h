#pragma once
// Undo and redo of the changes to the pupil on screen. After each action of
// the teacher, once save as you go has stored it, the history compares the
// pupil's record and entry with what it saw last: a difference is one step
// that can be undone. Opening another pupil, report or set, or the pupil's
// record read anew from the file with other contents, starts afresh.
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/editing/undo_snapshot.h"

namespace tallowby {

class UndoHistory {
public:
    // The most steps kept; the oldest go first. Each is one 12 KB record.
    static constexpr std::size_t kMostSteps = 1000;

    // After each action of the teacher, once what it changed is stored.
    void noteAction(const AppState& s);
    void clear();  // forgets every step

    bool canUndo(const AppState& s) const;
    bool canRedo(const AppState& s) const;
    std::string undoName() const;  // "Choice", ...; "" when there is nothing to undo
    std::string redoName() const;

    // Each puts the pupil back as it was before (after) the step and stores it;
    // false, changing nothing, when there is nothing to do.
    bool undo(AppState& s);
    bool redo(AppState& s);

private:
    struct Step {
        PupilSnapshot state;
        std::string name;
    };
    bool stillOnScreen(const AppState& s) const;
    bool step(AppState& s, std::vector<Step>& from, std::vector<Step>& to);

    bool seen_ = false;
    PupilSnapshot last_;  // the pupil as the last action left it
    std::vector<Step> undo_, redo_;
};

}  // namespace tallowby
