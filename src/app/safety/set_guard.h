#pragma once
// The seam through which the store asks before it changes a pupil file set.
// The program installs a guard (app/safety/set_safety.h) that holds the set's lock,
// keeps it to read only when another program holds it, and backs the set up
// before it is changed; without one (tests of the store alone) nothing is asked.
#include <stdexcept>
#include <string>

#include "app/app_state.h"
#include "store/safety/set_backups.h"

namespace tallowby {

// A change that did not start, with the words that say why. Thrown before
// anything is written; the window shows the words and carries on, the batch
// tool prints them and exits 1.
struct ChangeRefused : std::runtime_error {
    explicit ChangeRefused(const std::string& words) : std::runtime_error(words) {}
};

enum class SetChange { Setup, Import, Cut, Paste, Restore };

class SetGuard {
public:
    virtual ~SetGuard() = default;
    // True while the open set may be read but not changed.
    virtual bool readOnly() const = 0;
    // A set has become the open set and is about to be shown; false when the
    // user chose not to open it at all.
    virtual bool setOpened() = 0;
    // No set is shown any more.
    virtual void setClosed() = 0;
    // Before a bulk change of the set in `target`: throws ChangeRefused when
    // the change must not go ahead (another program holds the set, it is open
    // to read only, its backup could not be saved).
    virtual void beforeChange(SetChange change, const SetFiles& target) = 0;
    // Before the set in `files` is measured and read: finishes or rolls back
    // a replacement of its files that a killed run left, and removes the
    // temporary files such a run left, when no other program holds the set.
    // Throws IoError when that cannot be done.
    virtual void settle(const SetFiles& files) = 0;
};

// The files of the open set, with the shared files saved alongside.
SetFiles openSetFiles(const AppState& s);
// The set's SENDATA folder: the folder that holds its report store.
std::string setFolderOf(const std::string& reportStorePath);

// settle() through the program's guard, or a guard of the moment when none is installed.
void settleOpenSet(AppState& s);

inline bool setIsReadOnly(const AppState& s) { return s.setGuard && s.setGuard->readOnly(); }
inline void beforeSetChange(AppState& s, SetChange change, const SetFiles& target) {
    if (s.setGuard) s.setGuard->beforeChange(change, target);
}
inline void beforeSetChange(AppState& s, SetChange change) { beforeSetChange(s, change, openSetFiles(s)); }

}  // namespace tallowby
