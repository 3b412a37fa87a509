#pragma once
// The report composer: one report of one pupil becomes AppState::reportLines
// (an empty line is a paragraph break), and, during a CSV run, one CSV row.
// Every composed line is kept; nothing is dropped after any count.
#include <string>

#include "app/app_state.h"

namespace tallowby {

// Composes report r of pupil slot p for sections ssec..fsec and subjects
// ssbj..fsbj. reportBuffer must hold p's record and selectionGrid the choices
// of report r. doscr shows the lines on screen when done.
void senreport(AppState& s, int p, int r, int ssec, int fsec, int ssbj, int fsbj, bool doscr);
void senheader(AppState& s, int p, int r);
bool anyscore(AppState& s, int r, int it, int sec, int sbj);
bool anysub(AppState& s, int r, int sec, int sbj);
bool anysec(AppState& s, int r, int sec, int ssbj, int fsbj);
void hprint(AppState& s, const std::string& a);
void printcom(AppState& s, int sc, int it, int sec, int sbj);
void senpstr(AppState& s, const std::string& a);
void newpara(AppState& s);

// The alternative (0..9) chosen at a grid cell, or -1 when none. A cell value
// outside 1..10 can only come from a damaged record and counts as no choice.
int chosenAlternative(const AppState& s, int subject, int section, int item);

}  // namespace tallowby
