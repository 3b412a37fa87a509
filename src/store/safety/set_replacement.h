#pragma once
// A set's three files replaced as one (Setup, restoring a backup). Each new
// file is written and flushed beside its old one; then a small journal,
// "tallowby.replacing" in the set's folder, names them and is flushed before
// the first rename. Each old file is moved aside and the new one put in its
// place; only when all are in place are the old ones and the journal removed.
// A run killed or failing in between leaves the journal, and whoever next
// holds the set settles it: while any new file still waits beside the set,
// every old file goes back (the set is wholly old); when none waits, all are
// in place and only the old copies are removed (the set is wholly new).
//
// The record files themselves stay as they always were: the journal lies
// beside them, and older copies of the program that never look at it still
// read a whole set once it is settled.
#include <span>
#include <string>
#include <vector>

#include "store/file_io.h"

namespace tallowby {

inline constexpr const char* kReplacementJournalName = "tallowby.replacing";
std::string replacementJournal(const std::string& setFolder);
bool replacementUnfinished(const std::string& setFolder);

// Replaces files (all in setFolder) as one. Throws IoError naming the file
// that failed, after putting every old file back; should even that fail, the
// journal is left for the next settle.
void replaceFilesAsOne(const std::string& setFolder, std::span<const fileio::FileBytes> files);

enum class Settled {
    Nothing,     // no replacement was unfinished
    RolledBack,  // the set is wholly as it was before the replacement
    Finished,    // the set is wholly as the replacement made it
};
// Finishes or rolls back an unfinished replacement of the files named in
// setFiles (full paths in setFolder). Only the program that holds the set's
// lock may call it. Throws IoError when the journal cannot be read or names
// files other than these (kDamagedRecord), or when a step fails.
Settled settleReplacement(const std::string& setFolder, const std::vector<std::string>& setFiles);

// Removes what a killed run leaves beside the set: temporary files of the
// set's files ("senchild.tmp..."), of the journal, and of backups
// ("backups/....tar.zst.tmp..."). Only while no replacement is unfinished, and
// only by the program that holds the set's lock. Returns how many went.
int removeLeftTemporaries(const std::string& setFolder, const std::vector<std::string>& setFiles);
// Their paths, without removing them.
std::vector<std::string> leftTemporaries(const std::string& setFolder, const std::vector<std::string>& setFiles);

}  // namespace tallowby
