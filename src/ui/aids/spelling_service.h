#pragma once
// The spelling checker of one main window, shared by every text box that
// checks spelling in it: the selection and linking dialogs and the report
// output window. Made on first use as a child of the main window; the
// dictionary itself is read once per process, on the first word to check.
#include <QObject>
#include <QStringList>
#include <optional>
#include <vector>

#include "aids/speller.h"
#include "app/app_state.h"

class QWidget;

namespace tallowby::ui {

class SpellingService : public QObject {
    Q_OBJECT
public:
    // The service of the window that holds widget.
    static SpellingService& of(QWidget* widget, AppState& s);

    // Unknown words of a text, as positions in it (QString units, not bytes).
    std::vector<WordSpan> unknownWords(const QString& text);
    bool isUnknown(const QString& word);
    QStringList suggestions(const QString& word);
    // Adds word to the word list file; a failure is shown to the teacher and
    // the word stays unknown.
    void addToWordList(const QString& word);
    // Why spelling is not checked, or empty when it is.
    QString unavailableReason();

signals:
    void wordListChanged();

private:
    SpellingService(AppState& s, QObject* parent);
    Speller& speller();

    AppState& s_;
    std::optional<Speller> speller_;
};

}  // namespace tallowby::ui
