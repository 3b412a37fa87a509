// The main window for keyboard and screen reader users, and its size: the
// grid's focus cell and keys, spoken names of the subject buttons and cells,
// the zoom of the cells, and the strip that says where the teacher is.
#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <algorithm>

#include "app/editing/editing_buttons.h"
#include "app/window/cell_description.h"
#include "app/window/subject_choices.h"
#include "app/window/grid_status.h"
#include "app/window/where_you_are.h"
#include "store/file_io.h"
#include "ui/accessibility.h"
#include "ui/dialogs/comments/comment_dialogs_access.h"
#include "ui/dialogs/comments/link_dialog.h"
#include "ui/dialogs/comments/selection_dialog.h"
#include "ui/grid/comment_grid.h"
#include "ui/grid/grid_cell.h"
#include "ui/grid/grid_keyboard.h"
#include "ui/grid/grid_zoom.h"
#include "ui/grid/zoom_setting.h"
#include "ui/text_codec.h"
#include "ui/window/chooser_box.h"
#include "ui/window/location_bar.h"
#include "ui/window/dialog_fit.h"
#include "ui/window/fitting_scroll_area.h"
#include "ui/window/main_window.h"
#include "ui/window/report_preview_pane.h"
#include "ui/window/subject_button.h"

namespace tallowby::ui {

namespace {

constexpr const char* kNoPupilFiles = "No pupil files open";

QAction* shortcutAction(QWidget* window, const char* name, const QList<QKeySequence>& keys) {
    auto* action = new QAction(window);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(keys);
    window->addAction(action);
    return action;
}

}  // namespace

void MainWindow::setUpKeyboardAndNames() {
    gridKeys_ = new GridKeyboard(*grid_);
    // Columns without any comment in the bank are passed by: nothing to choose there.
    gridKeys_->setColumnStep([this](int item, int step) { return nextUsedColumn(s_, s_.session.currentSubject, item, step); });
    grid_->setSpeech([this](int cell, QAccessible::Text what) {
        if (what == QAccessible::Name) return toQt(cellAccessibleName(s_, cell));
        if (what == QAccessible::Description) return toQt(cellAccessibleDescription(s_, cell));
        return QString();
    });
    connect(gridKeys_, &GridKeyboard::cellFocused, this, &MainWindow::gridCellHovered);
    connect(gridKeys_, &GridKeyboard::subjectStepRequested, this, &MainWindow::stepSubjectFromGrid);
    connect(gridKeys_, &GridKeyboard::alternativeKeyed, this, &MainWindow::alternativeKeyed);

    // The chooser buttons whose captions alone would sound alike.
    nameControl(chooserButtons_[5], QStringLiteral("Delete pupil"), chooserButtons_[5]->toolTip());
    nameControl(chooserButtons_[8], QStringLiteral("Delete report"), chooserButtons_[8]->toolTip());
    for (int index = 0; index < 3; ++index) nameControl(combo_[index], chooserFrames_[index]->title());
    // "View All" and "View Part" open the report output window.
    chooserButtons_[0]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    chooserButtons_[9]->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R));
    // Straight to where a report is made: the class list (Alt+A, cl"a"ss), the pupil list (Alt+U,
    // p"u"pils; Alt+C and Alt+P are Copy and Paste), the grid and the report's details.
    connect(shortcutAction(this, "toClasses", {QKeySequence(Qt::ALT | Qt::Key_A)}), &QAction::triggered, this,
            [this] { combo_[0]->setFocus(Qt::ShortcutFocusReason); });
    connect(shortcutAction(this, "toPupils", {QKeySequence(Qt::ALT | Qt::Key_U)}), &QAction::triggered, this,
            [this] { combo_[1]->setFocus(Qt::ShortcutFocusReason); });
    connect(shortcutAction(this, "toGrid", {QKeySequence(Qt::ALT | Qt::Key_G)}), &QAction::triggered, this,
            [this] { gridKeys_->setFocusCell(gridKeys_->focusCell(), true); });
    connect(shortcutAction(this, "reportDetails", {QKeySequence(Qt::CTRL | Qt::Key_D)}), &QAction::triggered, this, [this] {
        if (QPushButton* details = chooserButtons_[kReportDetailsButton]; details->isEnabled()) details->click();
    });

    locationBar_ = new LocationBar(this);
    // The grip goes first: the status bar lays itself out anew at each change.
    statusBar()->setSizeGripEnabled(false);
    statusBar()->addPermanentWidget(locationBar_, 1);
    connect(locationBar_, &LocationBar::zoomStepRequested, this, &MainWindow::zoomBy);
    addZoomActions();
    locationBar_->showZoom(gridZoomPercent());
    showWhereYouAre();
}

void MainWindow::addZoomActions() {
    QAction* larger = shortcutAction(this, "zoomIn", {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    QAction* smaller = shortcutAction(this, "zoomOut", {QKeySequence::ZoomOut, QKeySequence(Qt::CTRL | Qt::Key_Underscore)});
    QAction* normal = shortcutAction(this, "zoomNormal", {QKeySequence(Qt::CTRL | Qt::Key_0)});
    connect(larger, &QAction::triggered, this, [this] { zoomBy(1); });
    connect(smaller, &QAction::triggered, this, [this] { zoomBy(-1); });
    connect(normal, &QAction::triggered, this, [this] { zoomBy(0); });
}

void MainWindow::setModalRunner(ModalRunner runner) {
    runner_ = [this, run = std::move(runner)](QDialog& dialog) {
        beforeShowing(dialog);
        run(dialog);
    };
}

void MainWindow::beforeShowing(QDialog& dialog) {
    if (&dialog == selectionDialog_) describeSelectionDialog(*selectionDialog_, s_);
    if (&dialog == linkDialog_) {
        describeLinkDialog(*linkDialog_, s_);
        linkDialog_->brick(s_.session.currentSection)->setFocus(Qt::OtherFocusReason);
    }
    fitDialogToScreen(dialog, this);
}

void MainWindow::rememberPreviewShown(bool shown) {
    if (s_.files.folder.empty()) return;
    try {
        writePreviewShown(s_.files.settingsFolder(), shown);
    } catch (const IoError& error) {
        s_.ui->showMessage("Sorry, but the report beside the grid could not be remembered in file " +
                               zoomSettingPath(s_.files.settingsFolder()) + ": " + error.description,
                           kProgramTitle, MessageIcon::Information);
    }
}

void MainWindow::nameSubjectButtons() {
    for (int k = 0; k < kSubjects; ++k) {
        const QString heading = subjectButtons_[k]->heading();
        const QString number = QStringLiteral("Subject %1").arg(k + 1);
        const int chosen = subjectButtons_[k]->choices();
        const QString held = chosen == 0   ? QStringLiteral("nothing chosen")
                             : chosen == 1 ? QStringLiteral("1 chosen")
                                           : QStringLiteral("%1 chosen").arg(chosen);
        nameControl(subjectButtons_[k], heading.isEmpty() ? number : heading, number + QStringLiteral(", ") + held);
    }
}

// After each action of the teacher, not on every paint or movement of the
// mouse: one report is composed, and only while it is shown.
void MainWindow::refreshReportView() {
    const std::array<int, kSubjects> counts = choicesPerSubject(s_);
    bool changed = false;
    for (int k = 0; k < kSubjects; ++k) {
        changed = changed || subjectButtons_[k]->choices() != counts[k];
        subjectButtons_[k]->setChoices(counts[k]);
    }
    if (changed) nameSubjectButtons();
    if (previewPane_->isHidden()) return;
    preview_.refresh(s_);
    previewPane_->showPreview(preview_);
}

void MainWindow::showCellInFull(int cell) {
    const QString sentence = toQt(cellAccessibleDescription(s_, cell));
    const QString where = toQt(cellAccessibleName(s_, cell));
    previewPane_->showCellText(where, sentence);
    // The status strip cuts the sentence; its tool tip and the cell's hold it whole.
    statusLabels_[2]->setToolTip(sentence);
    if (CellStrip* strip = grid_->stripOf(cell)) strip->setToolTip(sentence.isEmpty() ? where : sentence);
}

void MainWindow::goToSentence(int subject, int cell) {
    if (subject < 0 || subject >= kSubjects || cell < 0 || cell >= kGridCells) return;
    if (subject != s_.session.currentSubject) subjectButtonClicked(subject);
    gridKeys_->setFocusCell(cell, true);
    gridCellHovered(cell);
}

QScrollArea* MainWindow::gridScroll() const { return workScroll_; }

void MainWindow::showReportPreview(bool shown) {
    previewAction_->setChecked(shown);
    if (previewPane_->isHidden() == shown) previewPane_->setVisible(shown);
    if (shown) refreshReportView();
}

void MainWindow::fitToScreen() {
    if (isMaximized() || isFullScreen()) return;
    const QScreen* shownOn = screen();
    if (!shownOn) return;
    const QSize frame = frameGeometry().size() - geometry().size();
    const QSize room = shownOn->availableGeometry().size() - frame;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);  // the new font's sizes
    if (QLayout* whole = layout()) whole->activate();
    const bool normal = gridZoomPercent() == kNormalZoom;
    const QSize wanted = normal && normalSize_.isValid() ? normalSize_ : sizeHint().expandedTo(minimumSizeHint());
    // Whatever asks for more than the screen scrolls instead of growing the window.
    resize(wanted.boundedTo(room));
}

void MainWindow::announceGridCell(int cell) {
    // The names are read when asked for; a screen reader in use hears the change.
    if (CellStrip* strip = grid_->stripOf(cell)) strip->announce(cell, QAccessible::NameChanged);
}

void MainWindow::announceFocusCell() {
    if (gridKeys_ && gridKeys_->focusedCell() >= 0) announceGridCell(gridKeys_->focusedCell());
}

void MainWindow::showWhereYouAre() {
    if (!locationBar_) return;
    const QString where = dataShown_ ? toQt(whereYouAreLine(whereYouAre(s_))) : QString::fromLatin1(kNoPupilFiles);
    locationBar_->showWhere(where);
    if (accessibleDescription() != where) setAccessibleDescription(where);
}

void MainWindow::stepSubjectFromGrid(int step) {
    const int subject = s_.session.currentSubject + step;
    if (subject < 0 || subject >= kSubjects) return;
    subjectButtonClicked(subject);
    // The keyboard stays on its cell, and the status strip follows the keyboard.
    showStatus(gridKeys_->focusCell());
}

void MainWindow::setZoomPercent(int percent) {
    if (gridZoomPercent() == kNormalZoom && isVisible() && !isMaximized() && !isFullScreen()) normalSize_ = size();
    setGridZoomPercent(percent);
    locationBar_->showZoom(gridZoomPercent());
    // The cells were made at the zoom they show: at start-up at the normal
    // zoom there is nothing to redraw or lay out again.
    if (gridZoomPercent() == shownZoom_) return;
    shownZoom_ = gridZoomPercent();
    grid_->applyZoom();
    // The cells' new size reaches the window's own layout now, not some events
    // later, so that no frame is squeezed below the cells it holds.
    for (QWidget* w = grid_; w; w = w->parentWidget()) {
        if (QLayout* layout = w->layout()) {
            layout->invalidate();
            layout->activate();
        }
    }
    for (QDialog* dialog : {static_cast<QDialog*>(selectionDialog_), static_cast<QDialog*>(linkDialog_)})
        if (dialog)
            for (GridCell* brick : dialog->findChildren<GridCell*>()) brick->applyZoom();
    if (isVisible()) fitToScreen();
}

void MainWindow::zoomBy(int step) {
    const int wanted = step == 0 ? kNormalZoom : steppedZoom(gridZoomPercent(), step);
    if (wanted == gridZoomPercent()) return;
    setZoomPercent(wanted);
    if (s_.files.folder.empty()) return;
    try {
        writeZoomSetting(s_.files.settingsFolder(), wanted);
    } catch (const IoError& error) {
        // Only a preference is lost: say so, and go on.
        s_.ui->showMessage("Sorry, but the zoom could not be remembered in file " + zoomSettingPath(s_.files.settingsFolder()) +
                              ": " + error.description,
                          kProgramTitle, MessageIcon::Information);
    }
}

}  // namespace tallowby::ui
