#pragma once
// The safety net around the pupil file sets, installed as the store's
// SetGuard: one writer per set through the lock file in its SENDATA folder,
// read only when another program holds the set, and a backup before the set
// is first changed and before every setup, import, cut, paste and restore.
#include <ctime>
#include <functional>
#include <future>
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
    // Why the open set is read only, in the words the user was told: who
    // holds its lock, why it could not be locked, or why its backup failed.
    const std::string& readOnlyReason() const { return readOnlyReason_; }
    bool setOpened() override;
    void setClosed() override;
    void beforeChange(SetChange change, const SetFiles& target) override;
    void settle(const SetFiles& files) override;

    // The window backs a set up as it was opened without waiting for it:
    // setOpened() starts the backup on a background task. finishOpening()
    // waits for that task and says so when the backup failed; the window
    // calls it when the task is done (whenOpeningBackupDone) and before each
    // action of the user, and every other call here calls it first, so that
    // the backup holds the set as it was before anything the user does. True
    // when the backup failed and the set is now open to read only.
    bool finishOpening();
    bool openingBackupDue() const { return openingBackup_.has_value(); }
    // `done` is called on the background task as it ends, whatever its end:
    // the window's cue to call finishOpening().
    void whenOpeningBackupDone(std::function<void()> done) { openingBackupDone_ = std::move(done); }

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
    void startOpeningBackup(const SetFiles& files);
    std::time_t now() const { return clock_(); }

    AppState& s_;
    Mode mode_;
    Clock clock_;
    LockOwner me_;
    std::vector<std::unique_ptr<SetLock>> locks_;
    std::set<std::string> backedUp_;  // folders backed up since the program started
    struct OpeningBackup {
        std::string folder;
        std::future<void> made;  // holds the backup's IoError when it failed
    };
    std::optional<OpeningBackup> openingBackup_;  // the open set's, until finishOpening()
    std::function<void()> openingBackupDone_;
    std::string openFolder_;
    bool readOnly_ = false;
    std::string readOnlyReason_;
};

}  // namespace tallowby
