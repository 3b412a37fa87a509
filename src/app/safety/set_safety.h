#pragma once
// The safety net around the pupil file sets, installed as the store's
// SetGuard: one writer per set through the lock file in its SENDATA folder,
// read only when another program holds the set, and a backup before the set
// is first changed and before every setup, import, cut, paste and restore.
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/safety/set_guard.h"
#include "store/file_io.h"
#include "store/safety/set_lock.h"

namespace tallowby {

// "16/10/2024 09:30:12", local time.
std::string shownDateTime(std::time_t time);

// What the user is told about a lock someone else holds; the window and the
// batch tool use the same words.
std::string lockHolderWords(const std::string& setFolder, const LockOwner& holder);
std::string backupFailedWords(const std::string& setFolder, const IoError& error);

class SetSafety : public SetGuard {
public:
    enum class Mode {
        Window,  // asks the user; backs a set up when it is first opened; keeps its lock while it is open
        Batch,   // asks nothing: a set another program holds is refused
    };
    using Clock = std::function<std::time_t()>;

    // Installs itself as s.setGuard; the owner is identified as this process.
    SetSafety(AppState& s, Mode mode, Clock clock = {});
    ~SetSafety() override;  // lets go of every lock it holds
    SetSafety(const SetSafety&) = delete;
    SetSafety& operator=(const SetSafety&) = delete;

    bool readOnly() const override { return readOnly_; }
    bool setOpened() override;
    void setClosed() override;
    void beforeChange(SetChange change, const SetFiles& target) override;

    // The window backs a set up as it was opened once the window shows it:
    // from setOpened() the backup is due until finishOpening() makes it. The
    // window calls finishOpening() as soon as it has painted and before each
    // action of the user; every other call here makes a due backup first.
    // True when the backup failed and the set is now open to read only.
    bool finishOpening();
    bool openingBackupDue() const { return openingBackup_.has_value(); }

    // The batch tool's writing commands: the lock of setFolder for the whole
    // run. Throws ChangeRefused with the lock's words when another holds it.
    void holdForRun(const std::string& setFolder);
    bool holds(const std::string& setFolder) const;

private:
    enum class Opening { Writable, ReadOnly, Closed };
    Opening openForWindow(const std::string& folder);
    void takeForChange(const std::string& folder);
    void release(const std::string& folder);
    void releaseAllBut(const std::string& folder);
    void backUpOnce(const SetFiles& files);
    std::time_t now() const { return clock_(); }

    AppState& s_;
    Mode mode_;
    Clock clock_;
    LockOwner me_;
    std::vector<std::unique_ptr<SetLock>> locks_;
    std::set<std::string> backedUp_;  // folders backed up since the program started
    std::optional<SetFiles> openingBackup_;  // the open set, until its backup is made
    std::string openFolder_;
    bool readOnly_ = false;
};

}  // namespace tallowby
