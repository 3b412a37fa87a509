// The main window for keyboard and screen reader users, and its size: the
// grid's focus cell and keys, spoken names of the subject buttons and cells,
// the zoom of the cells, and the strip that says where the teacher is.
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <algorithm>

#include "app/window/cell_description.h"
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
#include "ui/window/main_window.h"

namespace tallowby::ui {

namespace {

constexpr const char* kNoPupilFiles = "No pupil files open";
constexpr int kNarrowSubjectButton = 40;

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
    grid_->setSpeech([this](int cell, QAccessible::Text what) {
        if (what == QAccessible::Name) return toQt(cellAccessibleName(s_, cell));
        if (what == QAccessible::Description) return toQt(cellAccessibleDescription(s_, cell));
        return QString();
    });
    connect(gridKeys_, &GridKeyboard::cellFocused, this, &MainWindow::gridCellHovered);
    connect(gridKeys_, &GridKeyboard::subjectStepRequested, this, &MainWindow::stepSubjectFromGrid);

    // The chooser buttons whose captions alone would sound alike.
    nameControl(chooserButtons_[5], QStringLiteral("Delete pupil"), chooserButtons_[5]->toolTip());
    nameControl(chooserButtons_[8], QStringLiteral("Delete report"), chooserButtons_[8]->toolTip());
    for (int index = 0; index < 3; ++index) nameControl(combo_[index], chooserFrames_[index]->title());
    // "View All" and "View Part" open the report output window.
    chooserButtons_[0]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    chooserButtons_[9]->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R));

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
}

void MainWindow::nameSubjectButtons() {
    for (int k = 0; k < kSubjects; ++k) {
        const QString heading = toQt(s_.settings.headings.subjectHeadings[k].trimmed());
        const QString number = QStringLiteral("Subject %1").arg(k + 1);
        nameControl(subjectButtons_[k], heading.isEmpty() ? number : heading, number);
    }
}

void MainWindow::fitSubjectButtons() {
    // Narrow buttons keep the fifteen in one row; a large font widens them all alike.
    int width = kNarrowSubjectButton;
    const int padding = 2 * (style()->pixelMetric(QStyle::PM_ButtonMargin) + style()->pixelMetric(QStyle::PM_DefaultFrameWidth));
    for (QPushButton* button : subjectButtons_)
        width = std::max(width, button->fontMetrics().horizontalAdvance(button->text().replace(QStringLiteral("&&"), QStringLiteral("&"))) + padding + 4);
    for (QPushButton* button : subjectButtons_) button->setFixedWidth(width);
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
