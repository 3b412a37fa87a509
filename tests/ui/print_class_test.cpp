// Printing a class at once from the window: Select Pupils by keyboard and by
// mouse, one file per pupil named after each pupil, the "Print to" choice and
// the folder remembered across a restart, and "Open" / "Show in folder".
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QScrollBar>
#include <QUrl>

#include <filesystem>

#include "keyboard_support.h"
#include "menus_fixture.h"
#include "printing_suite.h"
#include "ui/dialogs/qt_dialogs.h"
#include "ui/print/desktop_open.h"
#include "ui/print/print_settings.h"

using namespace tallowby;
using namespace tallowby::test;

namespace {

// Records each URL the desktop would have been asked to open.
struct OpenedUrls {
    std::vector<QUrl> urls;
    ui::UrlOpener previous;
    OpenedUrls() {
        previous = ui::replaceUrlOpener([this](const QUrl& url) {
            urls.push_back(url);
            return true;
        });
    }
    ~OpenedUrls() { ui::replaceUrlOpener(std::move(previous)); }
};

// Oak's three pupils in list order, each file named after the pupil and "Autumn".
void useTitle(MenuWindow& w) { w.s().settings.headings.reportTitle.set("Autumn"); }

QPoint centreOf(QListWidget* list, int row) { return list->visualItemRect(list->item(row)).center(); }

std::string made(const std::string& folder) {
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace

class PrintClassTest : public QObject {
    Q_OBJECT
private slots:
    void wholeClassByKeyboardOneFilePerPupil();
    void pickedByMouseToPdfFilesThenShowInFolder();
    void kindAndFolderAreRememberedAcrossARestart();
    void singleFileIsProposedByPupilAndOpened();
    void listsStayWhereTheyWereWhileAdding();
    void writtenMessageOffersOpenAndShowInFolder();
};

// Home, Shift+Down twice, the Add button, a report by the arrow keys and
// Enter, the "One file per pupil" box, then OK: a file per pupil.
void PrintClassTest::wholeClassByKeyboardOneFilePerPupil() {
    MenuWindow w;
    useTitle(w);
    w.s().set.pupilTable[3].christianName.set("\xC5\x81ucja");  // Łucja, as typed in the pupil dialog
    w.s().set.pupilTable[3].surname.set("Cole/Ng");
    const std::string folder = made(w.file("Reports"));
    w.script().folders.push_back(folder);
    w.h->window->show();
    QVERIFY(activate(w.h->window.get()));
    whenShown<ui::SelectPupilsDialog>(*w.h, [](ui::SelectPupilsDialog& d) {
        QVERIFY(tabUntil([&d](QWidget* at) { return at == d.list(kPupilList); }));
        press(Qt::Key_Home);
        press(Qt::Key_Down, Qt::ShiftModifier);
        press(Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(d.list(kPupilList)->selectedItems().size(), 3);
        QVERIFY(tabUntil([&d](QWidget* at) { return at == d.button(kAddButton); }));
        press(Qt::Key_Space);
        // One report for all three: the list of reports has the keyboard.
        QCOMPARE(QApplication::focusWidget(), d.list(kReportList));
        press(Qt::Key_Down);
        press(Qt::Key_Return);
        QCOMPARE(d.list(kPrintList)->count(), 3);
        QCOMPARE(d.list(kPupilList)->count(), 0);
        QVERIFY(tabUntil([&d](QWidget* at) { return at == d.filePerPupilBox(); }));
        press(Qt::Key_Space);
        QVERIFY(d.filePerPupilBox()->isChecked());
        press(Qt::Key_Return);  // OK, the default button
    });
    press(Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);

    QCOMPARE(w.script().initialFolders.back(), w.file("MailMerge"));
    const std::string amy = readFile(folder + "/Amy Adams - Autumn.txt");
    const std::string tom = readFile(folder + "/Tom Brown - Autumn.txt");
    const std::string lucja = readFile(folder + "/\xC5\x81ucja Cole-Ng - Autumn.txt");
    QVERIFY(amy.find("Name:Amy Adams") != std::string::npos);
    QVERIFY(tom.find("Name:Tom Brown") != std::string::npos && tom.find("Amy") == std::string::npos);
    QVERIFY(lucja.find("Name:\xC5\x81ucja Cole/Ng") != std::string::npos);
    QCOMPARE(lastMessage(w.script()), "3 reports written, one file for each, to " + folder);
    QCOMPARE(w.script().openOffered.back(), false);  // three files: only their folder is offered
    QVERIFY(readFilePerPupilSetting(w.folder.path()));
    QVERIFY(w.h->fatalMessages.empty());
}

// Ctrl+click and Shift+click, then "Select All" and "Whole Class" by mouse;
// PDF files, one per pupil, and "Show in folder" opens the folder.
void PrintClassTest::pickedByMouseToPdfFilesThenShowInFolder() {
    MenuWindow w;
    useTitle(w);
    OpenedUrls opened;
    const std::string folder = made(w.file("Reports"));
    w.trigger("rtype4");
    w.script().folders.push_back(folder);
    w.script().afterWriting.push_back(AfterWriting::ShowFolder);
    w.h->then<ui::SelectPupilsDialog>([](ui::SelectPupilsDialog& d) {
        d.show();
        QListWidget* pupils = d.list(kPupilList);
        QTest::mouseClick(pupils->viewport(), Qt::LeftButton, {}, centreOf(pupils, 0));
        QTest::mouseClick(pupils->viewport(), Qt::LeftButton, Qt::ShiftModifier, centreOf(pupils, 2));
        QCOMPARE(pupils->selectedItems().size(), 3);
        QTest::mouseClick(pupils->viewport(), Qt::LeftButton, Qt::ControlModifier, centreOf(pupils, 1));
        QCOMPARE(pupils->selectedItems().size(), 2);  // Brown Tom left out
        QTest::mouseClick(d.button(kAddButton), Qt::LeftButton);
        QListWidget* reports = d.list(kReportList);
        QTest::mouseClick(reports->viewport(), Qt::LeftButton, {}, centreOf(reports, 0));
        QCOMPARE(d.list(kPrintList)->count(), 2);
        // The one left stays where it was, picked, ready for the next Add.
        QCOMPARE(pupils->count(), 1);
        QCOMPARE(pupils->currentRow(), 0);
        QTest::mouseClick(d.selectAllButton(), Qt::LeftButton);
        QCOMPARE(pupils->selectedItems().size(), 1);
        QTest::mouseClick(d.wholeClassButton(), Qt::LeftButton);
        QTest::mouseClick(reports->viewport(), Qt::LeftButton, {}, centreOf(reports, 0));
        QCOMPARE(d.list(kPrintList)->count(), 3);
        QTest::mouseClick(d.filePerPupilBox(), Qt::LeftButton, {}, QPoint(4, d.filePerPupilBox()->height() / 2));
        QTest::mouseClick(d.okButton(), Qt::LeftButton);
    });
    w.trigger("pone1");
    for (const char* name : {"/Amy Adams - Autumn.pdf", "/Cal Cole - Autumn.pdf", "/Tom Brown - Autumn.pdf"})
        QCOMPARE(pdfPageCount(readFile(folder + name)), 1);
    QCOMPARE(opened.urls.size(), std::size_t(1));
    QCOMPARE(opened.urls[0], QUrl::fromLocalFile(QString::fromStdString(folder)));
    QVERIFY(w.h->fatalMessages.empty());
}

// "PDF File" and the folder last written to, read back by a new window on the
// same program folder; a caption no item has gives today's "ASCII File".
void PrintClassTest::kindAndFolderAreRememberedAcrossARestart() {
    MenuWindow w;
    useTitle(w);
    w.trigger("rtype4");
    QCOMPARE(readPrintToSetting(w.folder.path()), QStringLiteral("PDF File"));
    const std::string folder = made(w.file("Letters \xC3\xA9t\xC3\xA9"));  // a folder name in UTF-8
    w.script().fileNames.push_back(folder + "/first.pdf");
    w.trigger("pone0");
    QVERIFY(QFileInfo::exists(QString::fromStdString(folder + "/first.pdf")));
    QCOMPARE(readReportFolderSetting(w.folder.path()), folder);

    w.h.reset();  // the window ends, letting go of the set, and starts again
    w.h = std::make_unique<WindowHarness>(w.folder.path());
    useTitle(w);
    QCOMPARE(w.s().outputKind, OutputKind::Pdf);
    QVERIFY(w.h->window->action(QStringLiteral("rtype4"))->isChecked());
    w.trigger("pone0");  // cancelled: only what it proposes is looked at
    QCOMPARE(w.script().initialFolders.back(), folder);
    QCOMPARE(w.script().proposedNames.back(), std::string("Amy Adams - Autumn"));
    QCOMPARE(w.script().proposedTypes.back(), std::string("pdf"));

    // A folder since removed is proposed no more; an unknown kind is the default.
    std::filesystem::remove_all(folder);
    w.h.reset();
    QFile ini(QString::fromStdString(w.file("window.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ini.write("printTo=Carrier Pigeon\nreportFolder=" + QByteArray::fromStdString(folder) + "\n");
    ini.close();
    w.h = std::make_unique<WindowHarness>(w.folder.path());
    QCOMPARE(w.s().outputKind, OutputKind::TextFile);
    QVERIFY(w.h->window->action(QStringLiteral("rtype0"))->isChecked());
    w.trigger("pone0");
    QCOMPARE(w.script().initialFolders.back(), w.file("MailMerge"));
    QVERIFY(w.h->fatalMessages.empty());
}

// One pupil's file is proposed under the pupil's name; "Open" opens the file
// itself with the desktop's application, "Show in folder" its folder.
void PrintClassTest::singleFileIsProposedByPupilAndOpened() {
    MenuWindow w;
    useTitle(w);
    OpenedUrls opened;
    const std::string path = w.file("MailMerge/Amy Adams - Autumn.txt");
    w.script().fileNames = {path, path};
    w.script().afterWriting = {AfterWriting::Open, AfterWriting::ShowFolder};
    w.trigger("pone0");
    QCOMPARE(w.script().proposedNames.back(), std::string("Amy Adams - Autumn.txt"));
    QCOMPARE(w.script().openOffered.back(), true);
    w.trigger("pone0");
    QCOMPARE(opened.urls.size(), std::size_t(2));
    QCOMPARE(opened.urls[0], QUrl::fromLocalFile(QString::fromStdString(path)));
    QCOMPARE(opened.urls[1], QUrl::fromLocalFile(QString::fromStdString(w.file("MailMerge"))));
    // A class run into one file is proposed under the class's name.
    w.script().fileNames.push_back(w.file("MailMerge/oak.txt"));
    w.pickPupils({{"Adams Amy", 0}, {"Brown Tom", 0}});
    w.trigger("pone1");
    QCOMPARE(w.script().proposedNames.back(), std::string("Oak - Autumn.txt"));
    QVERIFY(w.h->fatalMessages.empty());
}

// A class long enough to scroll: adding a pupil from the middle leaves the
// pupil list scrolled as it was, with the next pupil ready where it stood.
void PrintClassTest::listsStayWhereTheyWereWhileAdding() {
    MenuWindow w;
    AppState& s = w.s();
    for (int slot = 4; slot < 20; ++slot) {
        PupilEntry& pupil = s.set.pupilTable[slot];
        pupil.inUse = -1;
        pupil.christianName.set("Pupil");
        pupil.surname.set("Mid" + std::to_string(slot + 10));
        pupil.gender.set("B");
        pupil.classIndex = 0;
        savePupilEntry(s, slot);
    }
    fillPupilList(s, 0);
    w.h->then<ui::SelectPupilsDialog>([](ui::SelectPupilsDialog& d) {
        d.show();
        QListWidget* pupils = d.list(kPupilList);
        QScrollBar* bar = pupils->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        pupils->scrollToItem(pupils->item(10), QAbstractItemView::PositionAtCenter);
        const int scrolled = bar->value();
        QVERIFY(scrolled > 0);
        const QString next = pupils->item(11)->text();
        QTest::mouseClick(pupils->viewport(), Qt::LeftButton, {}, centreOf(pupils, 10));
        QTest::mouseClick(d.button(kAddButton), Qt::LeftButton);
        QListWidget* reports = d.list(kReportList);
        QTest::mouseClick(reports->viewport(), Qt::LeftButton, {}, centreOf(reports, 0));
        QCOMPARE(d.list(kPrintList)->count(), 1);
        QCOMPARE(bar->value(), scrolled);
        QCOMPARE(pupils->currentItem()->text(), next);
        QVERIFY(pupils->currentItem()->isSelected());
        d.reject();
    });
    w.trigger("pone1");
    QVERIFY(w.h->fatalMessages.empty());
}

// The window's own message box: "Open" only where one file can be opened,
// "Show in folder" always, OK the default; the button clicked is the answer.
void PrintClassTest::writtenMessageOffersOpenAndShowInFolder() {
    ui::QtDialogs dialogs;
    const auto answerBy = [&dialogs](bool canOpen, const QString& button, QStringList& seen) {
        QTimer::singleShot(0, [&seen, button] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            for (QAbstractButton* b : box->buttons()) seen << b->text();
            QVERIFY(box->defaultButton() == box->button(QMessageBox::Ok));
            for (QAbstractButton* b : box->buttons())
                if (b->text() == button) b->click();
        });
        return dialogs.reportsWritten("1 report written to /tmp/x.pdf", canOpen);
    };
    QStringList seen;
    QCOMPARE(answerBy(true, QStringLiteral("Open"), seen), AfterWriting::Open);
    QVERIFY(seen.contains(QStringLiteral("Open")) && seen.contains(QStringLiteral("Show in folder")));
    seen.clear();
    QCOMPARE(answerBy(false, QStringLiteral("Show in folder"), seen), AfterWriting::ShowFolder);
    QVERIFY(!seen.contains(QStringLiteral("Open")));
    seen.clear();
    QCOMPARE(answerBy(true, QStringLiteral("OK"), seen), AfterWriting::Close);
}

static const bool registered = registerPrintingSuite<PrintClassTest>();
#include "print_class_test.moc"
