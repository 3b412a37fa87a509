#pragma once
// The report layout dialog ("Set up" in the menu "Report") and the test
// display dialog it opens: what they show and what their "OK" saves. The
// rules for each value are in layout_settings.h; this adds the captions and
// the round trip to the headings file.
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "app/app_state.h"
#include "report/layout_settings.h"
#include "report/page_style.h"
#include "report/report_blocks.h"

namespace tallowby {

class EditingDialogs;

inline constexpr const char* kTestDisplayCaption = "Select Test Display Options";

// The page style's boxes as typed: the address one text of several lines,
// the font size as text.
struct PageStyleValues {
    bool typeset = false;
    std::string schoolName;
    std::string address;
    std::string logoFile;
    std::string fontSize;
};

// What a page of the preview shows: the report in either style.
struct PreviewReport {
    TypesetReport report;
    std::vector<std::string> firstPageLines;  // the typewriter style's first page
    int charsPerLine = 0, linesPerPage = 0;
};

struct LayoutForm {
    LayoutDialogValues values;
    std::array<std::string, kSections> sectionCaptions;
    PageStyleValues pageStyle;
    // The current pupil's report (or a sample when none is open) composed
    // with the boxes as they stand, for the live preview.
    std::function<PreviewReport(const LayoutDialogValues&)> preview;
};

PageStyleValues pageStyleValues(const PageStyle& style);
// The page style the boxes make, or the problem in words naming the field
// ("The font size must be a whole number from 8 to 16.").
struct PageStyleFromValues {
    PageStyle style;
    std::optional<std::string> problem;
};
PageStyleFromValues pageStyleFrom(const PageStyleValues& values);

struct TestDisplayForm {
    TestDisplayValues values;
    std::array<std::string, kSections> positionLabels;  // positionLabel(0..5); option 7 has none
    std::array<std::string, 6> valueCaptions;          // the six value boxes of each place
    std::array<std::string, 6> valueToolTips;
};

LayoutForm layoutFormFrom(const HeadingsRecord& h);
TestDisplayForm testDisplayFormFrom(const HeadingsRecord& h);

// layoutSetupClicked / runLayoutDialog: on "OK" the settings are stored and the headings
// file written, and the page style file when the page style changed (a page
// style the boxes cannot make is said, naming the field, and not stored). Closing it otherwise changes nothing of its own, but what the
// test display dialog confirmed meanwhile stays stored.
void runLayoutDialog(AppState& s, EditingDialogs& dialogs);
// testDisplayButtonClicked: the test display dialog; its "OK" stores and saves at once.
void testDisplayButtonClicked(AppState& s, EditingDialogs& dialogs);

}  // namespace tallowby
