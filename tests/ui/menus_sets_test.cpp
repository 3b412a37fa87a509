// Setup and Load from the menus: the Custom Setup dialog, the overwrite
// question, additional sets in another folder and every message.
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>

#include <algorithm>

#include "menus_fixture.h"
#include "printing_suite.h"
#include "store/fixed_text.h"
#include "ui/dialogs/folder_dialog.h"
#include "ui/dialogs/setup_dialog.h"

using namespace tallowby;
using namespace tallowby::test;

namespace {

qint64 sizeOf(const std::string& path) { return QFileInfo(QString::fromStdString(path)).size(); }

// Queues an answer for the next Setup dialog the harness shows, so it must be called before the
// trigger that opens the dialog. It picks one row in each list, then clicks OK (button 0) or
// Cancel Setup (button 1), as the button texts are checked in setupDialogShowsItsListsAndEstimate.
void answerSetup(WindowHarness& h, int classLine, int pupilLine, bool ok) {
    h.then<ui::SetupDialog>([=](ui::SetupDialog& d) {
        d.classList()->setCurrentRow(classLine);
        d.pupilList()->setCurrentRow(pupilLine);
        d.button(ok ? 0 : 1)->click();
    });
}

}  // namespace

// Drives the set menu commands through a MenuWindow and checks the files written, the state the
// window keeps and the questions and messages it records in its script.
class MenusSetsTest : public QObject {
    Q_OBJECT
private slots:
    void setupDialogShowsItsListsAndEstimate();
    void setupOfTheMainSetAsksBeforeOverwriting();
    void additionalSetIsMadeElsewhereAndLoaded();
    void loadRefusesAFolderNotNamedSendata();
    void loadTakesATypedFolderWithOneClick();
};

// Opens Custom Setup from "sup0", checks its lists, default rows, buttons and estimate, and then
// cancels it.
void MenusSetsTest::setupDialogShowsItsListsAndEstimate() {
    MenuWindow w;
    w.h->then<ui::SetupDialog>([](ui::SetupDialog& d) {
        QCOMPARE(d.windowTitle(), QStringLiteral("Custom Setup"));
        QCOMPARE(d.classList()->count(), 6);
        QCOMPARE(d.pupilList()->count(), 10);
        QCOMPARE(d.classList()->item(0)->text(), QStringLiteral(" 10"));
        QCOMPARE(d.pupilList()->item(9)->text(), QStringLiteral(" 200"));
        // Both lists start on row 5, so OK without a click uses the sixth class size and the sixth
        // pupil size.
        QCOMPARE(d.classList()->currentRow(), 5);
        QCOMPARE(d.pupilList()->currentRow(), 5);
        QCOMPARE(d.button(0)->text(), QStringLiteral("OK"));
        QCOMPARE(d.button(1)->text(), QStringLiteral("Cancel Setup"));
        const QString before = d.estimate()->text();
        QVERIFY(before.endsWith(QLatin1Char('K')));
        d.pupilList()->setCurrentRow(0);
        QVERIFY(d.estimate()->text() != before);  // a click in a list recomputes it
        d.button(1)->click();
    });
    w.trigger("sup0");
    // The main set's senchild keeps the fixture's size: 20 pupils at 12200 bytes each, which is
    // 244000 bytes.
    QCOMPARE(sizeOf(w.file("SENDATA/senchild")), qint64(20 * 12200));  // nothing was set up
    // No overwrite question comes, because the dialog was cancelled before any existing file was
    // looked at.
    QVERIFY(w.script().questions.empty());
}

void MenusSetsTest::setupOfTheMainSetAsksBeforeOverwriting() {
    MenuWindow w;
    // Rows 5 and 5 are the defaults, the same sizes this set is then made with.
    answerSetup(*w.h, 5, 5, true);
    w.trigger("sup0");  // the question is answered No
    // The three files are listed one per line in a single question.
    QCOMPARE(w.script().questions.size(), std::size_t(1));
    QCOMPARE(w.script().questions[0], std::string("Tallowby will overwrite the following files which are already on your "
                                                  "drive: \nsenchild\nsenpname\nsentname\n are you SURE you want to "
                                                  "carry on with the setup?"));
    // Answering No leaves senchild at 244000 bytes.
    QCOMPARE(sizeOf(w.file("SENDATA/senchild")), qint64(20 * 12200));

    answerSetup(*w.h, 5, 5, true);
    // Queues Yes for the overwrite question so that the setup goes on.
    w.script().answers.push_back(true);
    w.trigger("sup0");
    // 1464000 bytes is 120 pupils at 12200 bytes each, which matches maxPupilIndex 119 below
    // (slots 0 to 119).
    QCOMPARE(sizeOf(w.file("SENDATA/senchild")), qint64(1464000));
    QCOMPARE(sizeOf(w.file("SENDATA/senpname")), qint64(14280));
    QCOMPARE(sizeOf(w.file("SENDATA/sentname")), qint64(1560));
    QCOMPARE(w.s().set.maxPupilIndex, 119);
    QCOMPARE(w.s().session.currentPupil, -1);  // the new set is empty
    QVERIFY(w.h->fatalMessages.empty());
}

void MenusSetsTest::additionalSetIsMadeElsewhereAndLoaded() {
    MenuWindow w;
    const std::string elsewhere = w.file("stick");
    QDir().mkpath(QString::fromStdString(elsewhere));
    // Row 0 of the class list and row 1 of the pupil list.
    answerSetup(*w.h, 0, 1, true);  // 10 classes, 40 pupils
    // The next folder dialog is answered with this folder, which must already exist.
    w.script().folders.push_back(elsewhere);
    w.trigger("sup1");
    // The set is written into a SENData subfolder of the chosen folder: 40 pupils at 12200 bytes
    // each, 488000 bytes.
    QCOMPARE(sizeOf(elsewhere + "/SENData/senchild"), qint64(40 * 12200));
    QCOMPARE(w.s().set.maxPupilIndex, 19);  // the main set is still shown
    QCOMPARE(w.s().session.currentPupil, 1);

    // Load is answered with the SENData folder itself, not with its parent.
    w.script().folders.push_back(elsewhere + "/SENData");
    w.trigger("loadpf1");
    // The message keeps a double space before the class count.
    QCOMPARE(w.script().messages.back().text,
             std::string("Data file correctly loaded. It contains 40 pupils and  10 classes."));
    QCOMPARE(w.s().set.maxPupilIndex, 39);
    QCOMPARE(w.s().session.currentPupil, -1);

    // Going back to the main set restores its 20 pupils and current pupil 1.
    w.trigger("loadpf0");
    QCOMPARE(w.script().messages.back().text,
             std::string("Main data file correctly loaded. It contains 20 pupils and  10 classes."));
    QCOMPARE(w.s().session.currentPupil, 1);
}

// A folder whose name only begins with SENDATA is refused with a message and nothing is loaded.
void MenusSetsTest::loadRefusesAFolderNotNamedSendata() {
    MenuWindow w;
    w.script().folders.push_back(w.file("SENDATA2"));
    w.trigger("loadpf1");
    QCOMPARE(w.script().messages.back().text, std::string("Sorry this does not appear to be an Tallowby data folder."));
    QCOMPARE(w.s().session.currentPupil, 1);  // the main set stays open
}

// Typing a whole folder path and clicking Load once accepts it, even when another folder shares
// the typed prefix.
void MenusSetsTest::loadTakesATypedFolderWithOneClick() {
    MenuWindow w;
    const QString typed = QString::fromStdString(w.file("SENDATA"));
    QDir(QString::fromStdString(w.folder.path())).mkpath(QStringLiteral("SENDATA2"));  // two ways to complete "SEND"
    ui::FolderDialog folderDialog(nullptr, QStringLiteral("Load Additional Pupil File"), QStringLiteral("Load"),
                              QStringLiteral("Please click on the appropriate folder SENdata:"));
    // The dialog lists a folder's entries on a thread of its own; a completion
    // popup would come once they are listed.
    auto* entries = folderDialog.findChild<QFileSystemModel*>();
    QVERIFY(entries);
    // The spy is made before setDirectory, so the directoryLoaded signal for the program folder
    // cannot be missed.
    QSignalSpy listed(entries, &QFileSystemModel::directoryLoaded);
    // Canonical paths are compared, so the same folder reached by another spelling still matches.
    const QString folder = QDir(QString::fromStdString(w.folder.path())).canonicalPath();
    folderDialog.setDirectory(QString::fromStdString(w.folder.path()));
    folderDialog.show();
    folderDialog.activateWindow();  // typed into, as a teacher types, with the dialog in front
    QVERIFY(QTest::qWaitForWindowActive(&folderDialog));
    auto* name = folderDialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));  // the folder name box
    QVERIFY(name);
    name->setFocus();
    QTest::keyClicks(name, typed);
    // Waits until the program folder has been listed, the point at which a completion popup could
    // have opened.
    QTRY_VERIFY(std::any_of(listed.begin(), listed.end(), [&](const QList<QVariant>& loaded) {
        return QDir(loaded.at(0).toString()).canonicalPath() == folder;
    }));
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    QPushButton* load = nullptr;
    // The Load button is found by its text among the button box's buttons.
    for (QAbstractButton* button : folderDialog.findChild<QDialogButtonBox*>()->buttons())
        if (button->text() == QStringLiteral("Load")) load = qobject_cast<QPushButton*>(button);
    QVERIFY(load);
    // A click as the window system delivers it, so that an open popup would take it.
    QTest::mouseClick(folderDialog.windowHandle(), Qt::LeftButton, {}, load->mapTo(&folderDialog, load->rect().center()));
    // A single click accepted the dialog with the typed path unchanged.
    QCOMPARE(folderDialog.result(), int(QDialog::Accepted));
    QCOMPARE(folderDialog.chosenFolder(), typed);
}

static const bool registered = registerPrintingSuite<MenusSetsTest>();
#include "menus_sets_test.moc"
