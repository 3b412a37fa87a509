#pragma once
// One file per pupil: a run of several reports written as a file for each
// report, in a folder the teacher chose, each file named after its pupil and
// report ("Jess Morgan - Autumn.pdf").
#include <functional>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/printing/print_run.h"

namespace tallowby {

struct PupilFile {
    PupilReportPair entry;
    std::string path;
};

// The files for entries in folder, each proposedReportName + extension
// (".txt"). A name the run has already given, and unless replaceExisting the
// name of a file already there, gets " (2)", " (3)", ... before the extension.
// Entries the run would skip (report not 0..7, slot outside the set) get none.
std::vector<PupilFile> pupilFilesIn(const AppState& s, const std::vector<PupilReportPair>& entries,
                                    const std::string& folder, const std::string& extension, bool replaceExisting);

// Writes the one report of single (fromStore, one entry) into the file at path.
using WritePupilFile = std::function<RunOutcome(AppState& s, const PrintRequest& single, const std::string& path)>;

struct FilePerPupilRun {
    RunOutcome outcome = RunOutcome::Cancelled;
    std::vector<std::string> written;  // every file written, in run order
};

// request's entries, each into a file of its own in folder, written by write.
// When some of the names are taken by files already there, the teacher is
// asked once whether to replace them; No (the default) numbers the new files
// instead. A name that is one of the program's own files stops the run before
// anything is written, with a message. A name the request's encoding cannot
// write is asked about once: Yes writes that file and the rest in UTF-8, No
// stops there (the files already written stay, each whole). request.progress
// counts the files; stopping keeps the ones written. The current pupil is
// saved first and given back afterwards.
FilePerPupilRun writeFilePerPupil(AppState& s, const PrintRequest& request, const std::string& folder,
                                  const std::string& extension, const WritePupilFile& write);

// The writer of the text and CSV kinds: the run's own file writer.
RunOutcome writePupilTextFile(AppState& s, const PrintRequest& single, const std::string& path);

// "3 reports written, one file for each, to /home/t/Reports"
std::string filesWrittenMessage(int files, const std::string& folder);

}  // namespace tallowby
