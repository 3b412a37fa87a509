/*
 * Converts the report settings between the headings record's 0/1 flags and numbers and the values
 * the layout and test display dialogs edit. Reading gives bools and text, and marks stored styles
 * or positions outside their ranges as -1. Writing back after OK stores every flag but only
 * numbers, styles and positions inside their ranges, so an out-of-range entry keeps the stored
 * value. Captions and tool tips are cut from the section and test headings.
 */
#include "report/layout_settings.h"

#include <cctype>

#include "store/unicode_text.h"

namespace tallowby {

namespace {

int16_t flag(bool on) { return on ? 1 : 0; }

// Box 5 of the value boxes stands for the range, whose heading is test heading 8.
int headingOfBox(int box) { return box < 5 ? box : 7; }

}  // namespace

// Trims, takes one optional sign, then reads digits up to the first other character: "72 cols"
// gives 72, and "abc" or "-" give 0. Once the value passes 100000 it returns ±100000 instead of
// reading on, so "1234567" gives 100000 without overflow.
long leadingWholeNumber(const std::string& text) {
    const std::string t = trimSpaces(text);
    std::size_t i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) negative = t[i++] == '-';
    long value = 0;
    for (; i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])); ++i) {
        if (value > 100000) return negative ? -100000 : 100000;  // far outside every range
        value = value * 10 + (t[i] - '0');
    }
    return negative ? -value : value;
}

LayoutDialogValues layoutDialogValues(const HeadingsRecord& h) {
    LayoutDialogValues v;
    for (int k = 0; k < 7; ++k) v.headerPrint[k] = h.headerPrint[k] != 0;
    for (int i = 0; i < kSections; ++i) {
        v.printSection[i] = h.printSection[i] != 0;
        v.printSectionHeading[i] = h.printSectionHeading[i] != 0;
        v.printSubjectHeadings[i] = h.printSubjectHeadings[i] != 0;
    }
    v.newParagraphPerSection = h.newParagraphPerSection != 0;
    v.newParagraphPerSubject = h.newParagraphPerSubject != 0;
    v.nameAtSectionStart = h.nameAtSectionStart != 0;
    v.nameAtSubjectStart = h.nameAtSubjectStart != 0;
    v.charsPerLine = std::to_string(h.charsPerLine);
    v.linesPerPage = std::to_string(h.linesPerPage);
    return v;
}

std::string sectionBoxCaption(const HeadingsRecord& h, int section) {
    std::string caption = "Print Section " + std::to_string(section + 1) + ": " + h.sectionHeadings[section].padded();
    // The caption holds at most 32 characters, and the trailing spaces of the padded heading are
    // dropped.
    caption = std::string(firstCharacters(caption, 32));
    while (!caption.empty() && caption.back() == ' ') caption.pop_back();
    return caption;
}

void sectionBoxClicked(LayoutDialogValues& v, int section, bool nowTicked) {
    v.printSection[section] = nowTicked;
    // Unticking a section also unticks its heading boxes; ticking leaves them as they were.
    if (nowTicked) return;
    v.printSectionHeading[section] = false;
    v.printSubjectHeadings[section] = false;
}

void applyLayoutOk(HeadingsRecord& h, const LayoutDialogValues& v) {
    for (int k = 0; k < 7; ++k) h.headerPrint[k] = flag(v.headerPrint[k]);
    for (int i = 0; i < kSections; ++i) {
        h.printSection[i] = flag(v.printSection[i]);
        h.printSectionHeading[i] = flag(v.printSectionHeading[i]);
        h.printSubjectHeadings[i] = flag(v.printSubjectHeadings[i]);
    }
    h.newParagraphPerSection = flag(v.newParagraphPerSection);
    h.newParagraphPerSubject = flag(v.newParagraphPerSubject);
    h.nameAtSectionStart = flag(v.nameAtSectionStart);
    h.nameAtSubjectStart = flag(v.nameAtSubjectStart);
    // Values outside the ranges are ignored without a message.
    const long chars = leadingWholeNumber(v.charsPerLine);
    // For example, "200" characters or "abc" (read as 0) leave the stored value unchanged.
    if (chars >= 20 && chars <= 160) h.charsPerLine = static_cast<int16_t>(chars);
    const long lines = leadingWholeNumber(v.linesPerPage);
    if (lines >= 20 && lines <= 120) h.linesPerPage = static_cast<int16_t>(lines);
}

TestDisplayValues testDisplayValues(const HeadingsRecord& h) {
    TestDisplayValues v;
    for (int q = 0; q < 2; ++q) {
        TestPlaceValues& p = v.places[q];
        p.display = h.testDisplay[q] != 0;
        // Style -1 selects none; applyTestDisplayOk writes a style only when it is 0..2.
        p.style = (h.testStyle[q] >= 0 && h.testStyle[q] <= 2) ? h.testStyle[q] : -1;
        for (int k = 0; k < 5; ++k) p.valueBoxes[k] = h.testScoreFlags[q][k] != 0;
        // Six boxes stand for seven flags: flags 0..4 map to boxes 0..4, and flag 6 to box 5. Flag
        // 5 has no box and is set from flag 4 on OK.
        p.valueBoxes[5] = h.testScoreFlags[q][6] != 0;
        p.lowerCase = h.testLowerCase[q] != 0;
    }
    // Position 0..5 places the tests at that section; 6 places them after all sections.
    v.position = (h.testPosition >= 0 && h.testPosition <= 6) ? h.testPosition : -1;
    v.sectionHeading = h.testSectionHeading.trimmed();
    return v;
}

std::string positionLabel(const HeadingsRecord& h, int section) {
    return std::to_string(section + 1) + ":" + h.sectionHeadings[section].trimmed();
}

std::string valueBoxCaption(const HeadingsRecord& h, int box) {
    // The caption is the first five characters of the heading; the tool tip shows it whole.
    return std::string(firstCharacters(h.testHeadings[headingOfBox(box)].trimmed(), 5));
}

std::string valueBoxToolTip(const HeadingsRecord& h, int box) { return h.testHeadings[headingOfBox(box)].trimmed(); }

void applyTestDisplayOk(HeadingsRecord& h, const TestDisplayValues& v) {
    for (int q = 0; q < 2; ++q) {
        const TestPlaceValues& p = v.places[q];
        h.testDisplay[q] = flag(p.display);
        if (p.style >= 0 && p.style <= 2) h.testStyle[q] = static_cast<int16_t>(p.style);
        for (int k = 0; k < 5; ++k) h.testScoreFlags[q][k] = flag(p.valueBoxes[k]);
        h.testScoreFlags[q][5] = h.testScoreFlags[q][4];  // the months go with the years
        h.testScoreFlags[q][6] = flag(p.valueBoxes[5]);
        h.testLowerCase[q] = flag(p.lowerCase);
    }
    if (v.position >= 0 && v.position <= 6) h.testPosition = static_cast<int16_t>(v.position);
    h.testSectionHeading.set(trimSpaces(v.sectionHeading));
}

}  // namespace tallowby
