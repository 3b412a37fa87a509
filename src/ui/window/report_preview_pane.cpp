#include "ui/window/report_preview_pane.h"

#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QVBoxLayout>

#include "app/window/report_preview.h"
#include "ui/accessibility.h"
#include "ui/text_codec.h"

namespace tallowby::ui {

namespace {

constexpr int kSubjectRole = Qt::UserRole;
constexpr int kCellRole = Qt::UserRole + 1;

}  // namespace

ReportPreviewPane::ReportPreviewPane(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("reportPreview"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(QStringLiteral("Report"), this);
    layout->addWidget(title);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("previewLines"));
    list_->setWordWrap(true);
    list_->setTextElideMode(Qt::ElideNone);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setResizeMode(QListView::Adjust);
    // A full report has some four hundred wrapped lines: laid out a batch at a
    // time between events, the window answers while the rest are measured.
    list_->setLayoutMode(QListView::Batched);
    list_->setBatchSize(40);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    nameControl(list_, QStringLiteral("Report preview"),
                QStringLiteral("The current report as it will print; Enter on a sentence goes to its cell"));
    layout->addWidget(list_, 1);
    cellText_ = new QLabel(this);
    cellText_->setObjectName(QStringLiteral("previewCellText"));
    cellText_->setTextFormat(Qt::PlainText);
    cellText_->setWordWrap(true);
    cellText_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    cellText_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(cellText_);
    // The sentence just added is kept in view while the lines are measured:
    // each batch, and a scroll bar coming or going, moves the lines below.
    // The teacher scrolling or moving along the lines ends that.
    connect(list_->verticalScrollBar(), &QScrollBar::rangeChanged, this, &ReportPreviewPane::keepMarkedInView);
    connect(list_->verticalScrollBar(), &QScrollBar::actionTriggered, this, [this] { followMarked_ = false; });
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row != marked_) followMarked_ = false;
    });
    connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { choose(list_->row(item)); });
    connect(list_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { choose(list_->row(item)); });
}

void ReportPreviewPane::showPreview(const ReportPreview& preview) {
    const auto& lines = preview.lines();
    list_->setUpdatesEnabled(false);
    list_->clear();
    for (const PreviewLine& line : lines) {
        auto* item = new QListWidgetItem(toQt(line.text), list_);
        item->setData(kSubjectRole, line.subject);
        item->setData(kCellRole, line.cell);
        if (line.subject < 0) item->setFlags(Qt::ItemIsEnabled);  // only a sentence leads to a cell
    }
    marked_ = preview.markedLine();
    if (QListWidgetItem* item = list_->item(marked_)) {
        // The sentence just added stands out, and in view.
        QFont bold = item->font();
        bold.setBold(true);
        item->setFont(bold);
        item->setBackground(palette().brush(QPalette::Highlight).color().lighter(170));
        item->setForeground(palette().brush(QPalette::Text));
        list_->setCurrentItem(item, QItemSelectionModel::NoUpdate);
    }
    followMarked_ = true;
    keepMarkedInView();
    list_->setUpdatesEnabled(true);
}

void ReportPreviewPane::keepMarkedInView() {
    QListWidgetItem* item = list_->item(marked_);
    if (!followMarked_ || !item) return;
    // A line not yet measured has no place to scroll to; a later batch gives it one.
    if (list_->visualItemRect(item).isValid()) list_->scrollToItem(item);
}

void ReportPreviewPane::showCellText(const QString& where, const QString& sentence) {
    cellText_->setText(sentence.isEmpty() ? where : where + QStringLiteral(": ") + sentence);
}

QStringList ReportPreviewPane::shownLines() const {
    QStringList lines;
    for (int row = 0; row < list_->count(); ++row) lines << list_->item(row)->text();
    return lines;
}

void ReportPreviewPane::choose(int row) {
    const QListWidgetItem* item = list_->item(row);
    if (!item) return;
    const int subject = item->data(kSubjectRole).toInt();
    if (subject >= 0) emit sentenceChosen(subject, item->data(kCellRole).toInt());
}

}  // namespace tallowby::ui
