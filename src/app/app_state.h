#pragma once
// The program-wide state. Integers are 16-bit in the files; in memory plain
// int is used. Start values are set by resetForStartUp (startup.cpp).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/editing_session.h"
#include "app/printing/output_encoding.h"
#include "comments/comment_bank.h"
#include "report/output_kind.h"
#include "report/page_style.h"
#include "store/program_files.h"
#include "store/pupil_file_set.h"
#include "store/records.h"
#include "store/shared_settings.h"

namespace tallowby {

class UiPort;
class UserDialogs;
class ViewUpdates;
class SetGuard;

// The program-wide state, a thin aggregate of its parts: the program's fixed
// files, the open pupil file set, the shared settings and comment bank, and
// the editing session. The shared working values below are those that pass
// between the menus and their dialogs.
struct AppState {
    UserDialogs* ui = nullptr;    // never null once start-up has run
    ViewUpdates* view = nullptr;  // likewise

    void attach(UserDialogs& dialogs, ViewUpdates& updates) {
        ui = &dialogs;
        view = &updates;
    }
    void attach(UiPort& port);  // both parts from one object (ui_port.h)
    SetGuard* setGuard = nullptr;  // asked before the open set is changed (app/safety/set_guard.h); may be null

    ProgramFiles files;
    PupilFileSet set;
    SharedSettings settings;
    PageStyle pageStyle;  // of printed and PDF reports, with the school's details
    CommentBank commentBank;
    EditingSession session;

    bool dataFilesValid = false;
    bool dataLoaded = false;

    // Shared working values
    OutputKind outputKind = OutputKind::TextFile;  // the window's "Print to" choice
    OutputEncoding outputEncoding = OutputEncoding::Utf8;  // of report and export files
    // The pupils and reports picked in Select Pupils for the next print or
    // export of a selection, in the order picked.
    std::vector<PupilReportPair> pupilReportList;
    int clipboardPupils = 0;     // how many pupils the clipboard files hold; 0 when empty
    std::string outputFileName;  // the file the last print, export or import used
    bool bankChanged = false;     // a text of the current item was altered; its comment file is written at the end
    bool trackBankEdits = false;  // off while a comment dialog fills its boxes, so only typing marks a change
};

}  // namespace tallowby
