#include "ui/aids/aids_menu.h"

#include "aids/class_overview.h"
#include "aids/similar_reports.h"
#include "ui/dialogs/aids/class_overview_dialog.h"
#include "ui/dialogs/aids/similar_reports_dialog.h"
#include "ui/text_codec.h"

namespace tallowby::ui {

namespace {

// The report on screen; report 1 while the class has no pupil to show one.
int shownReport(const AppState& s) { return s.session.currentReport >= 0 && s.session.currentReport < kReports ? s.session.currentReport : 0; }

QString captionFor(const AppState& s, const char* title) {
    const int classIndex = s.session.currentClass;
    const std::string className =
        classIndex >= 0 && classIndex < kClassSlots ? s.set.classTable[classIndex].className.trimmed() : std::string();
    return QStringLiteral("%1 - %2 - Report %3")
        .arg(QString::fromLatin1(title), toQt(className))
        .arg(shownReport(s) + 1);
}

}  // namespace

int showClassOverview(AppState& s, const ModalRunner& runner, QWidget* window) {
    const std::vector<OverviewRow> rows = classOverview(s, s.session.currentClass, shownReport(s));
    ClassOverviewDialog dialog(s, rows, captionFor(s, kOverviewCaption), window);
    runner(dialog);
    return dialog.chosenSlot();
}

void showReportsThatReadAlike(AppState& s, const ModalRunner& runner, QWidget* window) {
    auto* dialog = window->findChild<SimilarReportsDialog*>();
    if (!dialog) dialog = new SimilarReportsDialog(window);
    std::vector<QString> names(kPupilSlots);
    for (int slot = 0; slot < kPupilSlots; ++slot) {
        const PupilEntry& pupil = s.set.pupilTable[slot];
        names[slot] = toQt(pupil.christianName.trimmed() + " " + pupil.surname.trimmed()).trimmed();
    }
    dialog->setReports(classSentences(s, s.session.currentClass, shownReport(s)), std::move(names),
                       captionFor(s, kSimilarCaption));
    runner(*dialog);
}

}  // namespace tallowby::ui
