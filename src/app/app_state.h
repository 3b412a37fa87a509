#pragma once
// The single program-wide state. Integers are 16-bit in the files; in memory
// plain int is used. Start values are set by resetForStartUp (startup.cpp).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "comments/comment_bank.h"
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
    int outputKind = 0;  // 0 "ASCII File", 1 "CSV File", 2 "CSV File + Header", 3 "Default Printer"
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
    int genderIndex = 0;
    std::string pupilName;
    std::string importDelimiter = "\",";
    bool bankChanged = false;
    bool trackBankEdits = false;

    // Composer (reportLines holds every composed line; nothing is dropped)
    std::vector<std::string> reportLines;
    int commentsSinceName = 0;
    int testPlace = 0;

    // CSV writer and fixed-width output
    bool csvMode = false;
    int csvFieldCount = 0;
    std::string* csvOut = nullptr;  // bytes of the open CSV file, appended by the writer
    int pageLineCount = 0;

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
