// The safety net around the pupil file sets. Folders are compared as resolved
// paths, so "SENDATA" reached two ways is still one set with one lock.
#include "app/safety/set_safety.h"

#include <climits>
#include <cstdlib>

#include "app/shared_routines.h"
#include "app/ui_port.h"
#include "store/safety/set_backups.h"
#include "store/safety/set_replacement.h"

namespace tallowby {

namespace {

// realpath follows links and relative steps. When it fails, for example on a folder that does not
// exist, the path is compared exactly as it was written.
std::string resolved(const std::string& folder) {
    char path[PATH_MAX];
    return ::realpath(folder.c_str(), path) ? std::string(path) : folder;
}

std::string readOnlyWords(const std::string& setFolder) {
    return "The pupil files in " + setFolder +
           " are open to read only in this window, so they cannot be changed. Nothing has been changed.";
}

// The question before breaking a lock whose holder cannot be seen from here.
std::string lockBreakWords(LockStanding standing) {
    // This is reached only for Old or Future standings, so any standing other than Future gets the
    // old-lock words.
    if (standing == LockStanding::Future) {
        return " The lock is dated later than this computer's clock, so one of the two clocks is wrong and its age "
               "cannot be told. Break it only if Tallowby is not open on that computer. Do you want to break the "
               "lock and open them?";
    }
    return " The lock is more than a day old, so the program that placed it may have stopped without letting go. "
           "Do you want to break the lock and open them?";
}

std::string cannotLockWords(const std::string& setFolder, const IoError& error) {
    return "The pupil files in " + setFolder + " cannot be changed from here (" + error.description + ").";
}

}  // namespace

// tm_mon counts from 0 and tm_year from 1900. Day and month are not padded, so 5 March 2024
// 09:07:03 shows as "5/3/2024 09:07:03".
std::string shownDateTime(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    char text[64];
    std::snprintf(text, sizeof text, "%d/%d/%04d %02d:%02d:%02d", local.tm_mday, local.tm_mon + 1,
                  local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

std::string lockHolderWords(const std::string& setFolder, const LockOwner& holder) {
    // An empty computer name means the lock names no holder, so the lock file and its date are
    // named instead.
    if (holder.computer.empty()) {
        return "The pupil files in " + setFolder + " are locked by the file " + lockPath(setFolder) +
               ", made " + shownDateTime(holder.since) + ", which does not say who holds them.";
    }
    return "The pupil files in " + setFolder + " are open in Tallowby on the computer " + holder.computer +
           " by the user " + holder.user + " since " + shownDateTime(holder.since) + ".";
}

std::string backupFailedWords(const std::string& setFolder, const IoError& error) {
    return "Tallowby could not save a backup of the pupil files in " + setFolder + " (" + error.description + ").";
}

// Without a clock the wall clock is used. me_ is stamped once here, and its `since` is renewed
// before each attempt to take a lock.
SetSafety::SetSafety(AppState& s, Mode mode, Clock clock)
    : s_(s), mode_(mode), clock_(clock ? std::move(clock) : Clock([] { return std::time(nullptr); })) {
    me_ = thisProcess(now());
    s_.setGuard = this;
}

SetSafety::~SetSafety() {
    // The pointer is cleared only while it still points here, so a guard installed later stays in
    // place.
    if (s_.setGuard == this) s_.setGuard = nullptr;
}

bool SetSafety::holds(const std::string& setFolder) const {
    const std::string folder = resolved(setFolder);
    for (const auto& lock : locks_)
        if (lock->folder() == folder) return true;
    return false;
}

void SetSafety::release(const std::string& setFolder) {
    const std::string folder = resolved(setFolder);
    // Erasing a lock's unique_ptr from locks_ is how this class lets go of it.
    std::erase_if(locks_, [&](const auto& lock) { return lock->folder() == folder; });
}

void SetSafety::releaseAllBut(const std::string& setFolder) {
    const std::string folder = resolved(setFolder);
    // This keeps only the lock of the set being opened, so the window lets go of the sets it
    // opened before.
    std::erase_if(locks_, [&](const auto& lock) { return lock->folder() != folder; });
}

// Made on a background task, as the window goes on: nothing changes the set
// meanwhile, as every action of the user and every call here waits for it
// first (finishOpening).
void SetSafety::startOpeningBackup(const SetFiles& files) {
    // A folder already backed up during this run is not backed up again when it is opened.
    if (backedUp_.count(resolved(files.folder))) return;
    openingBackup_ = OpeningBackup{
        files.folder, std::async(std::launch::async, [files, when = now(), done = openingBackupDone_] {
            try {
                makeBackup(files, when, true);
            } catch (...) {
                if (done) done();
                throw;
            }
            if (done) done();
        })};
}

bool SetSafety::setOpened() {
    // The previous set's backup is settled before the read-only state is reset for the new set.
    finishOpening();  // the backup still due of the set open until now
    readOnly_ = false;
    readOnlyReason_.clear();
    const SetFiles files = openSetFiles(s_);
    openFolder_ = resolved(files.folder);
    // Batch mode takes neither a lock nor an opening backup here; its locks come from holdForRun
    // or beforeChange.
    if (mode_ == Mode::Batch) return true;
    releaseAllBut(files.folder);
    // A set whose lock is already held keeps that lock and goes straight on to the backup.
    if (!holds(files.folder)) {
        const Opening opening = openForWindow(files.folder);
        if (opening == Opening::Closed) {
            openFolder_.clear();
            return false;
        }
        readOnly_ = opening == Opening::ReadOnly;
        // A set open to read only will not change, so no backup is started for it.
        if (readOnly_) return true;
        readOnlyReason_.clear();
    }
    // Before anything in the set changes, a copy of it as it was when opened.
    startOpeningBackup(files);
    return true;
}

bool SetSafety::finishOpening() {
    if (!openingBackup_) return false;
    // The pending backup is moved out and cleared before get(), so a second call returns false at
    // once, even when get() throws.
    OpeningBackup opening = std::move(*openingBackup_);
    openingBackup_.reset();
    try {
        opening.made.get();
        backedUp_.insert(resolved(opening.folder));
        return false;
    } catch (const IoError& error) {
        // Only an IoError is caught here. When one arrives, the lock is let go, the set becomes
        // read only with the reason the user is shown, and true is returned.
        release(opening.folder);
        readOnly_ = true;
        readOnlyReason_ = backupFailedWords(opening.folder, error);
        s_.ui->showMessage(readOnlyReason_ +
                               " The pupil files have been opened to read only; nothing in them has been changed.",
                           kProgramTitle, MessageIcon::Error);
        return true;
    }
}

void SetSafety::setClosed() {
    finishOpening();
    readOnly_ = false;
    readOnlyReason_.clear();
    openFolder_.clear();
    // Batch mode keeps its locks across closes, so a lock held for the run lasts the whole run.
    if (mode_ == Mode::Window) locks_.clear();
}

SetSafety::Opening SetSafety::openForWindow(const std::string& folder) {
    // A lock can change hands while the user reads a question: each round
    // looks again, and three rounds end in the question to read only.
    me_.since = now();  // the lock says since when the set is open
    for (int round = 0; round < 3; ++round) {
        SetLock::Attempt attempt;
        try {
            attempt = SetLock::take(resolved(folder), me_);
        } catch (const IoError& error) {
            readOnlyReason_ = cannotLockWords(folder, error);
            s_.ui->showMessage(readOnlyReason_ + " They have been opened to read only.", kProgramTitle,
                               MessageIcon::Information);
            return Opening::ReadOnly;
        }
        if (!attempt.lock) {
            const LockOwner holder = *attempt.holder;
            // An abandoned lock is taken without asking. Old and Future locks are taken only when
            // the user answers Yes to confirmWarning. Any other standing leads to the read-only
            // question.
            const LockStanding standing = judgeLock(holder, me_, now());
            const bool takeOver = standing == LockStanding::Abandoned ||
                                  ((standing == LockStanding::Old || standing == LockStanding::Future) &&
                                   confirmWarning(s_, lockHolderWords(folder, holder) + lockBreakWords(standing)));
            if (takeOver) {
                attempt = SetLock::takeOver(resolved(folder), holder, me_);
                // The takeover failed, so the lock changed hands meanwhile; the next round looks
                // again.
                if (!attempt.lock) continue;
            } else {
                readOnlyReason_ = lockHolderWords(folder, holder);
                return confirm(s_, readOnlyReason_ + " Do you want to open them to read only?") ? Opening::ReadOnly
                                                                                               : Opening::Closed;
            }
        }
        locks_.push_back(std::move(attempt.lock));
        return Opening::Writable;
    }
    // After three rounds the lock is read once more so its current holder can be named.
    const auto holder = readLock(resolved(folder));
    readOnlyReason_ = holder ? lockHolderWords(folder, *holder) : "The pupil files in " + folder + " are in use.";
    return confirm(s_, readOnlyReason_ + " Do you want to open them to read only?") ? Opening::ReadOnly
                                                                                   : Opening::Closed;
}

void SetSafety::takeForChange(const std::string& folder) {
    me_.since = now();
    SetLock::Attempt attempt;
    try {
        attempt = SetLock::take(resolved(folder), me_);
        // Without a user to ask, only an abandoned lock is broken here.
        if (!attempt.lock && judgeLock(*attempt.holder, me_, now()) == LockStanding::Abandoned)
            attempt = SetLock::takeOver(resolved(folder), *attempt.holder, me_);
    } catch (const IoError& error) {
        throw ChangeRefused(cannotLockWords(folder, error) + " Nothing has been changed.");
    }
    if (!attempt.lock) {
        const std::string words =
            attempt.holder ? lockHolderWords(folder, *attempt.holder) : "The pupil files in " + folder + " are in use.";
        throw ChangeRefused(words + " Nothing has been changed.");
    }
    locks_.push_back(std::move(attempt.lock));
}

void SetSafety::holdForRun(const std::string& setFolder) {
    if (!holds(setFolder)) takeForChange(setFolder);
}

void SetSafety::beforeChange(SetChange change, const SetFiles& target) {
    finishOpening();
    // Read-only refuses only changes to the open set; a change aimed at another folder goes on.
    if (readOnly_ && resolved(target.folder) == openFolder_) throw ChangeRefused(readOnlyWords(target.folder));
    if (!holds(target.folder)) takeForChange(target.folder);
    try {
        // A restore lets go of no backup: not the one restored, nor any newer.
        makeBackup(target, now(), true, change != SetChange::Restore);
    } catch (const IoError& error) {
        throw ChangeRefused(backupFailedWords(target.folder, error) + " Nothing has been changed.");
    }
    // Recording the folder means its opening backup is not repeated later in this run.
    backedUp_.insert(resolved(target.folder));
}

// Settling changes the set's files, so it is done only under the set's lock:
// ours, or one taken for the moment. A set another program holds is left to it.
void SetSafety::settle(const SetFiles& files) {
    finishOpening();
    const std::vector<std::string> setFiles{files.reportStore, files.pupilTable, files.classTable};
    // When nothing is left to settle, the function returns before any lock is taken.
    if (!replacementUnfinished(files.folder) && leftTemporaries(files.folder, setFiles).empty()) return;
    // A lock taken just for this call is let go when forTheMoment goes out of scope at the end of
    // the function.
    std::unique_ptr<SetLock> forTheMoment;
    if (!holds(files.folder)) {
        try {
            me_.since = now();
            SetLock::Attempt attempt = SetLock::take(resolved(files.folder), me_);
            if (!attempt.lock && attempt.holder && judgeLock(*attempt.holder, me_, now()) == LockStanding::Abandoned)
                attempt = SetLock::takeOver(resolved(files.folder), *attempt.holder, me_);
            if (!attempt.lock) return;
            forTheMoment = std::move(attempt.lock);
        } catch (const IoError&) {
            return;  // a folder that takes no lock cannot be changed either
        }
    }
    // The interrupted replacement is finished or rolled back first, and the leftover temporary
    // files are removed after that.
    settleReplacement(files.folder, setFiles);
    removeLeftTemporaries(files.folder, setFiles);
}

}  // namespace tallowby
