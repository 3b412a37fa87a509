#pragma once
// The rules of the report layout dialog and the test display dialog: what
// they show when opened and which values their "OK" stores in the headings
// record. The dialogs themselves only move these values to and from widgets.
#include <array>
#include <string>

#include "store/records.h"

namespace tallowby {

// The whole number at the start of a text, spaces trimmed ("75x" gives 75,
// "x75" gives 0, "7.9" gives 7).
long leadingWholeNumber(const std::string& text);

struct LayoutDialogValues {
    std::array<bool, 7> headerPrint{};
    std::array<bool, kSections> printSection{};
    std::array<bool, kSections> printSectionHeading{};
    std::array<bool, kSections> printSubjectHeadings{};
    bool newParagraphPerSection = false, newParagraphPerSubject = false;  // paragraphBox(1), (2)
    bool nameAtSectionStart = false, nameAtSubjectStart = false;          // paragraphBox(3), (4)
    std::string charsPerLine, linesPerPage;     // printerBox(0), printerBox(1)
};

LayoutDialogValues layoutDialogValues(const HeadingsRecord& h);  // runLayoutDialog's filling
// "Print Section 1: Weaknesses and": the heading cut so the caption is at most 32 characters.
std::string sectionBoxCaption(const HeadingsRecord& h, int section);
// sectionBox(i) clicked: clearing it clears that row's two heading boxes.
void sectionBoxClicked(LayoutDialogValues& v, int section, bool nowTicked);
// "OK": every box into its setting; the two numbers only when within 20..160 and 20..120.
void applyLayoutOk(HeadingsRecord& h, const LayoutDialogValues& v);

struct TestPlaceValues {
    bool display = false;
    int style = 0;                    // ts options, -1 when none selected
    std::array<bool, 6> valueBoxes{}; // kinds 0..4 and the range
    bool lowerCase = false;
};
struct TestDisplayValues {
    std::array<TestPlaceValues, 2> places;
    int position = 0;                 // positionOption, -1 when none selected
    std::string sectionHeading;
};

TestDisplayValues testDisplayValues(const HeadingsRecord& h);
std::string positionLabel(const HeadingsRecord& h, int section);      // "1:Strengths"
std::string valueBoxCaption(const HeadingsRecord& h, int box);        // first five characters of the heading
std::string valueBoxToolTip(const HeadingsRecord& h, int box);        // the whole heading
void applyTestDisplayOk(HeadingsRecord& h, const TestDisplayValues& v);

}  // namespace tallowby
