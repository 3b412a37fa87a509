#pragma once
// Where the teacher is: the class, pupil, report, subject and cell on screen,
// the working report record with its report spread out over the grid, and
// the entries of the main window's three choosers.
#include <string>
#include <vector>

#include "store/records.h"
#include "store/selection_grid.h"

namespace tallowby {

// The entries of the main window's three choosers, kept by main_lists.cpp.
struct MainLists {
    std::vector<std::string> classEntries;
    std::vector<std::string> pupilEntries;  // sorted without regard to case
    std::vector<std::string> reportEntries;
    int classSelected = -1;
    int pupilSelected = -1;
    int reportSelected = -1;
};

struct EditingSession {
    int currentClass = 0;
    int currentPupil = -1;
    int previousPupil = -1;
    int currentReport = 0;
    int maxReportIndex = kReports - 1;
    int currentSubject = 0;
    int currentSection = 0;
    int currentItem = 0;

    PupilReports reportBuffer{};  // the record of currentPupil
    SelectionGrid selectionGrid{};  // currentReport of reportBuffer, spread out
    bool reportBufferSaved = false;
    int gridReport = -1;  // the report last spread over the grid

    // The record the report store holds for storedSlot, as the working record
    // last read or wrote it: saving as you go writes only what differs.
    PupilReports storedRecord{};
    int storedSlot = -1;
    int recordLoads = 0;  // how often the working record was read from the report store (undo tells edits from loads)

    MainLists lists;
};

}  // namespace tallowby
