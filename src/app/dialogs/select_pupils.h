#pragma once
// The Select Pupils dialog (SelectPupilsDialog) as data. It picks pupils of the current
// class for printing and export (each with one of its reports) or for copy and
// cut. The Qt dialog only shows this model and forwards clicks to it; what the
// lists hold and what OK stores is decided here.
#include <functional>
#include <string>
#include <vector>

#include "app/app_state.h"

namespace tallowby {

// What the pupils are picked for: print and export pick one report of each.
enum class SelectMode { Print, Copy, Cut, Export };

// The lists of SelectPupilsDialog, by their control index.
enum SelectPupilsList { kPrintList = 0, kPupilList = 1, kReportList = 2 };
// Its two buttons, by their control index (button(3), button(4)).
inline constexpr int kAddButton = 3;
inline constexpr int kRemoveButton = 4;

inline constexpr const char* kSelectAllCaption = "Select All";
inline constexpr const char* kWholeClassCaption = "Whole Class";
inline constexpr const char* kFilePerPupilCaption = "One file per pupil";

struct SelectPupilsForm {
    SelectMode mode = SelectMode::Print;
    std::string caption;           // "Select Pupils to " + modeWord
    std::string reportLabel;       // reportLabel, above the report list
    std::string addCaption;
    std::string removeCaption;
    std::string printListCaption;
    bool fullHeight = true;        // copy and cut shorten the dialog: no report list

    std::vector<std::string> pupilList;   // combo(1): sorted without regard to case
    std::vector<std::string> printList;   // combo(0): in the order added
    std::vector<std::string> reportList;  // combo(2): the eight report lines
    int pupilSelected = -1;  // the current line (where the keyboard is)
    int printSelected = -1;
    int reportSelected = -1;
    // Lines picked together (Shift or Ctrl with a click or the arrow keys,
    // "Select All"); when empty the current line alone is meant.
    std::vector<int> pupilMarked;
    std::vector<int> printMarked;

    bool reportFrameVisible = false;
    bool pupilListEnabled = true;

    std::string modeWord;          // "Print", "Copy", "Cut" or "Export"
    int pendingPupil = -1;         // pupil taken from the list, waiting for its report
    std::string pendingLine;
    // Every pupil taken together, waiting for the one report they all get;
    // pendingPupil and pendingLine are the first of them.
    std::vector<int> pendingPupils;
    std::vector<std::string> pendingLines;
    bool reportListArmed = false;  // false while the program fills the report list
    bool confirmed = false;        // OK was clicked (selectPupilsOkClicked)
    // After OK in copy and cut: the slots of the print list, in its order.
    // Print and export put their pupils and reports into s.pupilReportList.
    std::vector<int> chosenPupils;
    // Print mode only: a run to a file kind writes each report to a file of
    // its own in a chosen folder instead of all into one file.
    bool offersFilePerPupil = false;
    bool oneFilePerPupil = false;

    std::vector<std::string>& list(int index);
    int& selected(int index);
};

// Runs the dialog modally: shows the form, lets the user click, returns when
// the dialog is hidden (OK or its close box).
using ShowSelectPupils = std::function<void(SelectPupilsForm&)>;

// Prepares the form for the mode and shows it; true when OK was clicked.
bool selectPupils(AppState& s, SelectMode mode, SelectPupilsForm& form, const ShowSelectPupils& show);
void prepareSelectPupils(AppState& s, SelectMode mode, SelectPupilsForm& form);  // selectPupils without showing

void fillSelectablePupils(AppState& s, SelectPupilsForm& form);  // the pupils of the current class
std::string selectablePupilLine(AppState& s, int slot);          // the pupil line of a slot
int slotOfListLine(SelectPupilsForm& form, int line, int list);  // slot of a line; -1 when there is none
int reportOfPrintLine(SelectPupilsForm& form, int line);             // report number (1..8) of a print list line
void offerReports(AppState& s, SelectPupilsForm& form);
void selectPupilsButtonClicked(AppState& s, SelectPupilsForm& form, int index);
void selectPupilsListClicked(AppState& s, SelectPupilsForm& form, int index);
void selectPupilsOkClicked(AppState& s, SelectPupilsForm& form);  // the caller hides the dialog
// "Select All": every line of the pupil list picked (not while a report is awaited).
void selectAllPupils(SelectPupilsForm& form);
// "Whole Class": every pupil still in the pupil list added at once; print and
// export then show the report list for all of them.
void addWholeClass(AppState& s, SelectPupilsForm& form);

// "REPORT:" + sign-padded report number + two spaces + the pupil line.
std::string printListLine(int report, const std::string& pupilLine);
inline constexpr std::size_t kReportPrefixLength = 11;

// The Report menu's "One" and "Selection" ask for this before the print run.
// "Selection": true when the user confirmed a non-empty print list.
bool chooseReportsToPrint(AppState& s, SelectPupilsForm& form, const ShowSelectPupils& show);
// The Export menu's "Selection": true when the user clicked OK (an empty list
// then exports nothing).
bool chooseReportsToExport(AppState& s, SelectPupilsForm& form, const ShowSelectPupils& show);

}  // namespace tallowby
