// Start-up, restart and exit. Every path is built from the program folder, so
// start-up has no need to change the current directory.
#include "app/startup/comment_bank_files.h"
#include "app/startup/startup.h"

#include "app/clipboard/clipboard_count.h"
#include "app/data_files.h"
#include "app/report_buffer.h"
#include "app/safety/set_guard.h"
#include "app/startup/pupil_sets.h"
#include "app/ui_port.h"
#include "app/window/main_lists.h"
#include "comments/comment_files.h"

namespace tallowby {

void resetForStartUp(AppState& s, const std::string& programFolder) {
    // Settings and output folders found before start-up (data_location.h) stay.
    const ProgramFiles found = s.files;
    s.files = ProgramFiles{programFolder, {}, {}};
    if (found.folder == programFolder) {
        s.files.settings = found.settings;
        s.files.outputs = found.outputs;
    }
    s.clipboardPupils = 0;
    s.outputKind = OutputKind::TextFile;
    s.bankChanged = false;
    s.trackBankEdits = false;
    s.session.reportBufferSaved = false;
    s.set.maxPupilIndex = 99;
    s.set.maxClassIndex = 60;
    s.session.maxReportIndex = kReports - 1;
    s.session.currentPupil = -1;
    s.session.previousPupil = -1;
    s.session.currentReport = 0;
    useMainSetFiles(s);
}

void startUp(AppState& s, UiPort& ui, const std::string& programFolder) { startUp(s, ui, ui, programFolder); }

void startUp(AppState& s, UserDialogs& dialogs, ViewUpdates& view, const std::string& programFolder,
             std::future<CommentBankRead> bankReading) {
    s.attach(dialogs, view);
    resetForStartUp(s, programFolder);
    view.setPasteEnabled(false);
    loadTestNames(s);
    loadHeadings(s);
    loadAllCommentFiles(s, std::move(bankReading));
    showSubjectHeadings(s);
    restoreClipboard(s);
    checkSetFiles(s, "Main Data", false);
    s.dataLoaded = s.dataFilesValid;
    restart(s, s.dataLoaded);
}

void restart(AppState& s, bool show) {
    // The set's lock, or the user's choice to read it only or leave it closed.
    if (show && s.setGuard) show = s.setGuard->setOpened();
    if (!show && s.setGuard) s.setGuard->setClosed();
    enableDataControls(s, show);
    if (!show) {
        s.dataLoaded = false;  // the window no longer shows any set
        return;
    }
    s.dataLoaded = true;
    try {
        loadPupilTable(s);
        loadClassTable(s);
    } catch (const FatalError& failed) {
        throw SetOpenFailed(failed.what());
    }
    drawSubjectGrid(s, true);
    fillClassList(s, 0);
    fillPupilList(s, 0);
    if (s.clipboardPupils > 0) s.view->setPasteEnabled(true);  // the clipboard outlives runs and sets
}

void shutDown(AppState& s) { savePupilReports(s, s.session.currentPupil, true); }

}  // namespace tallowby
