#pragma once
// The single program-wide state. Integers are 16-bit in the files; in memory
// plain int is used. Start values are set by resetForStartUp (startup.cpp).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "comments/comment_bank.h"
#include "report/output_kind.h"
#include "store/records.h"

namespace tallowby {

class UiPort;

using SelectionGrid = std::array<uint8_t, kSubjects * kSections * kItems>;
inline constexpr int gridIndex(int subject, int section, int item) { return item + 30 * section + 180 * subject; }

struct PupilReportPair {
    int pupil = 0;
    int report = 0;
};

// The entries of the main window's three choosers, kept by main_lists.cpp.
struct MainLists {
    std::vector<std::string> classEntries;
    std::vector<std::string> pupilEntries;  // sorted without regard to case
    std::vector<std::string> reportEntries;
    int classSelected = -1;
    int pupilSelected = -1;
    int reportSelected = -1;
};

struct AppState {
    UiPort* ui = nullptr;         // never null once start-up has run
    std::string programFolder;    // the folder that holds the executable

    // Current selection
    int currentClass = 0;
    int currentPupil = -1;
    int previousPupil = -1;
    int currentReport = 0;
    int maxReportIndex = 7;
    int currentSubject = 0;
    int currentSection = 0;
    int currentItem = 0;

    // Open data folder
    std::string reportStorePath, pupilTablePath, classTablePath;
    std::string testNamesPath, headingsPath, clipboardReportPath, clipboardPupilPath;
    int maxPupilIndex = 99;
    int maxClassIndex = 60;
    bool dataFilesValid = false;
    bool dataLoaded = false;
    std::string chosenFolder;
    std::string readingFile;
    std::string savingFile;

    // Tables in memory
    std::array<ClassEntry, kClassSlots> classTable{};
    std::array<PupilEntry, kPupilSlots> pupilTable{};
    std::array<TestNames, kSubjects> testNames{};
    HeadingsRecord headings{};
    PupilReports reportBuffer{};
    SelectionGrid selectionGrid{};
    bool reportBufferSaved = false;
    CommentBank commentBank;

    // Shared working values
    bool dialogResult = false;
    OutputKind outputKind = OutputKind::TextFile;  // the window's "Print to" choice
    int selectMode = 0;  // 0 print, 1 copy, 2 cut, 3 export
    std::array<int, kPupilSlots> copyList{};
    int copyCount = -1;
    std::array<PupilReportPair, kPupilSlots> pupilReportList{};
    int pupilReportCount = -1;
    std::string outputFileName;
    std::string listLine;
    std::array<std::string, 4> displayFieldNames{"SEN Stage", "Christian Name", "Surname", "Gender"};
    std::array<std::array<std::string, 2>, 6> pronouns{{{"he", "she"},
                                                         {"He", "She"},
                                                         {"his", "her"},
                                                         {"him", "her"},
                                                         {"himself", "herself"},
                                                         {"His", "Her"}}};
    std::string importDelimiter = "\",";
    bool bankChanged = false;
    bool trackBankEdits = false;

    // Select Pupils dialog (report/select_pupils.h)
    std::string modeWord;       // "Print", "Copy", "Cut" or "Export"
    int pendingPupil = -1;      // pupil taken from the list, waiting for its report
    std::string pendingLine;
    bool reportListArmed = false;  // false while the program fills the report list

    MainLists lists;
};

// Pronoun forms (rows of AppState::pronouns).
enum PronounForm { kSubject = 0, kSubjectCapital, kPossessive, kObject, kReflexive, kPossessiveCapital };

}  // namespace tallowby
