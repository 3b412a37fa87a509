// The menu bar of the main window and one slot per command. Every menu and
// item has an access key (the letter after '&'); the common commands have
// shortcuts too.
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

#include "app/clipboard/clipboard.h"
#include "app/dialogs/find_sentence_logic.h"
#include "app/dialogs/headings_dialog_logic.h"
#include "app/dialogs/layout_dialog_logic.h"
#include "app/editing/editing_buttons.h"
#include "app/startup/data_folder_choice.h"
#include "app/startup/pupil_sets.h"
#include "app/window/main_lists.h"
#include "ui/aids/aids_menu.h"
#include "ui/print/print_to_memory.h"
#include "ui/aids/spelling_highlighter.h"
#include "ui/dialogs/clipboard_menu.h"
#include "ui/dialogs/comments/find_sentence_dialog.h"
#include "ui/dialogs/export_options_dialog.h"
#include "ui/dialogs/help_dialog.h"
#include "ui/dialogs/report_output_window.h"
#include "ui/dialogs/restore_dialog.h"
#include "ui/dialogs/setup_dialog.h"
#include "ui/print/encoding_menu.h"
#include "ui/print/print_menu.h"
#include "ui/text_codec.h"
#include "ui/window/main_window.h"
#include "ui/window/read_only_tips.h"

namespace tallowby::ui {

namespace {

// Each command gets both a caption and an object name; action(name) finds commands by the object
// name, so a caption can change without breaking a lookup such as "pastepup".
QAction* namedAction(QObject* parent, const char* caption, const char* name) {
    auto* action = new QAction(QString::fromLatin1(caption), parent);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

}  // namespace

// The bar is built left to right: Setup, Headings (a plain item on the bar itself), Report, Load,
// Copy, Cut, Paste, Export, Import, Exit and Help. The actions kept in fields are the ones other
// methods later switch on or off, check or rename.
void MainWindow::buildMenus() {
    QMenuBar* bar = menuBar();

    showTipsOnMenuBar(*bar);  // a command switched off says why
    QMenu* setupMenu = bar->addMenu(QStringLiteral("&Setup"));
    setupMenu->menuAction()->setObjectName(QStringLiteral("msup"));
    setupMenu->setToolTipsVisible(true);
    const char* setupItems[2] = {"&Main Pupil Files", "&Additional Pupil File"};
    // k is passed on as the index that setupClicked takes: 0 for the main pupil files, 1 for the
    // additional pupil file, matching the object names sup0 and sup1.
    for (int k = 0; k < 2; ++k) {
        QAction* setupAction = namedAction(setupMenu, setupItems[k], k == 0 ? "sup0" : "sup1");
        setupMenu->addAction(setupAction);
        connect(setupAction, &QAction::triggered, this, [this, k] { setupClicked(k); });
    }
    setupMenu->addSeparator();
    QAction* restore = namedAction(setupMenu, "&Restore Backup", "restore");
    setupMenu->addAction(restore);
    connect(restore, &QAction::triggered, this, &MainWindow::restoreClick);

    QAction* headings = namedAction(bar, "&Headings", "headings");
    bar->addAction(headings);
    connect(headings, &QAction::triggered, this, &MainWindow::headingsClick);

    reportMenu_ = bar->addMenu(QStringLiteral("&Report"));
    reportMenu_->menuAction()->setObjectName(QStringLiteral("pmenu"));
    reportMenu_->setToolTipsVisible(true);
    // Undo and Redo start with plain captions; showUndoState later turns them on or off and adds
    // the name of the change to their text.
    undoAction_ = namedAction(reportMenu_, "U&ndo", "undo");
    undoAction_->setShortcut(QKeySequence::Undo);
    reportMenu_->addAction(undoAction_);
    connect(undoAction_, &QAction::triggered, this, &MainWindow::undoClicked);
    redoAction_ = namedAction(reportMenu_, "&Redo", "redo");
    redoAction_->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    reportMenu_->addAction(redoAction_);
    connect(redoAction_, &QAction::triggered, this, &MainWindow::redoClicked);
    reportMenu_->addSeparator();
    QAction* layoutSetupAction = namedAction(reportMenu_, "Set &up", "rsetup");
    reportMenu_->addAction(layoutSetupAction);
    connect(layoutSetupAction, &QAction::triggered, this, &MainWindow::layoutSetupClicked);
    reportMenu_->addSeparator();
    QMenu* printToMenu = reportMenu_->addMenu(QStringLiteral("Print &to"));
    printToMenu->menuAction()->setObjectName(QStringLiteral("oput"));
    // Exclusive: checking one kind unchecks the other six, so exactly one "Print to" choice shows
    // as chosen at a time.
    printTo_ = new QActionGroup(this);
    printTo_->setExclusive(true);
    // These three captions come from shared constants with '&' put in front here, so their access
    // key is their first letter. The strings are locals because kinds only holds their c_str
    // pointers, which must stay valid until namedAction has copied each caption.
    const std::string pdfFile = std::string("&") + kPdfFileCaption;
    const std::string mergeFile = std::string("&") + kMergeCsvCaption;
    const std::string odtFile = std::string("&") + kOpenDocumentCaption;
    const char* kinds[7] = {"&ASCII File", "&CSV File", "CSV File + &Header", "&Default Printer", pdfFile.c_str(),
                            mergeFile.c_str(), odtFile.c_str()};
    // Index k ties together the item, its object name (rtype0 to rtype6) and the entry of
    // kPrintToChoices that outputKindChosen stores, so reordering kinds changes what each item
    // prints to.
    for (int k = 0; k < 7; ++k) {
        outputKindActions_[k] = namedAction(printToMenu, kinds[k], ("rtype" + std::to_string(k)).c_str());
        outputKindActions_[k]->setCheckable(true);
        printTo_->addAction(outputKindActions_[k]);
        printToMenu->addAction(outputKindActions_[k]);
        connect(outputKindActions_[k], &QAction::triggered, this, [this, k] { outputKindChosen(k); });
    }
    // "ASCII File" is the choice at first. PrintToMemory is made only after all seven actions
    // exist, because it is handed the whole array of them.
    outputKindActions_[0]->setChecked(true);
    // The encoding menu is given the "Print to" submenu only after the seven kinds have been added
    // to it.
    encodingMenu_ = new EncodingMenu(s_, *printToMenu, this);
    printToMemory_ = new PrintToMemory(s_, outputKindActions_, this);
    reportMenu_->addSeparator();
    // The same two captions are used again below for the Export menu.
    const char* printItems[2] = {"&One", "&Selection"};
    for (int k = 0; k < 2; ++k) {
        QAction* print = namedAction(reportMenu_, printItems[k], k == 0 ? "pone0" : "pone1");
        // Ctrl+P prints one report; Ctrl+Shift+P prints a selection.
        print->setShortcut(k == 0 ? QKeySequence(Qt::CTRL | Qt::Key_P) : QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
        reportMenu_->addAction(print);
        connect(print, &QAction::triggered, this, [this, k] { printClicked(k); });
    }
    reportMenu_->addSeparator();
    QAction* overview = namedAction(reportMenu_, "&Class Overview", "overview");
    reportMenu_->addAction(overview);
    connect(overview, &QAction::triggered, this, &MainWindow::overviewClick);
    QAction* similar = namedAction(reportMenu_, "Reports That Read &Alike", "similar");
    reportMenu_->addAction(similar);
    connect(similar, &QAction::triggered, this, &MainWindow::similarClick);
    reportMenu_->addSeparator();
    QAction* find = namedAction(reportMenu_, "&Find a Sentence...", "findSentence");
    find->setShortcut(QKeySequence::Find);
    reportMenu_->addAction(find);
    connect(find, &QAction::triggered, this, &MainWindow::findSentenceClick);
    // The item starts checked. Its handler both shows or hides the pane and writes the choice to
    // window.ini; showReportPreview called on its own sets the check mark and the pane but writes
    // nothing.
    previewAction_ = namedAction(reportMenu_, "Report &Beside the Grid", "reportPreview");
    previewAction_->setCheckable(true);
    previewAction_->setChecked(true);
    previewAction_->setShortcut(QKeySequence(Qt::Key_F6));
    reportMenu_->addAction(previewAction_);
    connect(previewAction_, &QAction::triggered, this, [this](bool shown) {
        showReportPreview(shown);
        rememberPreviewShown(shown);
    });

    QMenu* loadMenu = bar->addMenu(QStringLiteral("&Load"));
    loadMenu->menuAction()->setObjectName(QStringLiteral("loadmenu"));
    const char* loadItems[2] = {"&Main Pupil File", "&Additional Pupil File"};
    for (int k = 0; k < 2; ++k) {
        QAction* loadSetAction = namedAction(loadMenu, loadItems[k], k == 0 ? "loadpf0" : "loadpf1");
        loadMenu->addAction(loadSetAction);
        connect(loadSetAction, &QAction::triggered, this, [this, k] { loadSetClicked(k); });
    }
    loadMenu->addSeparator();
    QAction* dataFolder = namedAction(loadMenu, "Data &Folder...", "datafolder");
    loadMenu->addAction(dataFolder);
    connect(dataFolder, &QAction::triggered, this, [this] { guarded([&] { chooseDataFolder(s_); }); });

    copy_ = namedAction(bar, "&Copy", "copypup0");
    cut_ = namedAction(bar, "Cu&t", "copypup1");
    paste_ = namedAction(bar, "&Paste", "pastepup");
    // Paste starts off; the core turns it on through setPasteEnabled once copy or cut has left
    // something to paste.
    paste_->setEnabled(false);
    bar->addAction(copy_);
    bar->addAction(cut_);
    bar->addAction(paste_);
    connect(copy_, &QAction::triggered, this, [this] { copyCutClicked(0); });
    connect(cut_, &QAction::triggered, this, [this] { copyCutClicked(1); });
    connect(paste_, &QAction::triggered, this, &MainWindow::pasteClicked);

    exportMenu_ = bar->addMenu(QStringLiteral("&Export"));
    exportMenu_->menuAction()->setObjectName(QStringLiteral("expmenu"));
    for (int k = 0; k < 2; ++k) {
        QAction* exportAction = namedAction(exportMenu_, printItems[k], k == 0 ? "expup0" : "expup1");
        exportMenu_->addAction(exportAction);
        connect(exportAction, &QAction::triggered, this, [this, k] { exportClicked(k); });
    }

    import_ = namedAction(bar, "&Import", "impmenu");
    bar->addAction(import_);
    connect(import_, &QAction::triggered, this, &MainWindow::importClicked);

    QAction* exitAction = namedAction(bar, "E&xit", "senexit");
    exitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    bar->addAction(exitAction);
    connect(exitAction, &QAction::triggered, this, &MainWindow::exitClicked);

    QMenu* helpMenu = bar->addMenu(QStringLiteral("Help (F&1)"));  // H, e, l and p already open other menus
    helpMenu->menuAction()->setObjectName(QStringLiteral("helpmenu"));
    QAction* guide = namedAction(helpMenu, "&User Guide", "helpGuide");
    // F1 reaches the guide through the platform's HelpContents key; the menu's own access key is
    // the 1 in its caption.
    guide->setShortcut(QKeySequence::HelpContents);
    helpMenu->addAction(guide);
    connect(guide, &QAction::triggered, this, [this] { helpClicked(false); });
    QAction* keys = namedAction(helpMenu, "&Keyboard", "helpKeys");
    helpMenu->addAction(keys);
    connect(keys, &QAction::triggered, this, [this] { helpClicked(true); });
}

// A linear search of every QAction below the window, found recursively: menu items, the menus' own
// actions (such as "pmenu") and the window's shortcut actions. The first match is returned, or
// nullptr when no action has that name.
QAction* MainWindow::action(const QString& name) const {
    for (QAction* a : findChildren<QAction*>())
        if (a->objectName() == name) return a;
    return nullptr;
}

// index must lie in 0..6. The check mark is set here too, so a call that does not come from the
// menu also moves it.
void MainWindow::outputKindChosen(int index) {
    s_.outputKind = ui::kPrintToChoices[index];
    outputKindActions_[index]->setChecked(true);
}

// The demonstration pupils open as an additional set, by the same guarded and restore-offering
// path that the Load commands take.
void MainWindow::openDemonstrationClicked() {
    guarded([&] { openOrOfferRestore([&] { openAdditionalSet(s_, demonstrationSetFolder(s_)); }); });
}

// Help is not guarded: it changes no data and only shows the guide through runner_.
void MainWindow::helpClicked(bool keyboardOnly) { showUserGuide(this, runner_, keyboardOnly); }

// Index 0 loads the main set; any other index loads an additional set. Either way, opening goes
// through openOrOfferRestore inside guarded.
void MainWindow::loadSetClicked(int index) {
    guarded([&] {
        openOrOfferRestore([&] {
            if (index == 0)
                loadMainSet(s_);
            else
                loadAdditionalSet(s_);
        });
    });
}

void MainWindow::chooserButtonClicked(int index) {
    if (!editing_) return;  // the editing dialogs are not attached yet
    if (readOnly_ && index != 0 && index != 9) return;  // only the two views of the report read
    // The namespace is written out because, inside the class, the bare name would resolve to this
    // member slot.
    guarded([&] { tallowby::chooserButtonClicked(s_, *editing_, index); });
}

// The output window lives on this frame, so runner_ must be done with it before the method
// returns. Spelling is attached before the window is shown, so the text is marked from the start.
void MainWindow::showReportLines(const std::vector<std::string>& lines) {
    ReportOutputWindow outputWindow(lines, this);
    attachSpelling(outputWindow.textBox(), s_);
    runner_(outputWindow);
}

// ---- Commands carried out by dialogs of their own, attached later ----

void MainWindow::setupClicked(int index) {
    // The namespace prefix is needed for the same reason: the member with the same name would
    // otherwise hide the free function.
    guarded([&] { tallowby::ui::setupClicked(s_, index, runner_, this); });
}
void MainWindow::headingsClick() {
    if (!editing_) return;
    guarded([&] { tallowby::headingsClick(s_, *editing_); });
}
void MainWindow::layoutSetupClicked() {
    if (!editing_) return;
    guarded([&] { runLayoutDialog(s_, *editing_); });
}
void MainWindow::printClicked(int index) {
    // The braced argument is made of the runner, this window as parent, and a default-constructed
    // third member.
    guarded([&] { tallowby::ui::printClicked(s_, index, {runner_, this, {}}); });
}
void MainWindow::copyCutClicked(int index) {
    guarded([&] { tallowby::ui::copyCutClicked(s_, index, runner_, this); });
}
void MainWindow::pasteClicked() {
    guarded([&] { pastePupils(s_); });
}
void MainWindow::exportClicked(int index) {
    guarded([&] { tallowby::ui::exportClicked(s_, index, runner_, guard_, this); });
}
void MainWindow::importClicked() {
    guarded([&] { tallowby::ui::importClicked(s_, runner_, guard_, this); });
}
void MainWindow::restoreClick() {
    guarded([&] { tallowby::ui::restoreClick(s_, runner_, this); });
}
void MainWindow::overviewClick() {
    guarded([&] { showClassOverview(s_, runner_, this); });
}
void MainWindow::similarClick() {
    guarded([&] { showReportsThatReadAlike(s_, runner_, this); });
}

// While the set is read only, nothing is undone or redone, even when a shortcut still reaches
// these slots.
void MainWindow::undoClicked() {
    if (readOnly_) return;
    guarded([&] { undo_.undo(s_); });
}
void MainWindow::redoClicked() {
    if (readOnly_) return;
    guarded([&] { undo_.redo(s_); });
}
// undoAction_ is null until buildMenus has run, and then there is nothing to update. Read-only
// turns both items off whatever the history holds.
void MainWindow::showUndoState() {
    if (!undoAction_) return;
    const bool canUndo = !readOnly_ && undo_.canUndo(s_);
    const bool canRedo = !readOnly_ && undo_.canRedo(s_);
    undoAction_->setEnabled(canUndo);
    redoAction_->setEnabled(canRedo);
    // When undoName() returns X, the caption becomes "Undo X" with the access key kept on n; with
    // nothing to undo, it falls back to the bare caption.
    undoAction_->setText(canUndo ? toQt("U&ndo " + undo_.undoName()) : QStringLiteral("U&ndo"));
    redoAction_->setText(canRedo ? toQt("&Redo " + undo_.redoName()) : QStringLiteral("&Redo"));
}

void MainWindow::findSentenceClick() {
    guarded([&] {
        // The dialog gets two callbacks: one turns the typed words into matches from the core, the
        // other takes the chosen match back to the core. The dialog lives only for the guarded
        // call.
        FindSentenceDialog dialog([this](const QString& words) { return foundSentences(s_, fromQt(words)); },
                                  [this](const SentenceMatch& at) { return chooseFoundSentence(s_, at); }, this);
        runner_(dialog);
    });
}

}  // namespace tallowby::ui
