#include "ui/dialogs/select_pupils_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "ui/accessibility.h"
#include "ui/dialogs/list_keys.h"
#include "ui/text_codec.h"
#include "ui/window/visible_pupil_text.h"

namespace tallowby::ui {

namespace {

// The pupil and print lists end each line with the pupil's slot, which is
// not for the eye; the report list's lines are shown whole.
void fill(QListWidget* widget, const std::vector<std::string>& lines, int selected, bool pupilLines) {
    const QSignalBlocker quiet(widget);
    widget->clear();
    for (const std::string& line : lines) widget->addItem(pupilLines ? visiblePupilText(line) : toQt(line));
    widget->setCurrentRow(selected);
}

QListWidget* newList(QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setMinimumWidth(260);
    list->setTextElideMode(Qt::ElideNone);  // a long name scrolls; it is never cut to "..."
    return list;
}

}  // namespace

SelectPupilsDialog::SelectPupilsDialog(AppState& s, SelectPupilsForm& form, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), s_(s), form_(form) {
    setObjectName(QStringLiteral("someform"));
    setModal(true);
    for (int k = 0; k < 3; ++k) {
        frames_[k] = new QGroupBox(this);
        frames_[k]->setObjectName(QStringLiteral("nframe%1").arg(k));
        combo_[k] = newList(frames_[k]);
        combo_[k]->setObjectName(QStringLiteral("combo%1").arg(k));
        connect(combo_[k], &QListWidget::itemClicked, this,
                [this, k](QListWidgetItem* item) { listClicked(k, combo_[k]->row(item)); });
        connect(combo_[k], &QListWidget::itemActivated, this,
                [this, k](QListWidgetItem* item) { listClicked(k, combo_[k]->row(item)); });
        // Moving with the keys selects a line without raising a click.
        connect(combo_[k], &QListWidget::currentRowChanged, this, [this, k](int row) { form_.selected(k) = row; });
    }
    frames_[kPupilList]->setTitle(QStringLiteral("Pupil List:"));
    frames_[kReportList]->setTitle(QStringLiteral("Report List:"));

    add_ = new QPushButton(frames_[kPupilList]);
    add_->setObjectName(QStringLiteral("chcom3"));
    remove_ = new QPushButton(frames_[kPrintList]);
    remove_->setObjectName(QStringLiteral("chcom4"));
    connect(add_, &QPushButton::clicked, this, [this] { buttonClicked(kAddButton); });
    connect(remove_, &QPushButton::clicked, this, [this] { buttonClicked(kRemoveButton); });
    reportLabel_ = new QLabel(frames_[kReportList]);
    reportLabel_->setObjectName(QStringLiteral("Label1"));

    auto* pupilBox = new QVBoxLayout(frames_[kPupilList]);
    pupilBox->addWidget(combo_[kPupilList]);
    pupilBox->addWidget(add_);
    auto* printBox = new QVBoxLayout(frames_[kPrintList]);
    printBox->addWidget(combo_[kPrintList]);
    printBox->addWidget(remove_);
    auto* reportBox = new QVBoxLayout(frames_[kReportList]);
    reportBox->addWidget(reportLabel_);
    reportBox->addWidget(combo_[kReportList]);
    combo_[kReportList]->setFixedHeight(150);

    // The report list's place stays even while the list is hidden (full
    // height); copy and cut have no such place at all (shortened).
    reportArea_ = new QWidget(this);
    auto* reportAreaBox = new QVBoxLayout(reportArea_);
    reportAreaBox->setContentsMargins(0, 0, 0, 0);
    reportAreaBox->addWidget(frames_[kReportList]);
    QSizePolicy keepPlace = frames_[kReportList]->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    frames_[kReportList]->setSizePolicy(keepPlace);

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("cmdOK"));
    ok_->setDefault(true);
    ok_->setAutoDefault(true);
    connect(ok_, &QPushButton::clicked, this, &SelectPupilsDialog::okClicked);

    auto* lists = new QHBoxLayout;
    lists->addWidget(frames_[kPupilList]);
    lists->addWidget(frames_[kPrintList]);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists);
    layout->addWidget(reportArea_);
    layout->addWidget(ok_, 0, Qt::AlignRight);
    refresh();
    for (QListWidget* list : combo_) {
        activateLinesWithEnter(list);
        nameAfterFrame(list);
    }
}

void SelectPupilsDialog::refresh() {
    setWindowTitle(toQt(form_.caption));
    frames_[kPrintList]->setTitle(toQt(form_.printListCaption));
    add_->setText(toQt(form_.addCaption));
    remove_->setText(toQt(form_.removeCaption));
    reportLabel_->setText(toQt(form_.reportLabel));
    for (int k = 0; k < 3; ++k) fill(combo_[k], form_.list(k), form_.selected(k), k != kReportList);
    combo_[kPupilList]->setEnabled(form_.pupilListEnabled);
    reportArea_->setVisible(form_.fullHeight);
    frames_[kReportList]->setVisible(form_.reportFrameVisible);
    adjustSize();
}

void SelectPupilsDialog::listClicked(int index, int row) {
    form_.selected(index) = row;
    selectPupilsListClicked(s_, form_, index);
    refresh();
}

void SelectPupilsDialog::buttonClicked(int index) {
    selectPupilsButtonClicked(s_, form_, index);
    refresh();
}

void SelectPupilsDialog::okClicked() {
    selectPupilsOkClicked(s_, form_);
    accept();
}

ShowSelectPupils selectPupilsShower(AppState& s, ModalRunner runner, QWidget* parent) {
    return [&s, runner = std::move(runner), parent](SelectPupilsForm& form) {
        SelectPupilsDialog dialog(s, form, parent);
        runner(dialog);
    };
}

}  // namespace tallowby::ui
