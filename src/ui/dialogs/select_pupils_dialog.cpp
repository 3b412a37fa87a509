/*
 * A Qt view of a SelectPupilsForm, with three lists indexed by kPupilList, kPrintList and
 * kReportList, an Add button, a Remove button and a few extra controls. Each user action writes
 * the touched row into the form, calls the matching selectPupils… function, then calls refresh(),
 * which rebuilds every widget from the form. The refreshing_ flag, together with signal blockers
 * inside fill, keeps that rebuild from being fed back into the form as if the user had done it.
 * selectPupilsShower wraps all this in a function that builds a fresh dialog for each call.
 */
#include "ui/dialogs/select_pupils_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/accessibility.h"
#include "ui/dialogs/list_keys.h"
#include "ui/text_codec.h"
#include "ui/window/visible_pupil_text.h"

namespace tallowby::ui {

namespace {

// The pupil and print lists end each line with the pupil's slot, which is
// not for the eye; the report list's lines are shown whole. A list whose lines
// have not changed is left alone, and one that has keeps its scroll position,
// so that adding a pupil never makes the lists jump.
void fill(QListWidget* widget, const std::vector<std::string>& lines, int current, const std::vector<int>& marked,
          bool pupilLines) {
    // Blocking signals stops clear, addItems and the selection calls below from firing
    // currentRowChanged or itemSelectionChanged, which would otherwise overwrite the form's
    // selected and marked rows.
    const QSignalBlocker quiet(widget);
    QStringList texts;
    for (const std::string& line : lines) texts << (pupilLines ? visiblePupilText(line) : toQt(line));
    bool same = widget->count() == texts.size();
    for (int row = 0; same && row < texts.size(); ++row) same = widget->item(row)->text() == texts[row];
    if (!same) {
        const int scrolled = widget->verticalScrollBar()->value();
        widget->clear();
        widget->addItems(texts);
        // The scroll value is saved before clear and put back after addItems, so rebuilding a list
        // after adding a pupil keeps the same lines in view.
        widget->verticalScrollBar()->setValue(scrolled);
    }
    // NoUpdate moves the current row without selecting it; the selection is then set from marked
    // alone.
    widget->setCurrentRow(current, QItemSelectionModel::NoUpdate);
    widget->clearSelection();
    // With nothing marked, the current row alone is selected. Rows outside the list, such as a
    // current row of -1, are skipped, so such a list ends up with no selection.
    for (int row : marked.empty() ? std::vector<int>{current} : marked)
        if (row >= 0 && row < widget->count()) widget->item(row)->setSelected(true);
    if (QListWidgetItem* item = widget->currentItem()) widget->scrollToItem(item, QAbstractItemView::EnsureVisible);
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
    // All three lists are wired the same way. A click and a key move both write the row into the
    // form, but only a click (or an activation) runs selectPupilsListClicked.
    for (int k = 0; k < 3; ++k) {
        frames_[k] = new QGroupBox(this);
        frames_[k]->setObjectName(QStringLiteral("nframe%1").arg(k));
        combo_[k] = newList(frames_[k]);
        combo_[k]->setObjectName(QStringLiteral("combo%1").arg(k));
        connect(combo_[k], &QListWidget::itemClicked, this,
                [this, k](QListWidgetItem* item) { listClicked(k, combo_[k]->row(item)); });
        // Enter or a double-click on a pupil adds it, as the Add button does.
        connect(combo_[k], &QListWidget::itemActivated, this, [this, k](QListWidgetItem* item) {
            listClicked(k, combo_[k]->row(item));
            // Activating a line in the pupil list first selects it, then adds it. In the other
            // lists activation only selects.
            if (k == kPupilList) buttonClicked(kAddButton);
        });
        // Moving with the keys selects a line without raising a click.
        connect(combo_[k], &QListWidget::currentRowChanged, this, [this, k](int row) {
            // Key moves update the form's row directly, without the app call or a refresh. During
            // refresh the flag keeps programmatic row changes out.
            if (!refreshing_) form_.selected(k) = row;
        });
        connect(combo_[k], &QListWidget::itemSelectionChanged, this, [this, k] { pickedLinesChanged(k); });
    }
    // Only the pupil and print lists allow Shift/Ctrl multi-selection; the report list keeps
    // QListWidget's default single selection.
    combo_[kPupilList]->setSelectionMode(QAbstractItemView::ExtendedSelection);
    combo_[kPrintList]->setSelectionMode(QAbstractItemView::ExtendedSelection);
    frames_[kPupilList]->setTitle(QStringLiteral("Pupil List:"));
    frames_[kReportList]->setTitle(QStringLiteral("Report List:"));

    add_ = new QPushButton(frames_[kPupilList]);
    add_->setObjectName(QStringLiteral("chcom3"));
    remove_ = new QPushButton(frames_[kPrintList]);
    remove_->setObjectName(QStringLiteral("chcom4"));
    connect(add_, &QPushButton::clicked, this, [this] { buttonClicked(kAddButton); });
    connect(remove_, &QPushButton::clicked, this, [this] { buttonClicked(kRemoveButton); });
    selectAll_ = new QPushButton(QStringLiteral("Select &All"), frames_[kPupilList]);
    selectAll_->setObjectName(QStringLiteral("selectAll"));
    wholeClass_ = new QPushButton(QStringLiteral("&Whole Class"), frames_[kPupilList]);
    wholeClass_->setObjectName(QStringLiteral("wholeClass"));
    wholeClass_->setToolTip(QStringLiteral("Adds every pupil of the class at once"));
    connect(selectAll_, &QPushButton::clicked, this, &SelectPupilsDialog::selectAllClicked);
    connect(wholeClass_, &QPushButton::clicked, this, &SelectPupilsDialog::wholeClassClicked);
    filePerPupil_ = new QCheckBox(QStringLiteral("One &file per pupil"), this);
    filePerPupil_->setObjectName(QStringLiteral("filePerPupil"));
    filePerPupil_->setToolTip(
        QStringLiteral("Each pupil's report in a file of its own, named after the pupil, in a folder you choose"));
    connect(filePerPupil_, &QCheckBox::toggled, this, [this](bool on) { form_.oneFilePerPupil = on; });
    reportLabel_ = new QLabel(frames_[kReportList]);
    reportLabel_->setObjectName(QStringLiteral("Label1"));

    auto* pupilBox = new QVBoxLayout(frames_[kPupilList]);
    pupilBox->addWidget(combo_[kPupilList]);
    auto* picking = new QHBoxLayout;
    picking->addWidget(selectAll_);
    picking->addWidget(wholeClass_);
    pupilBox->addLayout(picking);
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
    // With retain-size-when-hidden, hiding the report frame leaves blank space instead of letting
    // the layout shrink. Hiding reportArea_ instead drops the whole area, which is what the
    // fullHeight flag in refresh chooses.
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
    auto* foot = new QHBoxLayout;
    foot->addWidget(filePerPupil_);
    foot->addStretch(1);
    foot->addWidget(ok_);
    layout->addLayout(foot);
    // The widgets are filled from the form before adjustSize, so the first size fits the real
    // captions and list contents.
    refresh();
    adjustSize();
    for (QListWidget* list : combo_) {
        activateLinesWithEnter(list);
        nameAfterFrame(list);
    }
}

void SelectPupilsDialog::refresh() {
    refreshing_ = true;
    // Read before the frame's visibility is updated below, so that focus moves only when
    // reportFrameVisible actually changes, not on every refresh.
    const bool wasAwaitingReport = frames_[kReportList]->isVisibleTo(this);
    setWindowTitle(toQt(form_.caption));
    frames_[kPrintList]->setTitle(toQt(form_.printListCaption));
    add_->setText(toQt(form_.addCaption));
    remove_->setText(toQt(form_.removeCaption));
    reportLabel_->setText(toQt(form_.reportLabel));
    fill(combo_[kPupilList], form_.pupilList, form_.pupilSelected, form_.pupilMarked, true);
    fill(combo_[kPrintList], form_.printList, form_.printSelected, form_.printMarked, true);
    fill(combo_[kReportList], form_.reportList, form_.reportSelected, {}, false);
    combo_[kPupilList]->setEnabled(form_.pupilListEnabled);
    // Select All and Whole Class are disabled both when the pupil list is disabled and when it is
    // empty.
    selectAll_->setEnabled(form_.pupilListEnabled && !form_.pupilList.empty());
    wholeClass_->setEnabled(form_.pupilListEnabled && !form_.pupilList.empty());
    filePerPupil_->setVisible(form_.offersFilePerPupil);
    filePerPupil_->setChecked(form_.oneFilePerPupil);
    reportArea_->setVisible(form_.fullHeight);
    frames_[kReportList]->setVisible(form_.reportFrameVisible);
    // The keyboard follows the choice: to the reports when one is awaited, back after.
    if (form_.reportFrameVisible && !wasAwaitingReport) combo_[kReportList]->setFocus();
    if (!form_.reportFrameVisible && wasAwaitingReport) combo_[kPupilList]->setFocus();
    refreshing_ = false;
}

// Copies the selected rows of the pupil or print list into the form's marked vector. The report
// list has no marked rows and is ignored.
void SelectPupilsDialog::pickedLinesChanged(int index) {
    if (refreshing_ || index == kReportList) return;
    std::vector<int>& marked = index == kPupilList ? form_.pupilMarked : form_.printMarked;
    marked.clear();
    for (const QModelIndex& line : combo_[index]->selectionModel()->selectedRows()) marked.push_back(line.row());
    // selectedRows comes back in selection order, not row order; sorting gives a selection made as
    // 5, 2, 7 the stored order 2, 5, 7.
    std::sort(marked.begin(), marked.end());
    // With no row left selected, the current row is cleared too, so a list with no selection is
    // treated as having no chosen line.
    if (marked.empty()) form_.selected(index) = -1;  // a line Ctrl-clicked off is not meant either
}

void SelectPupilsDialog::selectAllClicked() {
    selectAllPupils(form_);
    refresh();
    // refresh moves focus only when the report frame appears or disappears, so focus is put back
    // on the pupil list here explicitly.
    combo_[kPupilList]->setFocus();
}

void SelectPupilsDialog::wholeClassClicked() {
    addWholeClass(s_, form_);
    refresh();
}

void SelectPupilsDialog::listClicked(int index, int row) {
    // The row goes into the form before the app call, because selectPupilsListClicked reads it
    // from there.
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
    // Only OK calls selectPupilsOkClicked. Closing the window rejects the dialog without calling
    // it, though clicks made earlier have already changed the form.
    accept();
}

ShowSelectPupils selectPupilsShower(AppState& s, ModalRunner runner, QWidget* parent) {
    // s is captured by reference, so the returned function must not outlive the AppState. runner
    // is moved in, and each call builds a new dialog on the caller's form.
    return [&s, runner = std::move(runner), parent](SelectPupilsForm& form) {
        SelectPupilsDialog dialog(s, form, parent);
        runner(dialog);
    };
}

}  // namespace tallowby::ui
