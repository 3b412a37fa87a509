#pragma once
// The writing aids of the menu "Report": "Class Overview" and "Reports That
// Read Alike", for the current class and the current report.
#include <QWidget>

#include "app/app_state.h"
#include "ui/dialogs/modal_runner.h"

namespace tallowby::ui {

inline constexpr const char* kOverviewCaption = "Class Overview";
inline constexpr const char* kSimilarCaption = "Reports That Read Alike";

// Shows the overview, then opens the pupil the teacher chose there (by a
// double-click or Enter) at the report the overview showed; the slot of that
// pupil, or -1.
int showClassOverview(AppState& s, const ModalRunner& runner, QWidget* window);
// The same for "Reports That Read Alike".
int showReportsThatReadAlike(AppState& s, const ModalRunner& runner, QWidget* window);

}  // namespace tallowby::ui
