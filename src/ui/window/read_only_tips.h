#pragma once
// Commands switched off while the open pupil files are read only say why
// when the pointer rests on them: as a tool tip, in the status bar, and to a
// screen reader as the button's description.
#include <QString>
#include <string>

class QAction;
class QMenuBar;
class QWidget;

namespace tallowby::ui {

// "Not available: these pupil files are open to read only. " and the reason
// the teacher was told as the set was opened.
QString readOnlyHoverText(const std::string& reason);

// Puts `why` on the command as its tip (and a button's description), or
// gives it back its usual ones when `why` is empty.
void showWhyOff(QAction& command, const QString& why);
void showWhyOff(QWidget& button, const QString& why);

// The menu bar shows no tips for the commands that stand on it; this makes
// it show a command's status tip (the reason it is off) as a tool tip.
void showTipsOnMenuBar(QMenuBar& bar);

}  // namespace tallowby::ui
