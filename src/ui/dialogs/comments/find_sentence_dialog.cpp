/*
 * Searches the comment bank by words and lets the teacher pick a hit. Each edit of the box calls
 * the Finder and refills the two-column table from its results, which are kept in found_ so that a
 * row maps to a match by index. Choose, Enter or a double-click passes the current row's match to
 * the Chooser, and the dialog accepts only when that returns true. Up and Down in the box move the
 * current row without leaving the box.
 */
#include "ui/dialogs/comments/find_sentence_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/text_codec.h"

namespace tallowby::ui {

FindSentenceDialog::FindSentenceDialog(Finder find, Chooser choose, QWidget* parent)
    : QDialog(parent), find_(std::move(find)), chooser_(std::move(choose)) {
    setModal(true);
    setObjectName(QStringLiteral("findSentence"));
    setWindowTitle(QStringLiteral("Find a Sentence"));
    auto* layout = new QVBoxLayout(this);

    auto* label = new QLabel(QStringLiteral("&Words of the sentence, in any order:"), this);
    words_ = new QLineEdit(this);
    words_->setObjectName(QStringLiteral("findWords"));
    label->setBuddy(words_);
    layout->addWidget(label);
    layout->addWidget(words_);
    summary_ = new QLabel(this);
    layout->addWidget(summary_);

    matches_ = new QTableWidget(0, 2, this);
    matches_->setObjectName(QStringLiteral("foundSentences"));
    matches_->setHorizontalHeaderLabels({QStringLiteral("Where"), QStringLiteral("Sentence")});
    matches_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    matches_->setSelectionBehavior(QAbstractItemView::SelectRows);
    matches_->setSelectionMode(QAbstractItemView::SingleSelection);
    matches_->setWordWrap(true);
    matches_->verticalHeader()->hide();
    matches_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    matches_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    layout->addWidget(matches_, 1);

    auto* buttons = new QDialogButtonBox(this);
    // Choose is the default button, so Enter in the words box presses it; it starts disabled while
    // the table is empty.
    choose_ = buttons->addButton(QStringLiteral("&Choose"), QDialogButtonBox::AcceptRole);
    choose_->setDefault(true);
    choose_->setEnabled(false);
    buttons->addButton(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::accepted, this, &FindSentenceDialog::chooseCurrent);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    connect(words_, &QLineEdit::textChanged, this, &FindSentenceDialog::search);
    connect(matches_, &QTableWidget::cellDoubleClicked, this, [this] { chooseCurrent(); });
    // The first argument is the new current row, which is -1 when nothing is current, and that
    // disables Choose.
    connect(matches_, &QTableWidget::currentCellChanged, this, [this](int row) { choose_->setEnabled(row >= 0); });
    words_->installEventFilter(this);  // Down and Up move through the list while typing
    resize(760, 480);
}

void FindSentenceDialog::search() {
    found_ = find_(words_->text());
    // Dropping to zero rows first discards every old item before the rows for the new results are
    // made.
    matches_->setRowCount(0);
    matches_->setRowCount(static_cast<int>(found_.size()));
    for (int row = 0; row < static_cast<int>(found_.size()); ++row) {
        matches_->setItem(row, 0, new QTableWidgetItem(toQt(found_[row].where)));
        matches_->setItem(row, 1, new QTableWidgetItem(toQt(found_[row].text)));
    }
    if (words_->text().trimmed().isEmpty()) {
        summary_->clear();
    } else if (found_.empty()) {
        summary_->setText(QStringLiteral("No sentence holds all of these words."));
    } else {
        // A count that reaches kMostFoundSentences is worded as the first ones found; a smaller
        // count, e.g. 3, reads "3 sentence(s) hold these words:".
        summary_->setText(found_.size() >= kMostFoundSentences
                              ? QStringLiteral("The first %1 sentences that hold these words:").arg(found_.size())
                              : QStringLiteral("%1 sentence(s) hold these words:").arg(found_.size()));
        // The first hit becomes current, so Enter chooses it straight away.
        matches_->setCurrentCell(0, 1);
    }
    choose_->setEnabled(!found_.empty());
}

void FindSentenceDialog::chooseCurrent() {
    const int row = matches_->currentRow();
    if (row < 0 || row >= static_cast<int>(found_.size())) return;
    // A false from the Chooser leaves the dialog open with its list.
    if (chooser_(found_[row].at)) accept();
}

bool FindSentenceDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == words_ && event->type() == QEvent::KeyPress && !found_.empty()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Down || key == Qt::Key_Up) {
            // The move is clamped to the list: Up on row 0 stays at 0, and Down on the last row
            // stays put. With no current row (-1), Down gives 0, and Up gives -2, which is clamped
            // to 0.
            const int row = std::clamp(matches_->currentRow() + (key == Qt::Key_Down ? 1 : -1), 0,
                                       static_cast<int>(found_.size()) - 1);
            matches_->setCurrentCell(row, 1);
            return true;
        }
    }
    // Other keys, and every key when nothing is found, reach the box as usual.
    return QDialog::eventFilter(watched, event);
}

}  // namespace tallowby::ui
