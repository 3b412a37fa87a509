#pragma once
// The logic of the comment selection dialog (SelectionDialog): what it shows for the
// clicked cell, what each of its controls does, and what it stores when it is
// finished. The Qt dialog only mirrors this state and forwards its events.
// The cell is the one in currentSubject, currentSection and currentItem.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/app_state.h"

namespace tallowby {

struct LinkDialog;

// TestPanel: scores and range of a test cell (section 0, items 25..29).
struct TestPanel {
    bool visible = false;
    std::string caption;
    std::array<std::string, 6> scores;  // scores(0..5) as typed
    std::array<std::string, 6> shownScores;  // what the boxes held when the dialog opened
    std::array<std::string, 7> labels;
    std::vector<std::string> ranges;    // nine entries
    int rangeIndex = 0;
};

struct SelectionDialog {
    std::string caption;
    int chosen = 0;                    // the cell's grid value when opened (brick drawn highlighted)
    std::array<std::string, kAlternatives> texts;  // texts(0..9) as the bank holds them
    TestPanel test;
    bool shown = false;                // false once finishSelection has hidden it
    int refusedScore = -1;             // the score box whose value was refused last, -1 for none
};

inline constexpr const char* kNoCommentTip = "Click to select no Comment";
inline constexpr const char* kChooseCommentTip = "Click to select this Comment";
inline constexpr const char* kLinkButtonTip = "Click to Display all Section Comments";
inline constexpr const char* kTestNameTip = "Click to Enter the Name of the Test";

bool isTestCell(int section, int item);
// The picture shown for a grid value: values outside 0..10 (only from a damaged
// record) show as no choice.
int shownAlternative(int value);
int stripCell(int alternative, int section);  // cell number in a picture strip

// Steps 1..6 of opening for the current cell; false (nothing opened) without a pupil.
bool openSelectionDialog(AppState& s, SelectionDialog& d);

// Whether alternative k (1..10) has a text: a row without one cannot be chosen.
bool alternativeHasText(const AppState& s, int k);
// chooseAlternative(k), k = 0..10. A choice that would give the report more chosen
// comments than it can store, a row without text and a refused score are
// refused with a message; false then, and the dialog stays open.
bool chooseAlternative(AppState& s, SelectionDialog& d, int k);
// nameOrOkClicked(1), OK: false when a score was refused and the dialog stays open.
bool confirmSelection(AppState& s, SelectionDialog& d);
// Stores the test values and hides the dialog; false, storing nothing, when a
// typed score does not fit its box (see scoreProblem).
bool finishSelection(AppState& s, SelectionDialog& d);

// The values each score box can take: what its byte can hold (0..254) and the
// kind allows (a percentile up to 100, months up to 11).
int largestScore(int box);
// The name of score box k in messages: its test heading ("Percentile"), the
// age's boxes with "years" and "months".
std::string scoreBoxName(const AppState& s, int box);
// "" when the typed text may be stored in score box k (digits only, within
// largestScore, or nothing), else the message that says why not.
std::string scoreProblem(const AppState& s, int box, const std::string& typed);

uint8_t storedScore(const std::string& box);  // stored form of a score box
std::string scoreText(uint8_t stored);      // text of a score box
std::string testPanelCaption(const AppState& s);
void fillTestPanel(const AppState& s, TestPanel& panel);

// nameOrOkClicked(0): the name put into the test name dialog, and its confirmation.
// The name is shared by every pupil's report, so a new name is asked about
// first; No (the default) keeps the old one. True when the name was changed.
std::string testNameForEditing(const AppState& s);
bool renameTest(AppState& s, SelectionDialog& d, const std::string& typed);

// "Edit sentence..." in either comment dialog: the alternative of `section`
// at the current subject and item gets the typed text, trimmed, once the
// teacher has said yes to the question that it changes the report of every
// pupil who has it chosen (No, the default, keeps the old text). The item's
// comment file is written at once. True when the text was changed.
bool changeSharedSentence(AppState& s, int section, int alternative, const std::string& typed);

// "Edit sentence..." of the selection dialog: alternative k (0..9) of the
// cell, through changeSharedSentence.
bool editSentence(AppState& s, SelectionDialog& d, int k, const std::string& typed);

// linkClicked(k): set up the linking dialog on alternative k, store the test
// values and hide this dialog; false, when a score was refused, with the
// dialog still open.
bool openLinking(AppState& s, SelectionDialog& d, int k, LinkDialog& link);

}  // namespace tallowby
