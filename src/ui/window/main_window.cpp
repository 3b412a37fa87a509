#include "ui/window/main_window.h"

#include <QApplication>
#include <QAction>
#include <QCloseEvent>
#include <QShowEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QCoreApplication>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QVBoxLayout>
#include <cstdlib>

#include "app/dialogs/selection_dialog_logic.h"
#include "app/clipboard/clipboard_count.h"
#include "app/fatal_error.h"
#include "app/report_buffer.h"
#include "app/safety/restore_backup.h"
#include "app/safety/set_guard.h"
#include "app/safety/set_safety.h"
#include "app/startup/pupil_sets.h"
#include "app/startup/startup.h"
#include "app/window/grid_status.h"
#include "app/window/main_lists.h"
#include "store/unicode_text.h"
#include "ui/dialogs/comments/comment_dialogs_access.h"
#include "ui/dialogs/comments/link_dialog.h"
#include "ui/dialogs/comments/selection_dialog.h"
#include "ui/dialogs/restore_dialog.h"
#include "ui/dialogs/qt_dialogs.h"
#include "ui/grid/comment_grid.h"
#include "ui/grid/grid_zoom.h"
#include "ui/grid/zoom_setting.h"
#include "ui/print/encoding_menu.h"
#include "ui/print/print_to_memory.h"
#include "ui/text_codec.h"
#include "ui/window/chooser_box.h"
#include "ui/window/location_bar.h"
#include "ui/window/fitting_scroll_area.h"
#include "ui/window/read_only_tips.h"
#include "ui/window/report_preview_pane.h"
#include "ui/window/subject_button.h"
#include "ui/window/visible_pupil_text.h"

namespace tallowby::ui {

namespace {

constexpr const char* kNoDataText =
    "No pupil data files found in Tallowby's folder. Please Click on Setup to create files for Tallowby to use.";
constexpr const char* kWelcomeText =
    "New to Tallowby? Look around in the demonstration pupils first: nothing you do there touches your own "
    "pupils. When you are ready, make the pupil files for your classes.";

struct ChooserButton {
    int index;
    const char* caption;
    const char* tip;
};
// The buttons of the three chooser frames, left to right.
const ChooserButton kClassButtons[] = {{1, "Enter/Alter Class Details", nullptr}};
const ChooserButton kPupilButtons[] = {{3, "Add", "Add a new pupil to class list"},
                                    {4, "Alter", "Alter pupil details"},
                                    {5, "Delete", "Delete pupil details"},
                                    {6, "Display", "Select data displayed in pupil list"}};
const ChooserButton kReportButtons[] = {{7, "Details", "Enter report details"},
                                     {8, "Delete", "Delete report"},
                                     {9, "View Part", "View report for current subject"},
                                     {0, "View All", "View whole report"}};

QLabel* makeStatusLabel(QWidget* parent, int minimumWidth) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setMinimumWidth(minimumWidth);
    // Ignored: a new text never re-lays out the window while the mouse moves.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return label;
}

}  // namespace

MainWindow::MainWindow(AppState& s, UserDialogs& dialogs, QWidget* parent)
    : QMainWindow(parent), s_(s), dialogs_(dialogs) {
    setWindowTitle(QString::fromLatin1(kProgramTitle));
    fatal_ = [this](const std::string& message) {
        dialogs_.showMessage(message, kProgramTitle, MessageIcon::Error);
        std::exit(1);
    };
    guard_ = [this](const std::function<void()>& work) { guarded(work); };
    quit_ = [] { QCoreApplication::quit(); };

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setSpacing(4);

    subjectRow_ = new QWidget(central);
    auto* subjects = new QHBoxLayout(subjectRow_);
    subjects->setContentsMargins(0, 0, 0, 0);
    subjects->setSpacing(2);
    for (int k = 0; k < kSubjects; ++k) {
        subjectButtons_[k] = new SubjectButton(subjectRow_);
        subjectButtons_[k]->setObjectName(QStringLiteral("subicon%1").arg(k));
        subjectButtons_[k]->setCheckable(true);
        subjectButtons_[k]->setAutoExclusive(true);
        subjects->addWidget(subjectButtons_[k]);
        connect(subjectButtons_[k], &QPushButton::clicked, this, [this, k] { subjectButtonClicked(k); });
    }
    subjects->addStretch();
    // At a large zoom the fifteen buttons may want more than the screen: they scroll.
    subjectScroll_ = new FittingScrollArea(Qt::Horizontal, central);
    subjectScroll_->setWidget(subjectRow_);
    layout->addWidget(subjectScroll_);

    // The choosers and the grid on the left, scrolled when the zoom makes them
    // larger than the window; the report beside them takes the rest.
    split_ = new QSplitter(Qt::Horizontal, central);
    split_->setObjectName(QStringLiteral("gridAndReport"));
    split_->setChildrenCollapsible(false);
    auto* work = new QWidget;
    auto* workLayout = new QVBoxLayout(work);
    workLayout->setContentsMargins(0, 0, 0, 0);
    workLayout->setSpacing(4);
    chooserRow_ = buildChoosers();
    workLayout->addWidget(chooserRow_);
    statusFrame_ = buildStatusStrip();
    workLayout->addWidget(statusFrame_);

    grid_ = new CommentGrid(work);
    shownZoom_ = gridZoomPercent();
    workLayout->addWidget(grid_);
    workLayout->addStretch();
    connect(grid_, &CommentGrid::pointed, this, &MainWindow::gridCellHovered);
    connect(grid_, &CommentGrid::clicked, this, &MainWindow::gridCellClicked);
    workScroll_ = new FittingScrollArea(Qt::Horizontal | Qt::Vertical, split_);
    workScroll_->setWidget(work);
    split_->addWidget(workScroll_);
    previewPane_ = new ReportPreviewPane(split_);
    split_->addWidget(previewPane_);
    split_->setStretchFactor(0, 0);
    split_->setStretchFactor(1, 1);
    connect(previewPane_, &ReportPreviewPane::sentenceChosen, this, &MainWindow::goToSentence);
    layout->addWidget(split_, 1);

    banner_ = new QFrame(central);
    banner_->setObjectName(QStringLiteral("Frame2"));
    banner_->setFrameStyle(QFrame::Box | QFrame::Plain);
    auto* bannerLayout = new QVBoxLayout(banner_);
    auto* noDataLabel = new QLabel(QString::fromLatin1(kNoDataText), banner_);
    noDataLabel->setObjectName(QStringLiteral("Label1"));
    noDataLabel->setTextFormat(Qt::PlainText);
    noDataLabel->setWordWrap(true);
    bannerLayout->addWidget(noDataLabel);
    auto* welcome = new QLabel(QString::fromLatin1(kWelcomeText), banner_);
    welcome->setTextFormat(Qt::PlainText);
    welcome->setWordWrap(true);
    bannerLayout->addWidget(welcome);
    auto* welcomeButtons = new QHBoxLayout;
    demonstrationButton_ = new QPushButton(QStringLiteral("Open the &Demonstration Pupils"), banner_);
    demonstrationButton_->setObjectName(QStringLiteral("openDemonstration"));
    auto* makeFiles = new QPushButton(QStringLiteral("&Make My Pupil Files..."), banner_);
    makeFiles->setObjectName(QStringLiteral("makePupilFiles"));
    welcomeButtons->addWidget(demonstrationButton_);
    welcomeButtons->addWidget(makeFiles);
    welcomeButtons->addStretch();
    bannerLayout->addLayout(welcomeButtons);
    connect(demonstrationButton_, &QPushButton::clicked, this, &MainWindow::openDemonstrationClicked);
    connect(makeFiles, &QPushButton::clicked, this, [this] { setupClicked(0); });
    layout->addWidget(banner_);
    layout->addStretch(0);
    setCentralWidget(central);

    buildMenus();

    safety_ = std::make_unique<SetSafety>(s_, SetSafety::Mode::Window);
    // Told on the backup's own task; the window hears of it on its own thread,
    // unless an action of the user has already waited for it.
    safety_->whenOpeningBackupDone([this] {
        QMetaObject::invokeMethod(
            this, [this] { if (safety_->openingBackupDue()) waitForOpeningBackup(); }, Qt::QueuedConnection);
    });
    setModalRunner(execRunner());
    setUpKeyboardAndNames();
}

MainWindow::~MainWindow() {
    if (s_.view == this) s_.view = nullptr;
}

// The comment dialogs are made when a cell is first clicked: most runs of the
// window show it long before any is needed, and they are the costliest part.
SelectionDialogView* MainWindow::selectionDialog() {
    if (!selectionDialog_) makeCommentDialogs();
    return selectionDialog_;
}

LinkDialogView* MainWindow::linkDialog() {
    if (!linkDialog_) makeCommentDialogs();
    return linkDialog_;
}

void MainWindow::makeCommentDialogs() {
    linkDialog_ = new LinkDialogView(s_, guard_, this);
    selectionDialog_ = new SelectionDialogView(s_, *linkDialog_, runner_, guard_, this);
    connect(linkDialog_, &LinkDialogView::gridCellChanged, this, [this](int section) {
        const int cell = s_.session.currentItem * kSections + section;
        grid_->setCellPicture(cell, gridPictureCell(s_, cell, false));
        announceGridCell(cell);
    });
    prepareSelectionDialog(*selectionDialog_);
    prepareLinkDialog(*linkDialog_, s_);
}

QWidget* MainWindow::buildChoosers() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    const char* titles[3] = {"Class List", "Pupils in Class", "Reports for Pupil"};
    const std::pair<const ChooserButton*, std::size_t> buttons[3] = {
        {kClassButtons, std::size(kClassButtons)},
        {kPupilButtons, std::size(kPupilButtons)},
        {kReportButtons, std::size(kReportButtons)}};
    for (int index = 0; index < 3; ++index) {
        chooserFrames_[index] = new QGroupBox(QString::fromLatin1(titles[index]), row);
        auto* frame = new QVBoxLayout(chooserFrames_[index]);
        auto* buttonRow = new QHBoxLayout;
        buttonRow->setSpacing(2);
        for (std::size_t b = 0; b < buttons[index].second; ++b) {
            const ChooserButton& wanted = buttons[index].first[b];
            auto* button = new QPushButton(QString::fromLatin1(wanted.caption), chooserFrames_[index]);
            button->setObjectName(QStringLiteral("chcom%1").arg(wanted.index));
            if (wanted.tip) button->setToolTip(QString::fromLatin1(wanted.tip));
            chooserButtons_[wanted.index] = button;
            buttonRow->addWidget(button);
            connect(button, &QPushButton::clicked, this, [this, i = wanted.index] { chooserButtonClicked(i); });
        }
        frame->addLayout(buttonRow);
        combo_[index] = new ChooserBox(index == 1 ? 24 : 20, chooserFrames_[index]);
        combo_[index]->setObjectName(QStringLiteral("combo%1").arg(index));
        frame->addWidget(combo_[index]);
        connect(combo_[index], &QComboBox::activated, this, [this, index](int line) { comboClick(index, line); });
        layout->addWidget(chooserFrames_[index], index == 1 ? 3 : 2);
    }
    return row;
}

QWidget* MainWindow::buildStatusStrip() {
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* layout = new QHBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    statusLabels_[0] = makeStatusLabel(frame, 110);
    statusLabels_[1] = makeStatusLabel(frame, 200);
    statusLabels_[2] = makeStatusLabel(frame, 300);
    layout->addWidget(statusLabels_[0], 2);
    layout->addWidget(statusLabels_[1], 3);
    layout->addWidget(statusLabels_[2], 12);
    return frame;
}

bool MainWindow::startUp(const std::string& programFolder, std::future<CommentBankRead> bankReading) {
    bool ended = false;
    const FatalHandler shown = fatal_;
    fatal_ = [&](const std::string& message) {
        ended = true;
        shown(message);
    };
    guarded([&] {
        openOrOfferRestore([&] { tallowby::startUp(s_, dialogs_, *this, programFolder, std::move(bankReading)); });
    });
    fatal_ = shown;
    if (!ended) setZoomPercent(readZoomSetting(s_.files.settingsFolder()));
    if (!ended) showReportPreview(readPreviewShown(s_.files.settingsFolder()));
    if (!ended && locationBar_) locationBar_->showDataFolder(pathToQt(s_.files.folder));
    if (!ended) encodingMenu_->showStored();
    if (!ended) printToMemory_->showStored();
    return !ended;
}

void MainWindow::guarded(const std::function<void()>& work) {
    // Dialogs run their buttons' work through here too, inside the action
    // that opened them: only the action the teacher started saves.
    const bool outermost = actionDepth_ == 0;
    ++actionDepth_;
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{actionDepth_};
    try {
        finishOpeningSet();
        work();
        // Save as you go: what the action changed in the pupil on screen is
        // in the report store before the next event is handled.
        if (outermost) {
            // A set this action opened is backed up as found before anything
            // is written to it (the first save may fold a record anew); with
            // nothing to write, the window goes on while the backup is made.
            savePupilAsYouGo(s_, [this] { finishOpeningSet(); });
            undo_.noteAction(s_);  // what it changed becomes one step to undo
        }
    } catch (const FatalError& error) {
        fatal_(error.what());
        return;
    } catch (const ChangeRefused& refused) {
        // Refused before anything was written: say why and carry on.
        dialogs_.showMessage(refused.what(), kProgramTitle, MessageIcon::Stop);
    } catch (const std::exception& error) {
        // Only a fault of the program itself gets here; end as the program ends on any failure.
        fatal_(std::string("Unexpected error : ") + error.what());
        return;
    }
    syncChooserSelections();
    showWhereYouAre();
    showUndoState();
    if (outermost) refreshReportView();
}

// A set whose tables cannot be read is the moment a backup is needed most:
// before the failure ends the program, the user may restore one in its place.
void MainWindow::openOrOfferRestore(const std::function<void()>& open) {
    try {
        open();
    } catch (const SetOpenFailed& failed) {
        finishOpeningSet();  // the list then holds the backup of the set as found
        const bool restored = offerRestoreOnFailedOpen(s_, failed.what(), [&](RestoreForm& form) {
            RestoreDialog dialog(form.lines, this);
            runner_(dialog);
            form.chosen = dialog.chosen();
        });
        if (!restored) throw;
    }
}

// Every action of the user waits for the backup of the set as opened, so
// that a failed backup leaves the set unchanged, open to read only.
void MainWindow::finishOpeningSet() {
    if (safety_ && safety_->finishOpening()) applyReadOnly(dataShown_);
}

void MainWindow::waitForOpeningBackup() { guarded([] {}); }

// ---- hooks of the core ----

void MainWindow::enableDataControls(bool on) {
    reportMenu_->menuAction()->setEnabled(on);
    copy_->setEnabled(on);
    cut_->setEnabled(on);
    exportMenu_->menuAction()->setEnabled(on);
    import_->setEnabled(on);
    if (!on) paste_->setEnabled(false);
    if (!on) pasteWanted_ = false;
    // Only a change is made: showing a part of the window before the window
    // itself lays it out at once, work that showing the window does again.
    const auto show = [](QWidget* w, bool visible) {
        if (w->isHidden() == visible) w->setVisible(visible);
    };
    for (QWidget* w : {static_cast<QWidget*>(subjectScroll_), static_cast<QWidget*>(split_)}) show(w, on);
    show(banner_, !on);
    if (!on) show(demonstrationButton_, hasDemonstrationSet(s_));
    applyReadOnly(on && safety_ && safety_->readOnly());
    dataShown_ = on;
    showWhereYouAre();
    refreshReportView();
}

// Every command that would change the set, the shared settings or the
// clipboard's cut pupils is off from the start, and says why on hover; the
// reports, exports, copies and views that only read stay on.
void MainWindow::applyReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    setWindowTitle(QString::fromLatin1(kProgramTitle) + (readOnly ? QStringLiteral(" - read only") : QString()));
    const QString why = readOnly ? readOnlyHoverText(safety_ ? safety_->readOnlyReason() : std::string()) : QString();
    for (const char* name : {"sup0", "sup1", "restore", "headings", "rsetup"}) {
        QAction* command = action(QString::fromLatin1(name));
        command->setEnabled(!readOnly);
        showWhyOff(*command, why);
    }
    for (QAction* command : {cut_, paste_, import_}) {
        if (readOnly) command->setEnabled(false);
        showWhyOff(*command, why);
    }
    paste_->setEnabled(pasteWanted_ && !readOnly);
    for (int index : {1, 3, 4, 5, 6, 7, 8}) {
        chooserButtons_[index]->setEnabled(!readOnly);
        showWhyOff(*chooserButtons_[index], why);
    }
    showUndoState();
}

void MainWindow::setPasteEnabled(bool enabled) {
    pasteWanted_ = enabled;
    paste_->setEnabled(enabled && !readOnly_);
}

void MainWindow::setBusy(bool busy) {
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void MainWindow::showSubjectHeadings() {
    for (int k = 0; k < kSubjects; ++k) subjectButtons_[k]->setHeading(toQt(s_.settings.headings.subjectHeadings[k].trimmed()));
    std::array<std::string, kSections> sections;
    for (int sec = 0; sec < kSections; ++sec) sections[sec] = s_.settings.headings.sectionHeadings[sec].trimmed();
    grid_->setSectionHeadings(sections);
    nameSubjectButtons();
    announceFocusCell();
}

void MainWindow::fillChooser(int index, const std::vector<std::string>& entries, int selected,
                             QString (*shown)(const std::string&)) {
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(entries.size()));
    for (const std::string& entry : entries) lines << shown(entry);
    combo_[index]->setLines(lines, selected);
}

void MainWindow::fillClassChooser() {
    fillChooser(0, s_.session.lists.classEntries, s_.session.lists.classSelected, toQt);
}

void MainWindow::fillPupilChooser() {
    fillChooser(1, s_.session.lists.pupilEntries, s_.session.lists.pupilSelected, visiblePupilText);
}

void MainWindow::fillReportChooser() {
    fillChooser(2, s_.session.lists.reportEntries, s_.session.lists.reportSelected, toQt);
}

void MainWindow::syncChooserSelections() {
    const int selected[3] = {s_.session.lists.classSelected, s_.session.lists.pupilSelected, s_.session.lists.reportSelected};
    for (int index = 0; index < 3; ++index) {
        if (combo_[index]->currentIndex() == selected[index]) continue;
        const QSignalBlocker block(combo_[index]);
        combo_[index]->setCurrentIndex(selected[index] < combo_[index]->count() ? selected[index] : -1);
    }
}

void MainWindow::drawSubjectGrid(bool empty) {
    grid_->draw(s_, empty);
    if (s_.session.currentSubject >= 0 && s_.session.currentSubject < kSubjects) subjectButtons_[s_.session.currentSubject]->setChecked(true);
    announceFocusCell();
}

// ---- choosers, subjects and the grid ----

void MainWindow::comboClick(int index, int line) {
    guarded([&] {
        if (index == 0) classChosen(s_, line);
        if (index == 1) pupilChosen(s_, line);
        if (index == 2) reportChosen(s_, line);
    });
}

void MainWindow::subjectButtonClicked(int subject) {
    guarded([&] {
        if (subject == s_.session.currentSubject) return;
        subjectChosen(s_, subject);
        showStatus(0);
    });
    subjectButtons_[s_.session.currentSubject]->setChecked(true);
}

void MainWindow::showStatus(int cell) {
    const GridStatus status = pointAtCell(s_, cell);
    statusLabels_[0]->setText(toQt(status.subject));
    statusLabels_[1]->setText(toQt(status.section));
    statusLabels_[2]->setText(toQt(status.comment));
    grid_->setCellPicture(cell, status.pictureCell);
    announceGridCell(cell);
    showCellInFull(cell);
}

void MainWindow::gridCellHovered(int cell) { showStatus(cell); }

void MainWindow::gridCellClicked(int cell) {
    if (readOnly_) return;  // a choice made here could never be stored
    guarded([&] {
        SelectionDialogView& dialog = *selectionDialog();
        const bool opened = clickCell(s_, cell, dialog.model(), [&] {
            dialog.fill();
            runner_(dialog);
        });
        if (opened) showStatus(cell);
    });
}

void MainWindow::alternativeKeyed(int cell, int alternative) {
    if (readOnly_ || isTestCell(cell % kSections, cell / kSections)) return;  // a test cell's digits are its scores
    guarded([&] {
        SelectionDialogView& dialog = *selectionDialog();
        clickCell(s_, cell, dialog.model(), [&] {
            dialog.fill();
            dialog.brickClicked(alternative);  // the dialog is never shown: chosen, or refused with a message
        });
    });
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!exiting_) {
        if (!mayExitWithCutPupils(s_)) {
            event->ignore();
            return;
        }
        exiting_ = true;
        guarded([&] { shutDown(s_); });
        safety_->setClosed();  // the set is free for others from now on
    }
    event->accept();
    quit_();
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Qt sizes a new window to part of the screen; this one wants all its
    // parts in view, as far as the screen allows.
    if (!fitted_ && !event->spontaneous()) {
        fitted_ = true;
        fitToScreen();
    }
}

void MainWindow::exitClicked() {
    if (!mayExitWithCutPupils(s_)) return;  // No keeps the program open
    exiting_ = true;  // leaving through Exit must not run the close handling again
    guarded([&] { shutDown(s_); });
    safety_->setClosed();
    quit_();
}

}  // namespace tallowby::ui
