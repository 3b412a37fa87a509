// The main window's choosers as data: the class, pupil and report lists, what
// selecting an entry does, and the hooks that tell the window to redraw.
#include "app/window/main_lists.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <stdexcept>

#include "app/report_buffer.h"
#include "app/shared_routines.h"
#include "app/ui_port.h"
#include "store/dates.h"
#include "store/unicode_text.h"

namespace tallowby {

namespace {

// The character at text[i] in lower case, i moved past it; a byte that is no
// UTF-8 counts as a character of its own.
char32_t nextLowerCharacter(const std::string& text, std::size_t& i) {
    // ASCII takes a fast path that lower-cases only A..Z by adding 32; all other bytes are decoded
    // as UTF-8.
    const auto byte = static_cast<uint8_t>(text[i]);
    if (byte < 0x80) {
        ++i;
        return (byte >= 'A' && byte <= 'Z') ? byte + 32 : byte;
    }
    char32_t codePoint = 0;
    const std::size_t length = decodeUtf8At(text, i, codePoint);
    if (length == 0) {
        ++i;
        // Distinct undecodable bytes stay distinct and are ordered among themselves by byte value.
        return 0x110000 + byte;  // after every character
    }
    i += length;
    return lowerCaseOf(codePoint);
}

}  // namespace

// Without regard to case, character by character ("łucja" beside "Łucja").
bool listOrderLess(const std::string& a, const std::string& b) {
    // Walks both strings one character at a time, since a character may be several bytes. The
    // first differing lowered character decides, so "Smith " sorts before "Smithson" because a
    // space is below "s".
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const char32_t x = nextLowerCharacter(a, i), y = nextLowerCharacter(b, j);
        if (x != y) return x < y;
    }
    // When one string runs out, the shorter one (a prefix of the other) comes first; equal strings
    // give false, as a strict ordering needs.
    return i == a.size() && j < b.size();
}

namespace {

// Field codes 0..3 of the list order are stage, christian name, surname and gender; any other code
// contributes nothing.
std::string listPiece(const PupilEntry& pupil, int field) {
    switch (field) {
        case 0: return trimSpaces("Stage: " + signPadded(pupil.senStage));
        case 1: return pupil.christianName.trimmed();
        case 2: return pupil.surname.trimmed();
        case 3: return pupil.gender.trimmed();
        default: return {};
    }
}

// Slots of the pupils of one class with their list lines, in list order.
std::vector<std::pair<std::string, int>> classPupils(AppState& s, int classSlot) {
    // Scans slots 0..maxPupilIndex for pupils in use in this class. The sort key is the whole list
    // line, so pupils with identical name fields are ordered by their slot digits compared as
    // text.
    std::vector<std::pair<std::string, int>> pupils;
    for (int slot = 0; slot <= s.set.maxPupilIndex; ++slot) {
        const PupilEntry& pupil = s.set.pupilTable[slot];
        if (pupil.inUse != 0 && pupil.classIndex == classSlot) pupils.emplace_back(pupilLine(s, slot), slot);
    }
    std::stable_sort(pupils.begin(), pupils.end(),
                     [](const auto& a, const auto& b) { return listOrderLess(a.first, b.first); });
    return pupils;
}

}  // namespace

std::string classLine(const AppState& s, int classSlot) {
    return "Class " + signPadded(classSlot + 1) + ": " + s.set.classTable.at(classSlot).className.padded();
}

std::string pupilLine(const AppState& s, int pupilSlot) {
    const PupilEntry& pupil = s.set.pupilTable.at(pupilSlot);
    std::string line;
    // Takes the four fields in the order that listOrder gives, each appended as a word.
    for (int position = 0; position < 4; ++position) {
        const int field = s.settings.headings.listOrder[position];
        if (field >= 0 && field <= 3) appendWord(line, listPiece(pupil, field));
    }
    // The slot number stands far right, beyond the chooser's width, so that
    // the entry alone identifies the pupil.
    line += std::string(64, ' ') + "  " + std::to_string(pupilSlot);
    return trimSpaces(line);
}

std::string reportLine(const AppState& s, int pupilSlot, int report) {
    return "Report: " + signPadded(report + 1) + ": " + dates(s.set.pupilTable.at(pupilSlot).reportDates.at(report));
}

int slotOfLine(const std::string& line) {
    // The slot is read from the last three characters with spaces trimmed: a line ending "  7"
    // gives 7, and one ending "123" gives 123.
    const std::string tail = trimSpaces(line.size() > 3 ? line.substr(line.size() - 3) : line);
    int slot = -1;
    auto [end, error] = std::from_chars(tail.data(), tail.data() + tail.size(), slot);
    // Anything other than digits in that tail, or an empty tail, yields -1.
    if (error != std::errc() || end != tail.data() + tail.size() || tail.empty()) return -1;
    return slot;
}

std::vector<int> pupilsOfClassInListOrder(AppState& s, int classSlot) {
    std::vector<int> slots;
    for (const auto& entry : classPupils(s, classSlot)) slots.push_back(entry.second);
    return slots;
}

// The view learns that the list changed before classChosen selects an entry. classChosen refills
// the pupils only when the index differs from the current class.
void fillClassList(AppState& s, int toSelect) {
    s.session.lists.classEntries.clear();
    for (int c = 0; c <= s.set.maxClassIndex; ++c) s.session.lists.classEntries.push_back(classLine(s, c));
    s.view->classListChanged();
    classChosen(s, toSelect);
}

void fillPupilList(AppState& s, int toSelect) {
    s.session.lists.pupilEntries.clear();
    for (auto& entry : classPupils(s, s.session.currentClass)) s.session.lists.pupilEntries.push_back(std::move(entry.first));
    if (!s.session.lists.pupilEntries.empty()) {
        // toSelect 0 means the first line; otherwise toSelect - 1 is a slot, so 8 looks up the
        // pupil in slot 7.
        int line = toSelect == 0 ? 0 : pupilListIndex(s, toSelect - 1);
        if (line < 0) line = 0;  // the wanted pupil is not in this class
        s.session.lists.pupilSelected = line;
        goToPupilLine(s, line, true);
    } else {
        s.session.lists.pupilSelected = -1;
        // An empty class leaves no pupil. The previous pupil's reports are saved before both the
        // current and previous pupil are cleared, so their edits are not dropped.
        if (s.session.previousPupil != -1) savePupilReports(s, s.session.previousPupil, true);
        s.session.currentPupil = -1;
        s.session.previousPupil = -1;
    }
    s.view->pupilListChanged();
    // Always ends by refilling the reports with the first report selected. With no pupil, that
    // clears the report and draws an empty grid.
    fillReportList(s, 0);
}

void fillReportList(AppState& s, int toSelect) {
    s.session.lists.reportEntries.clear();
    if (s.session.currentPupil == -1) {
        s.session.lists.reportSelected = -1;
        s.session.currentReport = -1;
        s.view->reportListChanged();
        drawSubjectGrid(s, true);
        return;
    }
    for (int report = 0; report <= s.session.maxReportIndex; ++report)
        s.session.lists.reportEntries.push_back(reportLine(s, s.session.currentPupil, report));
    s.view->reportListChanged();
    reportChosen(s, toSelect);
}

int pupilListIndex(AppState& s, int slot) {
    const auto& entries = s.session.lists.pupilEntries;
    for (std::size_t line = 0; line < entries.size(); ++line)
        if (slotOfLine(entries[line]) == slot) return static_cast<int>(line);
    return -1;
}

void classChosen(AppState& s, int index) {
    // Out-of-range indexes throw instead of being ignored, so callers must pass a line that
    // exists.
    if (index < 0 || index >= static_cast<int>(s.session.lists.classEntries.size())) throw std::out_of_range("class line");
    s.session.lists.classSelected = index;
    if (index == s.session.currentClass) return;
    s.session.currentClass = index;
    fillPupilList(s, 0);
}

void pupilChosen(AppState& s, int index) {
    if (index < 0 || index >= static_cast<int>(s.session.lists.pupilEntries.size())) throw std::out_of_range("pupil line");
    s.session.lists.pupilSelected = index;
    // Choosing the pupil who is already current only moves the selection; the loaded reports stay
    // as they are.
    if (slotOfLine(s.session.lists.pupilEntries[index]) == s.session.currentPupil) return;
    goToPupilLine(s, index, true);
    fillReportList(s, 0);
}

void reportChosen(AppState& s, int index) {
    // The bound is maxReportIndex rather than the number of entries.
    if (index < 0 || index > s.session.maxReportIndex) throw std::out_of_range("report line");
    s.session.lists.reportSelected = index;
    if (index == s.session.currentReport) return;
    // storeGridInReport runs while currentReport still names the report being left; only then does
    // showReportInGrid load the new one.
    if (s.session.currentReport != -1) storeGridInReport(s);
    s.session.currentReport = index;
    showReportInGrid(s);
    drawSubjectGrid(s, false);
}

void subjectChosen(AppState& s, int subject) {
    if (subject < 0 || subject >= kSubjects) throw std::out_of_range("subject");
    if (subject == s.session.currentSubject) return;
    s.session.currentSubject = subject;
    // A new subject starts at section 0, item 0, so the current cell is never carried over from
    // another subject.
    s.session.currentSection = 0;
    s.session.currentItem = 0;
    drawSubjectGrid(s, false);
}

void drawSubjectGrid(AppState& s, bool empty) {
    // Without a pupil there are no choices to show.
    s.view->drawGrid(empty || s.session.currentPupil == -1);
}

void showSubjectHeadings(AppState& s) { s.view->headingsChanged(); }

void enableDataControls(AppState& s, bool on) {
    s.view->showDataControls(on);
    // Turning the controls off also disables paste; turning them on leaves paste as it was.
    if (!on) s.view->setPasteEnabled(false);
}

}  // namespace tallowby
