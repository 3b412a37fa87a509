// The menu bar of the main window and one slot per command. Every menu and
// item has an access key (the letter after '&'); the common commands have
// shortcuts too.
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

#include "app/editing/editing_buttons.h"
#include "app/dialogs/headings_dialog_logic.h"
#include "app/dialogs/layout_dialog_logic.h"
#include "app/startup/pupil_sets.h"
#include "ui/window/main_window.h"
#include "app/clipboard/clipboard.h"
#include "ui/dialogs/clipboard_menu.h"
#include "ui/dialogs/export_options_dialog.h"
#include "ui/dialogs/restore_dialog.h"
#include "ui/dialogs/setup_dialog.h"
#include "ui/print/print_menu.h"
#include "ui/dialogs/report_output_window.h"
#include "ui/aids/aids_menu.h"
#include "ui/aids/spelling_highlighter.h"
#include "app/window/main_lists.h"

namespace tallowby::ui {

namespace {

QAction* namedAction(QObject* parent, const char* caption, const char* name) {
    auto* action = new QAction(QString::fromLatin1(caption), parent);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

}  // namespace

void MainWindow::buildMenus() {
    QMenuBar* bar = menuBar();

    QMenu* msup = bar->addMenu(QStringLiteral("&Setup"));
    msup->menuAction()->setObjectName(QStringLiteral("msup"));
    const char* setupItems[2] = {"&Main Pupil Files", "&Additional Pupil File"};
    for (int k = 0; k < 2; ++k) {
        QAction* sup = namedAction(msup, setupItems[k], k == 0 ? "sup0" : "sup1");
        msup->addAction(sup);
        connect(sup, &QAction::triggered, this, [this, k] { supClick(k); });
    }
    msup->addSeparator();
    QAction* restore = namedAction(msup, "&Restore Backup", "restore");
    msup->addAction(restore);
    connect(restore, &QAction::triggered, this, &MainWindow::restoreClick);

    QAction* headings = namedAction(bar, "&Headings", "headings");
    bar->addAction(headings);
    connect(headings, &QAction::triggered, this, &MainWindow::headingsClick);

    pmenu_ = bar->addMenu(QStringLiteral("&Report"));
    pmenu_->menuAction()->setObjectName(QStringLiteral("pmenu"));
    QAction* rsetup = namedAction(pmenu_, "Set &up", "rsetup");
    pmenu_->addAction(rsetup);
    connect(rsetup, &QAction::triggered, this, &MainWindow::rsetupClick);
    pmenu_->addSeparator();
    QMenu* oput = pmenu_->addMenu(QStringLiteral("Print &to"));
    oput->menuAction()->setObjectName(QStringLiteral("oput"));
    printTo_ = new QActionGroup(this);
    printTo_->setExclusive(true);
    const std::string pdfFile = std::string("&") + kPdfFileCaption;
    const char* kinds[5] = {"&ASCII File", "&CSV File", "CSV File + &Header", "&Default Printer", pdfFile.c_str()};
    for (int k = 0; k < 5; ++k) {
        rtype_[k] = namedAction(oput, kinds[k], ("rtype" + std::to_string(k)).c_str());
        rtype_[k]->setCheckable(true);
        printTo_->addAction(rtype_[k]);
        oput->addAction(rtype_[k]);
        connect(rtype_[k], &QAction::triggered, this, [this, k] { rtypeClick(k); });
    }
    rtype_[0]->setChecked(true);
    pmenu_->addSeparator();
    const char* printItems[2] = {"&One", "&Selection"};
    for (int k = 0; k < 2; ++k) {
        QAction* pone = namedAction(pmenu_, printItems[k], k == 0 ? "pone0" : "pone1");
        pone->setShortcut(k == 0 ? QKeySequence(Qt::CTRL | Qt::Key_P) : QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
        pmenu_->addAction(pone);
        connect(pone, &QAction::triggered, this, [this, k] { poneClick(k); });
    }
    pmenu_->addSeparator();
    QAction* overview = namedAction(pmenu_, "&Class Overview", "overview");
    pmenu_->addAction(overview);
    connect(overview, &QAction::triggered, this, &MainWindow::overviewClick);
    QAction* similar = namedAction(pmenu_, "Reports That Read &Alike", "similar");
    pmenu_->addAction(similar);
    connect(similar, &QAction::triggered, this, &MainWindow::similarClick);

    QMenu* loadmenu = bar->addMenu(QStringLiteral("&Load"));
    loadmenu->menuAction()->setObjectName(QStringLiteral("loadmenu"));
    const char* loadItems[2] = {"&Main Pupil File", "&Additional Pupil File"};
    for (int k = 0; k < 2; ++k) {
        QAction* loadpf = namedAction(loadmenu, loadItems[k], k == 0 ? "loadpf0" : "loadpf1");
        loadmenu->addAction(loadpf);
        connect(loadpf, &QAction::triggered, this, [this, k] { loadpfClick(k); });
    }

    copy_ = namedAction(bar, "&Copy", "copypup0");
    cut_ = namedAction(bar, "Cu&t", "copypup1");
    paste_ = namedAction(bar, "&Paste", "pastepup");
    paste_->setEnabled(false);
    bar->addAction(copy_);
    bar->addAction(cut_);
    bar->addAction(paste_);
    connect(copy_, &QAction::triggered, this, [this] { copypupClick(0); });
    connect(cut_, &QAction::triggered, this, [this] { copypupClick(1); });
    connect(paste_, &QAction::triggered, this, &MainWindow::pastepupClick);

    expmenu_ = bar->addMenu(QStringLiteral("&Export"));
    expmenu_->menuAction()->setObjectName(QStringLiteral("expmenu"));
    for (int k = 0; k < 2; ++k) {
        QAction* expup = namedAction(expmenu_, printItems[k], k == 0 ? "expup0" : "expup1");
        expmenu_->addAction(expup);
        connect(expup, &QAction::triggered, this, [this, k] { expupClick(k); });
    }

    import_ = namedAction(bar, "&Import", "impmenu");
    bar->addAction(import_);
    connect(import_, &QAction::triggered, this, &MainWindow::impmenuClick);

    QAction* senexit = namedAction(bar, "E&xit", "senexit");
    senexit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    bar->addAction(senexit);
    connect(senexit, &QAction::triggered, this, &MainWindow::senexitClick);
}

QAction* MainWindow::action(const QString& name) const {
    for (QAction* a : findChildren<QAction*>())
        if (a->objectName() == name) return a;
    return nullptr;
}

void MainWindow::rtypeClick(int index) {
    s_.outputKind = ui::kPrintToChoices[index];
    rtype_[index]->setChecked(true);
}

void MainWindow::loadpfClick(int index) {
    guarded([&] {
        if (index == 0)
            loadMainSet(s_);
        else
            loadAdditionalSet(s_);
    });
}

void MainWindow::chcomClick(int index) {
    if (!editing_) return;  // the editing dialogs are not attached yet
    if (readOnly_ && index != 0 && index != 9) return;  // only the two views of the report read
    guarded([&] { tallowby::chcomClick(s_, *editing_, index); });
}

void MainWindow::showReportLines(const std::vector<std::string>& lines) {
    ReportOutputWindow repform(lines, this);
    attachSpelling(repform.textBox(), s_);
    runner_(repform);
}

// ---- Commands carried out by dialogs of their own, attached later ----

void MainWindow::supClick(int index) {
    guarded([&] { tallowby::ui::supClick(s_, index, runner_, this); });
}
void MainWindow::headingsClick() {
    if (!editing_) return;
    guarded([&] { tallowby::headingsClick(s_, *editing_); });
}
void MainWindow::rsetupClick() {
    if (!editing_) return;
    guarded([&] { senprsetup(s_, *editing_); });
}
void MainWindow::poneClick(int index) {
    guarded([&] { tallowby::ui::poneClick(s_, index, {runner_, this, {}}); });
}
void MainWindow::copypupClick(int index) {
    guarded([&] { tallowby::ui::copypupClick(s_, index, runner_, this); });
}
void MainWindow::pastepupClick() {
    guarded([&] { pastepup(s_); });
}
void MainWindow::expupClick(int index) {
    guarded([&] { tallowby::ui::expupClick(s_, index, runner_, guard_, this); });
}
void MainWindow::impmenuClick() {
    guarded([&] { tallowby::ui::impmenuClick(s_, runner_, guard_, this); });
}
void MainWindow::restoreClick() {
    guarded([&] { tallowby::ui::restoreClick(s_, runner_, this); });
}
void MainWindow::overviewClick() {
    guarded([&] {
        const int slot = showClassOverview(s_, runner_, this);
        const int line = slot >= 0 ? combofind(s_, slot) : -1;
        if (line >= 0) pupilChosen(s_, line);
    });
}
void MainWindow::similarClick() {
    guarded([&] { showReportsThatReadAlike(s_, runner_, this); });
}

}  // namespace tallowby::ui
