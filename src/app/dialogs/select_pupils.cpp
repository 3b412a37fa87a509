// The Select Pupils dialog's logic: filling its lists, the add and remove
// buttons, the report list and OK, in its four modes.
#include "app/dialogs/select_pupils.h"

#include <algorithm>

#include "app/window/main_lists.h"
#include "store/dates.h"
#include "store/fixed_text.h"

namespace tallowby {

namespace {

// Print and Export pair each pupil with a report; Copy and Cut choose pupils only.
bool picksReports(const SelectPupilsForm& form) { return form.mode == SelectMode::Print || form.mode == SelectMode::Export; }

// Print breaks out of the switch to the final return, so it and any unlisted value give "Print".
const char* modeWordOf(SelectMode mode) {
    switch (mode) {
        case SelectMode::Copy: return "Copy";
        case SelectMode::Cut: return "Cut";
        case SelectMode::Export: return "Export";
        case SelectMode::Print: break;
    }
    return "Print";
}

// upper_bound keeps the list sorted under listOrderLess, and a line equal to an existing one goes
// after it.
void addSorted(std::vector<std::string>& list, std::string line) {
    // The pupil list sorts like the main window's chooser.
    list.insert(std::upper_bound(list.begin(), list.end(), line, listOrderLess), std::move(line));
}

bool validLine(const std::vector<std::string>& list, int line) {
    return line >= 0 && line < static_cast<int>(list.size());
}

void closeReportList(SelectPupilsForm& form) {
    form.reportFrameVisible = false;
    form.pupilListEnabled = true;
}

}  // namespace

// Any index other than kPrintList or kPupilList selects the report list, and selected() does the
// same.
std::vector<std::string>& SelectPupilsForm::list(int index) {
    switch (index) {
        case kPrintList: return printList;
        case kPupilList: return pupilList;
        default: return reportList;
    }
}

int& SelectPupilsForm::selected(int index) {
    switch (index) {
        case kPrintList: return printSelected;
        case kPupilList: return pupilSelected;
        default: return reportSelected;
    }
}

// reportOfPrintLine reads the report digit at index 8, straight after the seven characters of
// "REPORT:", so this prefix layout must stay in step with it.
std::string printListLine(int report, const std::string& pupilLine) {
    return "REPORT:" + signPadded(report) + "  " + pupilLine;
}

std::string selectablePupilLine(AppState& s, int slot) { return pupilLine(s, slot); }

void fillSelectablePupils(AppState& s, SelectPupilsForm& form) {
    form.pupilList.clear();
    form.pupilSelected = -1;
    // Walks the slots up to maxPupilIndex, capped at kPupilSlots, and keeps only in-use pupils of
    // the current class.
    for (int slot = 0; slot <= s.set.maxPupilIndex && slot < kPupilSlots; ++slot) {
        const PupilEntry& pupil = s.set.pupilTable[slot];
        if (pupil.inUse != 0 && pupil.classIndex == s.session.currentClass) addSorted(form.pupilList, selectablePupilLine(s, slot));
    }
}

// Resets every list, mark and pending pupil, so a form object can be reused for each opening. Only
// Print offers a file per pupil.
void prepareSelectPupils(AppState& s, SelectMode mode, SelectPupilsForm& form) {
    form.mode = mode;
    form.modeWord = modeWordOf(mode);
    form.fullHeight = picksReports(form);
    form.reportLabel.clear();
    if (mode == SelectMode::Print) form.reportLabel = "Click below to select Report to be printed";
    if (mode == SelectMode::Export) form.reportLabel = "Click below to select Report for data export";
    form.addCaption = "Add selected name to " + form.modeWord + " List";
    form.removeCaption = "Remove selected name from " + form.modeWord + " List";
    form.printListCaption = form.modeWord + " List";
    form.caption = "Select Pupils to " + form.modeWord;

    fillSelectablePupils(s, form);
    closeReportList(form);
    form.reportList.clear();
    form.reportSelected = -1;
    form.confirmed = false;
    form.pendingPupil = -1;
    form.printList.clear();
    form.printSelected = -1;
    form.pupilMarked.clear();
    form.printMarked.clear();
    form.pendingPupils.clear();
    form.pendingLines.clear();
    form.chosenPupils.clear();
    form.offersFilePerPupil = mode == SelectMode::Print;
}

// With no show function the form is never confirmed, so the result is false.
bool selectPupils(AppState& s, SelectMode mode, SelectPupilsForm& form, const ShowSelectPupils& show) {
    prepareSelectPupils(s, mode, form);
    if (show) show(form);
    return form.confirmed;
}

// Gives -1 for a line outside the chosen list.
int slotOfListLine(SelectPupilsForm& form, int line, int list) {
    const std::vector<std::string>& lines = form.list(list);
    return validLine(lines, line) ? slotOfLine(lines[line]) : -1;
}

// An invalid line reads as report 0, which selectPupilsOkClicked turns into index -1.
int reportOfPrintLine(SelectPupilsForm& form, int line) {
    if (!validLine(form.printList, line)) return 0;
    const std::string& text = form.printList[line];
    // The report number is the single character at position 9; anything else reads as 0.
    if (text.size() < 9 || text[8] < '0' || text[8] > '9') return 0;
    return text[8] - '0';
}

namespace {

// The lines meant by a button: those picked together, or else the current one;
// valid ones only, in list order.
std::vector<int> meantLines(const std::vector<std::string>& list, const std::vector<int>& marked, int current) {
    // When nothing is marked, the current line alone is meant. Marks {3, 1, 3} become {1, 3}.
    std::vector<int> lines;
    for (int line : marked.empty() ? std::vector<int>{current} : marked)
        if (validLine(list, line)) lines.push_back(line);
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    return lines;
}

// After lines have left a list the keyboard stays where it was: the line that
// moved up into the first removed place is the current one, picked alone.
void stayInPlace(const std::vector<std::string>& list, int firstRemoved, int& current, std::vector<int>& marked) {
    marked.clear();
    current = list.empty() ? -1 : std::min(firstRemoved, static_cast<int>(list.size()) - 1);
    if (current >= 0) marked.push_back(current);
}

// The report line of several pupils at once: their date when they share it.
std::string sharedReportLine(AppState& s, const std::vector<int>& pupils, int report) {
    // Needs at least one pupil; offerReports guarantees one.
    const std::string first = reportLine(s, pupils.front(), report);
    for (int pupil : pupils)
        if (reportLine(s, pupil, report) != first) return "Report: " + signPadded(report + 1) + ": dates differ";
    return first;
}

}  // namespace

void offerReports(AppState& s, SelectPupilsForm& form) {
    // A single pending pupil set without the lists is turned into one-element lists.
    if (form.pendingPupils.empty()) {
        form.pendingPupils = {form.pendingPupil};
        form.pendingLines = {form.pendingLine};
    }
    form.reportFrameVisible = true;
    form.pupilListEnabled = false;
    form.reportList.clear();
    form.reportListArmed = false;
    // One line per report from 0 up to maxReportIndex, capped at kReports.
    for (int report = 0; report <= s.session.maxReportIndex && report < kReports; ++report)
        form.reportList.push_back(sharedReportLine(s, form.pendingPupils, report));
    // Selecting the first line raises a click; the list is not armed yet, so it is ignored.
    form.reportSelected = 0;
    selectPupilsListClicked(s, form, kReportList);
}

void selectPupilsButtonClicked(AppState& s, SelectPupilsForm& form, int index) {
    if (index == kAddButton) {
        // Add collects the meant pupils into the pending lists before deciding where they go.
        if (!form.pupilListEnabled) return;  // a report is still awaited
        const std::vector<int> lines = meantLines(form.pupilList, form.pupilMarked, form.pupilSelected);
        form.pendingPupils.clear();
        form.pendingLines.clear();
        for (int line : lines) {
            const int slot = slotOfListLine(form, line, kPupilList);
            // Slots outside 0..kPupilSlots-1 are skipped.
            if (slot < 0 || slot >= kPupilSlots) continue;
            form.pendingPupils.push_back(slot);
            form.pendingLines.push_back(selectablePupilLine(s, slot));
        }
        if (form.pendingPupils.empty()) return;
        form.pendingPupil = form.pendingPupils.front();
        form.pendingLine = form.pendingLines.front();
        // In Print and Export the pupils wait for a report choice. Otherwise their lines are
        // appended to the end of the print list unsorted.
        if (picksReports(form)) {
            offerReports(s, form);
        } else {
            for (const std::string& line : form.pendingLines) form.printList.push_back(line);
        }
        // Erasing from the back keeps the earlier line indices valid.
        for (auto line = lines.rbegin(); line != lines.rend(); ++line) form.pupilList.erase(form.pupilList.begin() + *line);
        // lines cannot be empty here, because some pending pupil came from it.
        stayInPlace(form.pupilList, lines.front(), form.pupilSelected, form.pupilMarked);
    } else if (index == kRemoveButton) {
        const std::vector<int> lines = meantLines(form.printList, form.printMarked, form.printSelected);
        if (lines.empty()) return;
        // Removed back to front; in the report modes the trimmed line loses its report prefix
        // before returning to the sorted pupil list, and a line no longer than the prefix comes
        // back empty.
        for (auto at = lines.rbegin(); at != lines.rend(); ++at) {
            const std::string line = trimSpaces(form.printList[*at]);
            form.printList.erase(form.printList.begin() + *at);
            if (picksReports(form))
                addSorted(form.pupilList, line.size() > kReportPrefixLength ? line.substr(kReportPrefixLength) : "");
            else
                addSorted(form.pupilList, line);
        }
        form.printSelected = -1;
        form.printMarked.clear();
        // Hides any open report list and gives the pupil list back its keyboard.
        if (picksReports(form)) closeReportList(form);
    }
}

void selectPupilsListClicked(AppState&, SelectPupilsForm& form, int index) {
    // Only a click after arming counts. Each pending pupil then gets a print line with the 1-based
    // report number, and the report list closes.
    if (index == kReportList && form.reportListArmed && validLine(form.reportList, form.reportSelected)) {
        for (const std::string& line : form.pendingLines) form.printList.push_back(printListLine(form.reportSelected + 1, line));
        form.pendingPupils.clear();
        form.pendingLines.clear();
        closeReportList(form);
    }
    // Arms the list after any click, including the one offerReports raises itself.
    form.reportListArmed = true;
}

void selectAllPupils(SelectPupilsForm& form) {
    if (!form.pupilListEnabled) return;
    form.pupilMarked.clear();
    for (int line = 0; line < static_cast<int>(form.pupilList.size()); ++line) form.pupilMarked.push_back(line);
    // The current line is moved to 0 only when it is not already a valid line.
    if (!form.pupilList.empty() && !validLine(form.pupilList, form.pupilSelected)) form.pupilSelected = 0;
}

void addWholeClass(AppState& s, SelectPupilsForm& form) {
    if (!form.pupilListEnabled || form.pupilList.empty()) return;
    selectAllPupils(form);
    // Add then takes every marked line in one step.
    selectPupilsButtonClicked(s, form, kAddButton);
}

void selectPupilsOkClicked(AppState& s, SelectPupilsForm& form) {
    // At most kPupilSlots print lines are read.
    const int n = std::min(static_cast<int>(form.printList.size()), kPupilSlots);
    if (picksReports(form)) {
        s.pupilReportList.clear();
        // Reports are stored 0-based; an unreadable digit gives -1.
        for (int i = 0; i < n; ++i) s.pupilReportList.push_back({slotOfListLine(form, i, kPrintList), reportOfPrintLine(form, i) - 1});
    } else {
        form.chosenPupils.clear();
        for (int i = 0; i < n; ++i) form.chosenPupils.push_back(slotOfListLine(form, i, kPrintList));
    }
    form.confirmed = true;
}

bool chooseReportsToPrint(AppState& s, SelectPupilsForm& form, const ShowSelectPupils& show) {
    // Printing also needs at least one pupil and report pair chosen.
    return selectPupils(s, SelectMode::Print, form, show) && !s.pupilReportList.empty();
}

bool chooseReportsToExport(AppState& s, SelectPupilsForm& form, const ShowSelectPupils& show) {
    return selectPupils(s, SelectMode::Export, form, show);
}

}  // namespace tallowby
