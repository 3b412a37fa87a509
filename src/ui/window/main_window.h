#pragma once
// Formbl, the main window "Tallowby": menus, subject buttons, the class, pupil
// and report choosers with their buttons, the status strip, the comment grid
// and the no-data banner. The core keeps the lists and the state; the window
// shows them and hands every command to the core or to a dialog.
#include <QMainWindow>
#include <array>
#include <functional>
#include <future>
#include <memory>
#include <string>

#include "app/app_state.h"
#include "app/editing/undo_history.h"
#include "app/ui_port.h"
#include "app/window/report_preview.h"
#include "comments/comment_files.h"
#include "ui/dialogs/modal_runner.h"
#include "ui/fatal_guard.h"
#include "ui/window/chooser_box.h"
#include "ui/window/subject_button.h"

class QAction;
class QActionGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;
class QSplitter;

namespace tallowby {
class EditingDialogs;
class SetSafety;
}

namespace tallowby::ui {

class CommentGrid;
class EncodingMenu;
class PrintToMemory;
class FittingScrollArea;
class ReportPreviewPane;
class GridKeyboard;
class LinkDialogView;
class LocationBar;
class SelectionDialogView;

// The main window, and the core's ViewUpdates: the core tells it what changed.
class MainWindow : public QMainWindow, public ViewUpdates {
    Q_OBJECT
public:
    using FatalHandler = std::function<void(const std::string& message)>;

    // `dialogs` answers messages, questions and file choices: QtDialogs in the
    // program, a script in tests.
    MainWindow(AppState& s, UserDialogs& dialogs, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Start-up of the program in programFolder, its comment bank taken from
    // bankReading when given; false when it ended in a fatal error. The
    // program starts through startWindow (ui/start_window.h).
    bool startUp(const std::string& programFolder, std::future<CommentBankRead> bankReading = {});
    // The open set's backup as it was opened is made on a background task:
    // waits for it and says so when it failed, as the window does by itself
    // when the task ends and before each action of the user.
    void waitForOpeningBackup();

    void setFatalHandler(FatalHandler handler) { fatal_ = std::move(handler); }
    // Every dialog of the window is shown through runner, after beforeShowing.
    void setModalRunner(ModalRunner runner);
    void setQuitHandler(std::function<void()> quit) { quit_ = std::move(quit); }
    void setEditingDialogs(EditingDialogs* dialogs) { editing_ = dialogs; }

    // What the core tells the window (ViewUpdates).
    void setBusy(bool busy) override;
    void showDataControls(bool on) override { enableDataControls(on); }
    void setPasteEnabled(bool enabled) override;
    void headingsChanged() override { showSubjectHeadings(); }
    void classListChanged() override { fillClassChooser(); }
    void pupilListChanged() override { fillPupilChooser(); }
    void reportListChanged() override { fillReportChooser(); }
    void drawGrid(bool empty) override { drawSubjectGrid(empty); }
    void showReportLines(const std::vector<std::string>& lines) override;

    void enableDataControls(bool on);
    void showSubjectHeadings();
    void fillClassChooser();
    void fillPupilChooser();
    void fillReportChooser();
    void drawSubjectGrid(bool empty);

    // Parts, for tests and the screenshot.
    ChooserBox* chooser(int index) const { return combo_[index]; }
    SubjectButton* subjectButton(int subject) const { return subjectButtons_[subject]; }
    QPushButton* chooserButton(int index) const { return chooserButtons_[index]; }
    QLabel* statusLabel(int index) const { return statusLabels_[index]; }
    QGroupBox* chooserFrame(int index) const { return chooserFrames_[index]; }
    CommentGrid* grid() const { return grid_; }
    QFrame* banner() const { return banner_; }
    QWidget* statusStrip() const { return statusFrame_; }
    SelectionDialogView* selectionDialog();  // made on first use, as the link dialog
    LinkDialogView* linkDialog();
    QAction* action(const QString& name) const;  // by object name, e.g. "pastepup"
    GridKeyboard* gridKeyboard() const { return gridKeys_; }
    LocationBar* locationBar() const { return locationBar_; }
    ReportPreviewPane* previewPane() const { return previewPane_; }
    const ReportPreview& preview() const { return preview_; }
    QScrollArea* gridScroll() const;

    // The report beside the grid, shown or hidden; remembered in window.ini.
    void showReportPreview(bool shown);
    // The window in the screen's room: at its wanted size, never larger than
    // the screen; at the normal zoom the size it had there before.
    void fitToScreen();

    // The grid's zoom (100..300): cells and bricks redrawn at once. zoomBy
    // steps it (0 back to normal) and remembers it in the program folder.
    void setZoomPercent(int percent);
    void zoomBy(int step);

public slots:
    void comboClick(int index, int line);  // a line chosen in chooser index by the user
    void subjectButtonClicked(int subject);
    void gridCellHovered(int cell);
    void gridCellClicked(int cell);
    // A digit typed on a grid cell chooses that comment, as Space and the digit do.
    void alternativeKeyed(int cell, int alternative);
    void chooserButtonClicked(int index);

    // Menu commands, one slot each.
    void setupClicked(int index);   // Setup: Main Pupil Files, Additional Pupil File
    void headingsClick();
    void layoutSetupClicked();         // Report, Set up
    void outputKindChosen(int index); // Report, Print to
    void printClicked(int index);  // Report, One / Selection
    void loadSetClicked(int index);
    void copyCutClicked(int index);  // Copy, Cut
    void pasteClicked();
    void exportClicked(int index);    // Export, One / Selection
    void importClicked();
    void exitClicked();
    void restoreClick();           // Setup, Restore Backup
    void overviewClick();  // Report, Class Overview
    void similarClick();   // Report, Reports That Read Alike
    void findSentenceClick();  // Report, Find a Sentence (Ctrl+F)
    void undoClicked();  // Report, Undo (Ctrl+Z)
    void redoClicked();  // Report, Redo (Ctrl+Shift+Z, Ctrl+Y)
    void openDemonstrationClicked();  // the banner's button: the demonstration pupils as an additional set
    void helpClicked(bool keyboardOnly);  // Help, User Guide (F1) / Keyboard
    void goToSentence(int subject, int cell);  // a sentence of the report beside the grid chosen

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildMenus();
    QWidget* buildChoosers();
    QWidget* buildStatusStrip();
    void makeCommentDialogs();
    void fillChooser(int index, const std::vector<std::string>& entries, int selected, QString (*shown)(const std::string&));
    void guarded(const std::function<void()>& work);
    void openOrOfferRestore(const std::function<void()>& open);
    void finishOpeningSet();
    void syncChooserSelections();
    void showStatus(int cell);
    void applyReadOnly(bool readOnly);  // every changing command off while another program holds the set
    void showUndoState();  // Undo and Redo on or off, named by the change they would undo or redo

    // Keyboard, screen reader, zoom and "where you are" (main_window_access.cpp).
    void setUpKeyboardAndNames();
    void addZoomActions();
    void beforeShowing(QDialog& dialog);
    void nameSubjectButtons();
    void refreshReportView();  // the report beside the grid and the subjects' counts, after an action
    void showCellInFull(int cell);
    void rememberPreviewShown(bool shown);
    void announceGridCell(int cell);
    void announceFocusCell();
    void showWhereYouAre();
    void stepSubjectFromGrid(int step);

    AppState& s_;
    UserDialogs& dialogs_;
    FatalHandler fatal_;
    ModalRunner runner_ = execRunner();
    Guard guard_;
    std::function<void()> quit_;
    EditingDialogs* editing_ = nullptr;
    bool exiting_ = false;
    int actionDepth_ = 0;  // guarded work running, nested dialogs' included
    std::unique_ptr<SetSafety> safety_;  // the open set's lock and backups
    bool readOnly_ = false;
    bool pasteWanted_ = false;  // "Paste" as copy and cut left it, whatever read only does to it

    QWidget* subjectRow_ = nullptr;
    FittingScrollArea* subjectScroll_ = nullptr;
    std::array<SubjectButton*, kSubjects> subjectButtons_{};
    QSplitter* split_ = nullptr;
    FittingScrollArea* workScroll_ = nullptr;  // the choosers, the status strip and the grid
    ReportPreviewPane* previewPane_ = nullptr;
    ReportPreview preview_;
    QAction* previewAction_ = nullptr;
    bool fitted_ = false;  // laid out in the screen's room when first shown
    QSize normalSize_;  // the window's size at the normal zoom, given back by Ctrl+0
    QWidget* chooserRow_ = nullptr;
    std::array<QGroupBox*, 3> chooserFrames_{};
    std::array<ChooserBox*, 3> combo_{};
    std::array<QPushButton*, 10> chooserButtons_{};
    QWidget* statusFrame_ = nullptr;
    std::array<QLabel*, 3> statusLabels_{};
    CommentGrid* grid_ = nullptr;
    GridKeyboard* gridKeys_ = nullptr;
    QFrame* banner_ = nullptr;
    QPushButton* demonstrationButton_ = nullptr;  // on the banner while no pupil files are open
    LocationBar* locationBar_ = nullptr;
    bool dataShown_ = false;
    int shownZoom_ = 0;  // the zoom the grid's cells have now

    QMenu* reportMenu_ = nullptr;
    QMenu* exportMenu_ = nullptr;
    QAction* copy_ = nullptr;
    QAction* cut_ = nullptr;
    QAction* paste_ = nullptr;
    QAction* import_ = nullptr;
    QActionGroup* printTo_ = nullptr;
    std::array<QAction*, 7> outputKindActions_{};  // the fifth is "PDF File", then "Mail Merge CSV File", "OpenDocument Text"
    EncodingMenu* encodingMenu_ = nullptr;  // under "Print to": the files' encoding
    PrintToMemory* printToMemory_ = nullptr;  // the "Print to" choice kept in window.ini

    UndoHistory undo_;  // of the pupil on screen
    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;

    LinkDialogView* linkDialog_ = nullptr;
    SelectionDialogView* selectionDialog_ = nullptr;
};

}  // namespace tallowby::ui
