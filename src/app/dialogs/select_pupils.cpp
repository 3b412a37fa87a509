// The Select Pupils dialog's logic: filling its lists, the add and remove
// buttons, the report list and OK, in its four modes.
#include "app/dialogs/select_pupils.h"

#include <algorithm>

#include "app/window/main_lists.h"
#include "store/dates.h"
#include "store/fixed_text.h"

namespace tallowby {

namespace {

bool picksReports(const SelectPupilsForm& form) { return form.mode == SelectMode::Print || form.mode == SelectMode::Export; }

const char* modeWordOf(SelectMode mode) {
    switch (mode) {
        case SelectMode::Copy: return "Copy";
        case SelectMode::Cut: return "Cut";
        case SelectMode::Export: return "Export";
        case SelectMode::Print: break;
    }
    return "Print";
}

void addSorted(std::vector<std::string>& list, std::string line) {
    // The pupil list sorts like the main window's chooser.
    list.insert(std::upper_bound(list.begin(), list.end(), line, listOrderLess), std::move(line));
}

bool validLine(const std::vector<std::string>& list, int line) {
    return line >= 0 && line < static_cast<int>(list.size());
}

void removeLine(std::vector<std::string>& list, int& selected) {
    list.erase(list.begin() + selected);
    selected = -1;
}

void closeReportList(SelectPupilsForm& form) {
    form.reportFrameVisible = false;
    form.pupilListEnabled = true;
}

}  // namespace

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

std::string printListLine(int report, const std::string& pupilLine) {
    return "REPORT:" + signPadded(report) + "  " + pupilLine;
}

std::string selectablePupilLine(AppState& s, int slot) { return pupilLine(s, slot); }

void fillSelectablePupils(AppState& s, SelectPupilsForm& form) {
    form.pupilList.clear();
    form.pupilSelected = -1;
    for (int slot = 0; slot <= s.set.maxPupilIndex && slot < kPupilSlots; ++slot) {
        const PupilEntry& pupil = s.set.pupilTable[slot];
        if (pupil.inUse != 0 && pupil.classIndex == s.session.currentClass) addSorted(form.pupilList, selectablePupilLine(s, slot));
    }
}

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
    form.chosenPupils.clear();
}

bool selectPupils(AppState& s, SelectMode mode, SelectPupilsForm& form, const ShowSelectPupils& show) {
    prepareSelectPupils(s, mode, form);
    if (show) show(form);
    return form.confirmed;
}

int slotOfListLine(SelectPupilsForm& form, int line, int list) {
    const std::vector<std::string>& lines = form.list(list);
    return validLine(lines, line) ? slotOfLine(lines[line]) : -1;
}

int reportOfPrintLine(SelectPupilsForm& form, int line) {
    if (!validLine(form.printList, line)) return 0;
    const std::string& text = form.printList[line];
    // The report number is the single character at position 9; anything else reads as 0.
    if (text.size() < 9 || text[8] < '0' || text[8] > '9') return 0;
    return text[8] - '0';
}

void offerReports(AppState& s, SelectPupilsForm& form) {
    form.reportFrameVisible = true;
    form.pupilListEnabled = false;
    form.reportList.clear();
    form.reportListArmed = false;
    for (int report = 0; report <= s.session.maxReportIndex && report < kReports; ++report)
        form.reportList.push_back(reportLine(s, form.pendingPupil, report));
    // Selecting the first line raises a click; the list is not armed yet, so it is ignored.
    form.reportSelected = 0;
    selectPupilsListClicked(s, form, kReportList);
}

void selectPupilsButtonClicked(AppState& s, SelectPupilsForm& form, int index) {
    if (index == kAddButton) {
        if (!validLine(form.pupilList, form.pupilSelected)) return;
        form.pendingPupil = slotOfListLine(form, form.pupilSelected, kPupilList);
        if (form.pendingPupil < 0 || form.pendingPupil >= kPupilSlots) return;
        form.pendingLine = selectablePupilLine(s, form.pendingPupil);
        if (picksReports(form)) {
            offerReports(s, form);
        } else {
            form.printList.push_back(form.pendingLine);
        }
        removeLine(form.pupilList, form.pupilSelected);
    } else if (index == kRemoveButton) {
        if (!validLine(form.printList, form.printSelected)) return;
        const std::string line = trimSpaces(form.printList[form.printSelected]);
        removeLine(form.printList, form.printSelected);
        if (picksReports(form)) {
            addSorted(form.pupilList, line.size() > kReportPrefixLength ? line.substr(kReportPrefixLength) : "");
            closeReportList(form);
        } else {
            addSorted(form.pupilList, line);
        }
    }
}

void selectPupilsListClicked(AppState&, SelectPupilsForm& form, int index) {
    if (index == kReportList && form.reportListArmed && validLine(form.reportList, form.reportSelected)) {
        form.printList.push_back(printListLine(form.reportSelected + 1, form.pendingLine));
        closeReportList(form);
    }
    form.reportListArmed = true;
}

void selectPupilsOkClicked(AppState& s, SelectPupilsForm& form) {
    const int n = std::min(static_cast<int>(form.printList.size()), kPupilSlots);
    if (picksReports(form)) {
        s.pupilReportList.clear();
        for (int i = 0; i < n; ++i) s.pupilReportList.push_back({slotOfListLine(form, i, kPrintList), reportOfPrintLine(form, i) - 1});
    } else {
        form.chosenPupils.clear();
        for (int i = 0; i < n; ++i) form.chosenPupils.push_back(slotOfListLine(form, i, kPrintList));
    }
    form.confirmed = true;
}

bool chooseReportsToPrint(AppState& s, SelectPupilsForm& form, const ShowSelectPupils& show) {
    return selectPupils(s, SelectMode::Print, form, show) && !s.pupilReportList.empty();
}

bool chooseReportsToExport(AppState& s, SelectPupilsForm& form, const ShowSelectPupils& show) {
    return selectPupils(s, SelectMode::Export, form, show);
}

}  // namespace tallowby
