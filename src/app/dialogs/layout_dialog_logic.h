#pragma once
// The report layout dialog ("Set up" in the menu "Report") and the test
// display dialog it opens: what they show and what their "OK" saves. The
// rules for each value are in layout_settings.h; this adds the captions and
// the round trip to the headings file.
#include <array>
#include <string>

#include "app/app_state.h"
#include "report/layout_settings.h"

namespace tallowby {

class EditingDialogs;

inline constexpr const char* kTestDisplayCaption = "Select Test Display Options";

struct LayoutForm {
    LayoutDialogValues values;
    std::array<std::string, kSections> sectionCaptions;
};

struct TestDisplayForm {
    TestDisplayValues values;
    std::array<std::string, kSections> positionLabels;  // positionLabel(0..5); option 7 has none
    std::array<std::string, 6> valueCaptions;          // the six value boxes of each place
    std::array<std::string, 6> valueToolTips;
};

LayoutForm layoutFormFrom(const HeadingsRecord& h);
TestDisplayForm testDisplayFormFrom(const HeadingsRecord& h);

// layoutSetupClicked / runLayoutDialog: on "OK" the settings are stored and the headings
// file written. Closing it otherwise changes nothing of its own, but what the
// test display dialog confirmed meanwhile stays stored.
void runLayoutDialog(AppState& s, EditingDialogs& dialogs);
// testDisplayButtonClicked: the test display dialog; its "OK" stores and saves at once.
void testDisplayButtonClicked(AppState& s, EditingDialogs& dialogs);

}  // namespace tallowby
