#include "ui/dialogs/aids/class_overview_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "store/unicode_text.h"
#include "ui/text_codec.h"

namespace tallowby::ui {

namespace {

constexpr int kSlotColumn = 0, kDateColumn = 2, kFirstSubjectColumn = 3;
constexpr int kWordsColumn = kOverviewColumns - 1;

// A cell sorted by a number of its own (slot, date, counts) rather than its text.
class NumberItem : public QTableWidgetItem {
public:
    NumberItem(const QString& text, double key) : QTableWidgetItem(text) { setData(Qt::UserRole, key); }
    bool operator<(const QTableWidgetItem& other) const override {
        return data(Qt::UserRole).toDouble() < other.data(Qt::UserRole).toDouble();
    }
};

bool isNumberColumn(int column) {
    return column == kSlotColumn || (column >= kFirstSubjectColumn && column < kFirstSubjectColumn + kSubjects) ||
           column == kWordsColumn;
}

}  // namespace

ClassOverviewDialog::ClassOverviewDialog(const AppState& s, const std::vector<OverviewRow>& rows,
                                         const QString& caption, QWidget* parent)
    : QDialog(parent) {
    setModal(true);
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Double-click a pupil to open that pupil's report."), this));

    const auto headings = overviewHeadings(s);
    table_ = new QTableWidget(static_cast<int>(rows.size()), kOverviewColumns, this);
    table_->setObjectName(QStringLiteral("overviewTable"));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->verticalHeader()->hide();
    for (int column = 0; column < kOverviewColumns; ++column) {
        auto* header = new QTableWidgetItem(toQt(headings[column]));
        if (column >= kFirstSubjectColumn && column < kFirstSubjectColumn + kSubjects) {
            header->setText(toQt(std::string(firstCharacters(headings[column], 3))));  // as on the subject buttons
            header->setToolTip(toQt(headings[column]));
        }
        table_->setHorizontalHeaderItem(column, header);
    }
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const OverviewRow& row = rows[r];
        const auto cells = overviewCells(row);
        for (int column = 0; column < kOverviewColumns; ++column) {
            const QString text = toQt(cells[column]);
            QTableWidgetItem* item = column == kDateColumn     ? new NumberItem(text, row.date)
                                     : isNumberColumn(column) ? new NumberItem(text, text.toDouble())
                                                              : new QTableWidgetItem(text);
            item->setData(Qt::UserRole + 1, row.slot);
            if (isNumberColumn(column)) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table_->setItem(r, column, item);
        }
    }
    // The pupil list's order until a column title is clicked.
    table_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    table_->setSortingEnabled(true);
    table_->resizeColumnsToContents();
    layout->addWidget(table_);
    connect(table_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { rowDoubleClicked(row); });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(1000, 480);
}

void ClassOverviewDialog::rowDoubleClicked(int row) {
    const QTableWidgetItem* item = table_->item(row, kSlotColumn);
    if (!item) return;
    chosenSlot_ = item->data(Qt::UserRole + 1).toInt();
    accept();
}

}  // namespace tallowby::ui
