/*
 * Lists the pairs of reports at least as alike as the spin box percentage, found by findAlike over
 * the reports given to setReports. For the current pair it shows the sentences both reports hold
 * and those said differently. Changing the percentage or the reports runs refresh, which refills
 * the table and selects the first pair. A double-click or Enter stores one pupil's slot in
 * chosenSlot_ and accepts; Close leaves -1.
 */
#include "ui/dialogs/aids/similar_reports_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/text_codec.h"

namespace tallowby::ui {

SimilarReportsDialog::SimilarReportsDialog(QWidget* parent) : QDialog(parent) {
    setModal(true);
    setObjectName(QStringLiteral("similarReports"));
    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("Show pairs alike from (%):"), this);
    threshold_ = new QSpinBox(this);
    threshold_->setRange(0, 100);
    // The spin box starts at kDefaultAlikePercent; any value from 0 to 100 can be chosen.
    threshold_->setValue(kDefaultAlikePercent);
    label->setBuddy(threshold_);
    top->addWidget(label);
    top->addWidget(threshold_);
    summary_ = new QLabel(this);
    top->addWidget(summary_, 1);
    layout->addLayout(top);
    auto* rule = new QLabel(QString::fromLatin1(kAlikeRule) +
                                QStringLiteral(" Double-click a pair, or press Enter, to open the first pupil's report "
                                               "(double-click a name to open that pupil's)."),
                            this);
    rule->setObjectName(QStringLiteral("alikeRule"));
    rule->setWordWrap(true);
    layout->addWidget(rule);

    pairs_ = new QTableWidget(0, 3, this);
    pairs_->setHorizontalHeaderLabels({QStringLiteral("Pupil"), QStringLiteral("Pupil"), QStringLiteral("Alike (%)")});
    pairs_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pairs_->setSelectionBehavior(QAbstractItemView::SelectRows);
    pairs_->setSelectionMode(QAbstractItemView::SingleSelection);
    pairs_->verticalHeader()->hide();
    pairs_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    layout->addWidget(pairs_, 2);

    layout->addWidget(new QLabel(QStringLiteral("Sentences both reports hold, then those said differently:"), this));
    shared_ = new QPlainTextEdit(this);
    shared_->setReadOnly(true);
    layout->addWidget(shared_, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close is not auto-default, so Enter in the pair table stays with the event filter.
    buttons->button(QDialogButtonBox::Close)->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    connect(threshold_, &QSpinBox::valueChanged, this, &SimilarReportsDialog::refresh);
    // Only the new row of currentCellChanged is used.
    connect(pairs_, &QTableWidget::currentCellChanged, this, [this](int row) { pairChosen(row); });
    connect(pairs_, &QTableWidget::cellDoubleClicked, this, &SimilarReportsDialog::pairActivated);
    pairs_->installEventFilter(this);
    resize(720, 560);
}

void SimilarReportsDialog::setReports(std::vector<PupilSentences> reports, std::vector<QString> names,
                                      const QString& caption) {
    // A fresh list forgets any earlier choice before the table is rebuilt.
    chosenSlot_ = -1;
    reports_ = std::move(reports);
    names_ = std::move(names);
    setWindowTitle(caption);
    refresh();
}

QString SimilarReportsDialog::pupilName(int slot) const {
    // A slot outside names_ shows an empty name.
    const QString name = slot >= 0 && slot < static_cast<int>(names_.size()) ? names_[slot] : QString();
    return name;
}

void SimilarReportsDialog::refresh() {
    found_ = findAlike(reports_, threshold_->value());
    // clearContents deletes the old items, and setRowCount then sizes the table to the new pairs.
    pairs_->clearContents();
    pairs_->setRowCount(static_cast<int>(found_.size()));
    for (int row = 0; row < static_cast<int>(found_.size()); ++row) {
        const AlikePair& pair = found_[row];
        pairs_->setItem(row, 0, new QTableWidgetItem(pupilName(pair.slotA)));
        pairs_->setItem(row, 1, new QTableWidgetItem(pupilName(pair.slotB)));
        auto* percent = new QTableWidgetItem(QString::number(pair.percent));
        percent->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        pairs_->setItem(row, 2, percent);
    }
    summary_->setText(found_.empty() ? QStringLiteral("No two reports are this alike.")
                   : found_.size() == 1 ? QStringLiteral("1 pair")
                                        : QStringLiteral("%1 pairs").arg(found_.size()));
    if (!found_.empty()) {
        // Signals are blocked so moving to row 0 does not run pairChosen here. The call below runs
        // it once, and also clears the text when there are no pairs.
        const QSignalBlocker quiet(pairs_);
        pairs_->setCurrentCell(0, 0);
    }
    pairChosen(found_.empty() ? -1 : 0);
}

void SimilarReportsDialog::pairChosen(int row) {
    shared_->clear();
    // An out-of-range row, -1 included, leaves the text empty.
    if (row < 0 || row >= static_cast<int>(found_.size())) return;
    QStringList lines;
    const AlikePair& pair = found_[row];
    // reportA and reportB index reports_, while slotA and slotB are the pupils' slots.
    for (const std::string& sentence : sharedSentences(reports_[pair.reportA], reports_[pair.reportB]))
        lines << toQt(sentence);
    for (const auto& [mine, theirs] : sentencesSaidDifferently(reports_[pair.reportA], reports_[pair.reportB]))
        lines << QStringLiteral("%1 / %2").arg(toQt(mine), toQt(theirs));
    shared_->setPlainText(lines.join(QLatin1Char('\n')));
}

void SimilarReportsDialog::pairActivated(int row, int column) {
    if (row < 0 || row >= static_cast<int>(found_.size())) return;
    // Column 1 opens the second pupil; columns 0 and 2 open the first.
    chosenSlot_ = column == 1 ? found_[row].slotB : found_[row].slotA;
    accept();
}

bool SimilarReportsDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == pairs_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter always opens the first pupil. With no current row, pairActivated returns at
            // once and the key is still consumed.
            pairActivated(pairs_->currentRow(), 0);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace tallowby::ui
