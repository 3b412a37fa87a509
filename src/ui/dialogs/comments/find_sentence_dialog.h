#pragma once
// "Find a Sentence" (Ctrl+F): the teacher types a few words, the sentences of
// the comment bank that hold them all are listed with their subject, section
// and column, and Choose (Enter, or a double-click on a row) puts the chosen
// one into its cell. A thin view: finding and choosing are the callbacks'.
#include <QDialog>
#include <functional>
#include <vector>

#include "app/dialogs/find_sentence_logic.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace tallowby::ui {

class FindSentenceDialog : public QDialog {
    Q_OBJECT
public:
    using Finder = std::function<std::vector<FoundSentence>(const QString& words)>;
    using Chooser = std::function<bool(const SentenceMatch&)>;
    FindSentenceDialog(Finder find, Chooser choose, QWidget* parent = nullptr);

    QLineEdit* wordsBox() const { return words_; }
    QTableWidget* matchTable() const { return matches_; }
    QPushButton* chooseButton() const { return choose_; }

public slots:
    void search();       // lists the sentences holding the words in the box
    void chooseCurrent();  // the current row into its cell; the dialog closes when it was stored

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Finder find_;
    Chooser chooser_;
    QLineEdit* words_;
    QLabel* summary_;
    QTableWidget* matches_;
    QPushButton* choose_;
    std::vector<FoundSentence> found_;
};

}  // namespace tallowby::ui
