/*
 * Opens the class overview and the reports-that-read-alike dialogs for the current class at the
 * report on screen. It then moves the main window to the pupil chosen in the dialog. Both build a
 * caption from the class name and the 1-based report number. Both run the dialog through the given
 * ModalRunner and pass its chosen slot to openPupilReport. That function takes the same
 * pupilChosen and reportChosen steps as the main window's lists.
 */
#include "ui/aids/aids_menu.h"

#include "aids/class_overview.h"
#include "aids/similar_reports.h"
#include "app/window/main_lists.h"
#include "ui/dialogs/aids/class_overview_dialog.h"
#include "ui/dialogs/aids/similar_reports_dialog.h"
#include "ui/text_codec.h"

namespace tallowby::ui {

namespace {

// The report on screen; report 1 while the class has no pupil to show one.
int shownReport(const AppState& s) { return s.session.currentReport >= 0 && s.session.currentReport < kReports ? s.session.currentReport : 0; }

// A class index outside the table gives an empty class name, so the caption is still formed.
QString captionFor(const AppState& s, const char* title) {
    const int classIndex = s.session.currentClass;
    const std::string className =
        classIndex >= 0 && classIndex < kClassSlots ? s.set.classTable[classIndex].className.trimmed() : std::string();
    return QStringLiteral("%1 - %2 - Report %3")
        .arg(QString::fromLatin1(title), toQt(className))
        .arg(shownReport(s) + 1);
}

// The pupil of slot, in the main window, at report: as choosing them in the
// pupil and report lists would. -1 when the pupil is no longer listed.
int openPupilReport(AppState& s, int slot, int report) {
    // A negative slot (nothing chosen), or a slot whose pupil is not in the list, returns -1 and
    // leaves the window unchanged.
    const int line = slot >= 0 ? pupilListIndex(s, slot) : -1;
    if (line < 0) return -1;
    pupilChosen(s, line);
    // The report is checked against the report list as it stands after choosing the pupil, and it
    // is chosen only when that entry exists.
    if (report >= 0 && report < static_cast<int>(s.session.lists.reportEntries.size())) reportChosen(s, report);
    return slot;
}

}  // namespace

int showClassOverview(AppState& s, const ModalRunner& runner, QWidget* window) {
    const int report = shownReport(s);
    const std::vector<OverviewRow> rows = classOverview(s, s.session.currentClass, report);
    ClassOverviewDialog dialog(s, rows, captionFor(s, kOverviewCaption), window);
    runner(dialog);
    return openPupilReport(s, dialog.chosenSlot(), report);
}

int showReportsThatReadAlike(AppState& s, const ModalRunner& runner, QWidget* window) {
    // This dialog is looked up among the window's children and reused on later calls, whereas the
    // overview dialog is built anew each time.
    auto* dialog = window->findChild<SimilarReportsDialog*>();
    if (!dialog) dialog = new SimilarReportsDialog(window);
    std::vector<QString> names(kPupilSlots);
    for (int slot = 0; slot < kPupilSlots; ++slot) {
        const PupilEntry& pupil = s.set.pupilTable[slot];
        // Every slot gets a name, empty slots included, so names can be indexed by slot. The outer
        // trim drops the joining space when one part is blank.
        names[slot] = toQt(pupil.christianName.trimmed() + " " + pupil.surname.trimmed()).trimmed();
    }
    const int report = shownReport(s);
    dialog->setReports(classSentences(s, s.session.currentClass, report), std::move(names),
                       captionFor(s, kSimilarCaption));
    runner(*dialog);
    return openPupilReport(s, dialog->chosenSlot(), report);
}

}  // namespace tallowby::ui
