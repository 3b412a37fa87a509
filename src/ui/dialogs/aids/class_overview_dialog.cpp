/*
 * Shows one row per OverviewRow in a sortable table whose vertical header carries the pupil's
 * name. Every cell stores its row's slot under kSlotRole, so after sorting the slot is read from
 * the cell rather than worked out from the row index. nameRows rebuilds the headers from these
 * slots after each layout change. A double-click or Enter on a row stores that slot in chosenSlot_
 * and accepts the dialog; Close rejects it and leaves -1.
 */
#include "ui/dialogs/aids/class_overview_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/text_codec.h"

namespace tallowby::ui {

namespace {

// Four columns follow the subjects: no comments, range without score, scores without range, and
// words, filling out kWindowOverviewColumns.
constexpr int kNoCommentsColumn = kFirstSubjectColumn + kSubjects;
constexpr int kRangeColumn = kNoCommentsColumn + 1, kScoresColumn = kNoCommentsColumn + 2;
constexpr int kWordsColumn = kWindowOverviewColumns - 1;
// This is one above Qt::UserRole, which NumberItem uses as its sort key, so the two never
// overwrite each other.
constexpr int kSlotRole = Qt::UserRole + 1;

// A cell sorted by a number of its own (date, counts) rather than its text.
class NumberItem : public QTableWidgetItem {
public:
    NumberItem(const QString& text, double key) : QTableWidgetItem(text) {
        setData(Qt::UserRole, key);
        setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // Only the stored keys are compared, so "10" sorts after "9" and dates sort by their number,
    // not their text.
    bool operator<(const QTableWidgetItem& other) const override {
        return data(Qt::UserRole).toDouble() < other.data(Qt::UserRole).toDouble();
    }
};

QString joined(const QStringList& parts) { return parts.join(QStringLiteral(", ")); }

QString testNames(const AppState& s, const std::vector<TestRef>& tests) {
    QStringList names;
    for (const TestRef& t : tests)
        names << QStringLiteral("%1 test %2").arg(toQt(subjectName(s, t.subject))).arg(t.test + 1);
    return joined(names);
}

QString everySubjectNote(const AppState& s, const std::vector<int>& inUse) {
    QStringList names;
    for (int subject : inUse) names << toQt(subjectName(s, subject));
    return QStringLiteral("\"Has every subject\": a comment chosen in each subject with a heading (%1).")
        .arg(joined(names));
}

}  // namespace

ClassOverviewDialog::ClassOverviewDialog(const AppState& s, const std::vector<OverviewRow>& rows,
                                         const QString& caption, QWidget* parent)
    : QDialog(parent) {
    setModal(true);
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Double-click a pupil, or press Enter, to open that pupil's report."), this));
    const std::vector<int> inUse = subjectsInUse(s);
    auto* note = new QLabel(everySubjectNote(s, inUse), this);
    note->setWordWrap(true);
    layout->addWidget(note);

    table_ = new QTableWidget(static_cast<int>(rows.size()), kWindowOverviewColumns, this);
    table_->setObjectName(QStringLiteral("overviewTable"));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    QStringList headings{QStringLiteral("Report"), QStringLiteral("Date")};
    for (int subject = 0; subject < kSubjects; ++subject) headings << toQt(subjectName(s, subject));
    headings << QStringLiteral("No comments in") << QStringLiteral("Range but no score")
             << QStringLiteral("Scores but no range") << QStringLiteral("Words");
    table_->setHorizontalHeaderLabels(headings);
    for (int column = kFirstSubjectColumn; column < kNoCommentsColumn; ++column)
        table_->horizontalHeaderItem(column)->setToolTip(headings[column]);

    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const OverviewRow& row = rows[r];
        const auto cells = overviewCells(row);
        // Names are keyed by slot because sorting changes the row order.
        names_[row.slot] = toQt(row.pupil);
        const ReportProgress progress = progressOf(row, inUse);
        // The row sorts by the progress value as a number. Its text is then left-aligned, undoing
        // NumberItem's right alignment.
        table_->setItem(r, kProgressColumn, new NumberItem(QString::fromLatin1(progressText(progress)), static_cast<int>(progress)));
        table_->item(r, kProgressColumn)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        table_->setItem(r, kOverviewDateColumn, new NumberItem(toQt(cells[2]), row.date));
        for (int subject = 0; subject < kSubjects; ++subject)
            table_->setItem(r, kFirstSubjectColumn + subject, new NumberItem(QString::number(row.comments[subject]), row.comments[subject]));
        QStringList without;
        for (int subject : row.subjectsWithoutComments) without << toQt(subjectName(s, subject));
        table_->setItem(r, kNoCommentsColumn, new QTableWidgetItem(joined(without)));
        table_->setItem(r, kRangeColumn, new QTableWidgetItem(testNames(s, row.rangeWithoutScore)));
        table_->setItem(r, kScoresColumn, new QTableWidgetItem(testNames(s, row.scoresWithoutRange)));
        table_->setItem(r, kWordsColumn, new NumberItem(QString::number(row.words), row.words));
        // Every cell of the row carries the slot. nameRows and rowDoubleClicked read it from the
        // progress column.
        for (int column = 0; column < kWindowOverviewColumns; ++column) table_->item(r, column)->setData(kSlotRole, row.slot);
    }
    nameRows();
    // Sorting moves the cells, not the row headers: the names follow their rows.
    connect(table_->model(), &QAbstractItemModel::layoutChanged, this, &ClassOverviewDialog::nameRows);
    // The pupil list's order until a column title is clicked.
    table_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    // Enabling sorting sorts at once by the indicator's column; clearing the indicator just before
    // keeps the rows in the order given.
    table_->setSortingEnabled(true);
    table_->resizeColumnsToContents();
    table_->horizontalHeader()->setMaximumSectionSize(320);  // a long list of subjects wraps into its tool tip
    layout->addWidget(table_);
    connect(table_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { rowDoubleClicked(row); });
    table_->installEventFilter(this);
    // Setting a current row lets Enter work before any click.
    if (!rows.empty()) table_->setCurrentCell(0, kProgressColumn);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close does not act as an auto-default button, so Enter does not close the overview.
    buttons->button(QDialogButtonBox::Close)->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(1000, 480);
}

void ClassOverviewDialog::nameRows() {
    for (int r = 0; r < table_->rowCount(); ++r) {
        const QTableWidgetItem* item = table_->item(r, kProgressColumn);
        // A row without a progress cell keeps the header it had.
        if (!item) continue;
        const int slot = item->data(kSlotRole).toInt();
        auto* name = new QTableWidgetItem(names_.value(slot));
        name->setData(kSlotRole, slot);
        table_->setVerticalHeaderItem(r, name);
    }
}

bool ClassOverviewDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == table_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // With no current row, Enter is still swallowed and nothing is chosen.
            if (table_->currentRow() >= 0) rowDoubleClicked(table_->currentRow());
            return true;  // Enter chooses the pupil; it never just closes the overview
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ClassOverviewDialog::rowDoubleClicked(int row) {
    const QTableWidgetItem* item = table_->item(row, kProgressColumn);
    // A row without a progress cell chooses nothing and leaves the dialog open.
    if (!item) return;
    chosenSlot_ = item->data(kSlotRole).toInt();
    accept();
}

}  // namespace tallowby::ui
