#pragma once
// Spelling in a text box: unknown words are underlined as the teacher types,
// and the context menu offers corrections and "Add to word list".
#include <QPoint>
#include <QSyntaxHighlighter>

#include "app/app_state.h"

class QMenu;
class QPlainTextEdit;

namespace tallowby::ui {

class SpellingService;

class SpellingHighlighter : public QSyntaxHighlighter {
    Q_OBJECT
public:
    SpellingHighlighter(QPlainTextEdit* edit, SpellingService& service);

protected:
    void highlightBlock(const QString& text) override;

private:
    void rehighlightQuietly();

    QPlainTextEdit* edit_;
    SpellingService& service_;
};

// Checks the spelling of edit from now on (edit's window must be the main
// window or one of its dialogs).
void attachSpelling(QPlainTextEdit* edit, AppState& s);

// The context menu for the point pos of edit: the corrections of the
// unknown word there and "Add to word list" above the usual entries.
QMenu* spellingMenu(QPlainTextEdit* edit, const QPoint& pos, AppState& s);

inline constexpr const char* kAddToWordList = "Add to word list";

}  // namespace tallowby::ui
