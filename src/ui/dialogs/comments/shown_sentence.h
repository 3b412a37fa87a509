#pragma once
// A comment's sentence as both comment dialogs show it: read-only, a click or
// Space on it does what its brick does, and the "Edit sentence..." button
// beside it is the one way to alter it (SentenceEditDialog), because the text
// is shared by every pupil's report that has it chosen.
#include <QString>
#include <functional>

class QPlainTextEdit;
class QToolButton;
class QWidget;

namespace tallowby::ui {

// Makes `box` a shown sentence: no caret, no context menu, still a focus stop
// (a screen reader reads it); `choose` runs on a left click or Space.
void showSentenceOnly(QPlainTextEdit* box, const QString& tip, std::function<void()> choose);

// The "Edit sentence..." button of one sentence.
QToolButton* newEditSentenceButton(QWidget* parent);

}  // namespace tallowby::ui
