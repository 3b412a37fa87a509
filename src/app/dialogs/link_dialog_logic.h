#pragma once
// The logic of the comment linking dialog (LinkDialog): one item of the current
// subject shown across its six sections, one alternative per section, with
// linked sections following the first linked one when a comment is chosen.
// The sentences are shown, not typed into: "Edit sentence..." is the one way
// to alter one, after the same question as in the selection dialog. The Qt
// dialog mirrors this state and forwards its events.
#include <array>
#include <string>
#include <vector>

#include "app/app_state.h"

namespace tallowby {

struct LinkDialog {
    std::array<std::string, kSections> captions;   // section frames
    std::array<bool, kSections> isCurrentSection{}; // caption drawn in the button-text colour
    std::array<int, kSections> shownAlt{};
    std::array<std::string, kSections> texts;       // texts(0..5) as the bank holds them
    std::array<bool, kSections> highlighted{};      // brick(s) from the highlighted strip
    // Whether brick(s) takes a click: the shown comment has text, or it is
    // chosen (the click takes the choice away). A comment without text would
    // put a lone full stop into the report.
    std::array<bool, kSections> choosable{};
    std::array<int, kSections> brickCell{};         // strip cell of brick(s)
    std::array<bool, kSections> linked{};           // hand(0..5)
};

inline constexpr const char* kLinkHandTip = "Click to Link to other Comments";
inline constexpr const char* kLinkBrickTip = "Click to Select this Comment (+ Linked ones)";

void setupLinkDialog(AppState& s, LinkDialog& d, int alternative);
void showAlternative(const AppState& s, LinkDialog& d, int alternative, int section, bool withText);
void upClicked(AppState& s, LinkDialog& d, int section);
void downClicked(AppState& s, LinkDialog& d, int section);
void stepAlternative(AppState& s, LinkDialog& d, int step, int section);
void handClick(AppState& s, LinkDialog& d, int section, bool checked);
// chooseWithLinks(s): returns the sections whose grid cell changed, for the main
// grid to redraw. A choice that would give the report more chosen comments than
// it can store is refused with a message and changes nothing.
std::vector<int> chooseWithLinks(AppState& s, LinkDialog& d, int section);
// "Edit sentence..." of section s: the shown alternative gets the typed text
// through changeSharedSentence (asked first, its comment file written at
// once). True when the text was changed.
bool editShownSentence(AppState& s, LinkDialog& d, int section, const std::string& typed);

}  // namespace tallowby
