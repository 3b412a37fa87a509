/*
 * A class run is written as one file per pupil-report entry. pupilFilesIn gives each valid entry a
 * path in the folder, numbering names the run has already used and, when asked, names of files
 * already there. writeFilePerPupil checks those paths against the program's own files and asks
 * once about replacing existing ones. It then saves the current pupil, borrows the report buffer
 * and calls the supplied writer for each file with a one-entry copy of the request. An encoding
 * that cannot write a text may be switched to UTF-8 for that file and all later ones.
 * writePupilTextFile is one such writer.
 */
#include "app/printing/class_run.h"

#include <set>

#include "app/printing/output_choice.h"
#include "app/report_buffer_loan.h"
#include "app/safety/set_guard.h"
#include "app/shared_routines.h"
#include "app/ui_port.h"
#include "store/file_io.h"
#include "store/own_files.h"

namespace tallowby {

namespace {

bool runsEntry(const AppState& s, const PupilReportPair& e) {
    // These are the same bounds the export uses, so an entry outside the set or the report range
    // gets no file.
    return e.report >= 0 && e.report < kReports && e.pupil >= 0 && e.pupil <= s.set.maxPupilIndex && e.pupil < kPupilSlots;
}

bool fileThere(const std::string& path) {
    try {
        return fileio::exists(path);
    } catch (const IoError&) {
        // A check that fails counts as a file being there, so the name is treated as taken.
        return true;  // what cannot be looked at is not written over
    }
}

std::string existingFilesQuestion(int files, const std::string& folder) {
    return (files == 1 ? std::string("1 of these files is") : std::to_string(files) + " of these files are") +
           " already in " + folder +
           ". Replace them with the new reports? (No keeps them and gives the new files a number, such as \" (2)\".)";
}

}  // namespace

std::vector<PupilFile> pupilFilesIn(const AppState& s, const std::vector<PupilReportPair>& entries,
                                    const std::string& folder, const std::string& extension, bool replaceExisting) {
    std::vector<PupilFile> files;
    std::set<std::string> given;
    for (const PupilReportPair& e : entries) {
        if (!runsEntry(s, e)) continue;
        const std::string stem = folder + "/" + proposedReportName(s, e.pupil, e.report);
        std::string path = stem + extension;
        // Numbering starts at 2 and stops at the first free name. Two entries with the same
        // proposed name and no files present give "X.txt" and "X (2).txt"; with replaceExisting
        // false and "X.txt" already present, the first gets "X (2).txt".
        for (int n = 2; given.contains(path) || (!replaceExisting && fileThere(path)); ++n)
            path = stem + " (" + std::to_string(n) + ")" + extension;
        given.insert(path);
        files.push_back({e, path});
    }
    return files;
}

FilePerPupilRun writeFilePerPupil(AppState& s, const PrintRequest& request, const std::string& folder,
                                  const std::string& extension, const WritePupilFile& write) {
    FilePerPupilRun run;
    // In the first pass only names repeated within the run are numbered; taken then counts how
    // many of those paths already exist.
    std::vector<PupilFile> files = pupilFilesIn(s, request.entries, folder, extension, true);
    int taken = 0;
    for (const PupilFile& file : files) {
        // One path that is a program file stops the run before anything is asked, saved or
        // written.
        if (isProgramFile(s.files.folder, setFolderOf(s.set.reportStorePath), file.path)) {
            s.ui->showMessage(programFileMessage(file.path), kProgramTitle, MessageIcon::Stop);
            return run;
        }
        taken += fileThere(file.path) ? 1 : 0;
    }
    if (taken > 0 && !s.ui->askYesNo(existingFilesQuestion(taken, folder), MessageIcon::None))
        files = pupilFilesIn(s, request.entries, folder, extension, false);

    // The save happens before the loan begins, so the reports written from the store include the
    // current pupil's edits.
    if (s.session.currentPupil >= 0) savePupilReports(s, s.session.currentPupil, true);
    ReportBufferLoan loan(s);
    OutputEncoding encoding = request.encoding;
    const int total = static_cast<int>(files.size());
    run.outcome = RunOutcome::Written;
    // The loop goes on only while each file is Written; any other outcome from the writer ends the
    // run with that outcome.
    for (int i = 0; i < total && run.outcome == RunOutcome::Written; ++i) {
        // Progress is called before each file with (i, total); false stops the run, keeping the
        // files already written.
        if (request.progress && !request.progress(i, total)) {
            run.outcome = RunOutcome::Stopped;
            break;
        }
        PrintRequest single = request;
        single.entries = {files[i].entry};
        single.fromStore = true;
        single.file = files[i].path;
        // The single request carries no progress, so the writer reports nothing itself.
        single.progress = nullptr;
        single.encoding = encoding;
        try {
            run.outcome = write(s, single, files[i].path);
        } catch (const UnwritableTextError& error) {
            if (!s.ui->askYesNo(utf8InsteadQuestion(error.problem()), MessageIcon::Stop)) {
                run.outcome = RunOutcome::NotWritable;
                break;
            }
            // The switch holds for this file and every later one, because encoding is carried into
            // each new single request.
            encoding = single.encoding = OutputEncoding::Utf8;
            run.outcome = write(s, single, files[i].path);
        }
        if (run.outcome == RunOutcome::Written) run.written.push_back(files[i].path);
    }
    // A last (total, total) call lets the progress report the end; false there still turns the
    // outcome to Stopped.
    if (run.outcome == RunOutcome::Written && request.progress && !request.progress(total, total))
        run.outcome = RunOutcome::Stopped;
    // The buffer is given back on every path past the loan, stopped or not.
    loan.giveBackByLoading();
    return run;
}

RunOutcome writePupilTextFile(AppState& s, const PrintRequest& single, const std::string& path) {
    // A false from composeRunToFile counts as Stopped.
    return composeRunToFile(s, path, single) ? RunOutcome::Written : RunOutcome::Stopped;
}

std::string filesWrittenMessage(int files, const std::string& folder) {
    return std::to_string(files) + (files == 1 ? " report" : " reports") + " written, one file for each, to " + folder;
}

}  // namespace tallowby
