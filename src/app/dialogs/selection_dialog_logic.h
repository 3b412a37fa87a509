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
    std::array<std::string, 6> scores;  // scores(0..5), at most 3 characters each
    std::array<std::string, 7> labels;
    std::vector<std::string> ranges;    // nine entries
    int rangeIndex = 0;
};

struct SelectionDialog {
    std::string caption;
    int chosen = 0;                    // the cell's grid value when opened (brick drawn highlighted)
    std::array<std::string, kAlternatives> texts;  // texts(0..9) as the user sees them
    std::array<bool, kAlternatives> altEdited{};
    TestPanel test;
    bool shown = false;                // false once finishSelection has hidden it
};

inline constexpr const char* kNoCommentTip = "Click to select no Comment";
inline constexpr const char* kChooseCommentTip = "Click to select this Comment";
inline constexpr const char* kAlterCommentTip = "Click inside to alter Comment";
inline constexpr const char* kLinkButtonTip = "Click to Display all Section Comments";
inline constexpr const char* kTestNameTip = "Click to Enter the Name of the Test";

bool isTestCell(int section, int item);
// The picture shown for a grid value: values outside 0..10 (only from a damaged
// record) show as no choice.
int shownAlternative(int value);
int stripCell(int alternative, int section);  // cell number in a picture strip

// Steps 1..6 of opening for the current cell; false (nothing opened) without a pupil.
bool openSelectionDialog(AppState& s, SelectionDialog& d);

// commentTextChanged(k): the view reports each alteration of a text box.
void commentTextChanged(AppState& s, SelectionDialog& d, int k, const std::string& text);
// chooseAlternative(k), k = 0..10. A choice that would give the report more chosen
// comments than it can store is refused with a message; false then, and the
// dialog stays open.
bool chooseAlternative(AppState& s, SelectionDialog& d, int k);
// nameOrOkClicked(1), OK.
void confirmSelection(AppState& s, SelectionDialog& d);
void finishSelection(AppState& s, SelectionDialog& d, bool saveTexts);

uint8_t storedScore(const std::string& box);  // stored form of a score box
std::string scoreText(uint8_t stored);      // text of a score box
std::string testPanelCaption(const AppState& s);
void fillTestPanel(const AppState& s, TestPanel& panel);

// nameOrOkClicked(0): the name put into the test name dialog, and its confirmation.
std::string testNameForEditing(const AppState& s);
void renameTest(AppState& s, SelectionDialog& d, const std::string& typed);

// linkClicked(k) steps 1..5: store the altered texts, set up the linking
// dialog on alternative k and hide this dialog.
void openLinking(AppState& s, SelectionDialog& d, int k, LinkDialog& link);

}  // namespace tallowby
