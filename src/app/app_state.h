#pragma once
// The program-wide state. Integers are 16-bit in the files; in memory plain
// int is used. Start values are set by resetForStartUp (startup.cpp).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/editing_session.h"
#include "comments/comment_bank.h"
#include "store/program_files.h"
#include "store/pupil_file_set.h"
#include "report/names.h"
#include "report/output_kind.h"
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
    CommentBank commentBank;
    EditingSession session;

    bool dataFilesValid = false;
    bool dataLoaded = false;
    std::string chosenFolder;

    // Shared working values
    OutputKind outputKind = OutputKind::TextFile;  // the window's "Print to" choice
    int selectMode = 0;  // 0 print, 1 copy, 2 cut, 3 export
    std::array<int, kPupilSlots> copyList{};
    int copyCount = -1;
    std::array<PupilReportPair, kPupilSlots> pupilReportList{};
    int pupilReportCount = -1;
    std::string outputFileName;
    std::string listLine;
    std::array<std::string, 4> displayFieldNames{"SEN Stage", "Christian Name", "Surname", "Gender"};
    PronounTable pronouns{{{"he", "she"},
                                                         {"He", "She"},
                                                         {"his", "her"},
                                                         {"him", "her"},
                                                         {"himself", "herself"},
                                                         {"His", "Her"}}};
    std::string importDelimiter = "\",";
    bool bankChanged = false;
    bool trackBankEdits = false;
};

}  // namespace tallowby
