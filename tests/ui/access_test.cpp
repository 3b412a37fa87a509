// What a screen reader finds, and how the window looks at a larger zoom: every
// control reached with Tab, in the window and in each dialog, has a name and a
// role that say what it is (read through QAccessible, which AT-SPI serves on
// Linux), and at zoom 2 nothing is laid out with its text cut off.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QScopeGuard>
#include <QToolButton>

#include "app/editing/editing_buttons.h"
#include "keyboard_support.h"
#include "program_folder.h"
#include "ui/dialogs/class_form.h"
#include "ui/dialogs/comments/link_dialog.h"
#include "ui/dialogs/comments/selection_dialog.h"
#include "ui/dialogs/comments/test_name_dialog.h"
#include "ui/dialogs/editing_dialogs_qt.h"
#include "ui/dialogs/export_options_dialog.h"
#include "ui/dialogs/headings_form.h"
#include "ui/dialogs/layout_form.h"
#include "ui/dialogs/list_order_form.h"
#include "ui/dialogs/pupil_form.h"
#include "ui/dialogs/report_form.h"
#include "ui/dialogs/report_output_window.h"
#include "ui/dialogs/select_pupils_dialog.h"
#include "ui/dialogs/setup_dialog.h"
#include "ui/dialogs/test_data_dialog.h"
#include "ui/dialogs/test_display_form.h"
#include "ui/grid/column_numbers.h"
#include "ui/grid/comment_grid.h"
#include "ui/grid/grid_cell.h"
#include "ui/grid/grid_keyboard.h"
#include "ui/grid/grid_zoom.h"
#include "ui/grid/zoom_setting.h"
#include "ui/window/location_bar.h"

using namespace tallowby;
using namespace tallowby::test;
using namespace tallowby::ui;

namespace {

// Builds the text that names a failing control in the checks below: its class name, its object
// name and the title of the window it sits in, so a failure says where the control is as well as
// what it is.
QString describe(QWidget* w) {
    return QStringLiteral("%1 '%2' in %3").arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(),
                                                w->window()->windowTitle());
}

// A box, list or chooser must be told apart from its contents: a name of its
// own, or a label that names it.
bool holdsText(QWidget* w) {
    // These controls show text the user typed or chose. A screen reader could take that content
    // for the control's name, so the Tab walk asks them for an accessible name or a Label relation
    // of their own.
    return qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QComboBox*>(w) ||
           qobject_cast<QAbstractItemView*>(w);
}

// Tabs once round the active window and checks every control reached; returns
// the names read, in Tab order.
QStringList walkAndCheckNames() {
    QStringList names;
    QWidget* first = QApplication::focusWidget();
    if (!first) {
        // QFAIL returns from the function it is written in, and that function must return void.
        // The lambda gives it such a function, and the return after it ends this one with whatever
        // names were gathered.
        [&] { QFAIL("nothing has the keyboard focus"); }();
        return names;
    }
    QWidget* w = first;
    // The cap of 400 stops the walk when Tab keeps cycling through controls without ever coming
    // back to the first one.
    for (int n = 0; n < 400; ++n) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        // In a strip of grid cells, the focus is on one cell: the reader says that cell.
        if (iface && qobject_cast<ui::CellStrip*>(w)) iface = iface->focusChild();
        const QString name = iface ? iface->text(QAccessible::Name).trimmed() : QString();
        const QAccessible::Role role = iface ? iface->role() : QAccessible::NoRole;
        // The lambda lets the QVERIFY2 checks return early. A null iface gives an empty name, so
        // the first check fails and returns before the iface->relations call can run on a null
        // pointer.
        [&] {
            QVERIFY2(!name.isEmpty(), qPrintable("no name: " + describe(w)));
            QVERIFY2(role != QAccessible::NoRole && role != QAccessible::Client,
                     qPrintable("no role that says what it is: " + describe(w)));
            if (holdsText(w)) {
                QVERIFY2(!w->accessibleName().isEmpty() || !iface->relations(QAccessible::Label).isEmpty(),
                         qPrintable("not named apart from its contents: " + describe(w)));
            }
            // Names must be unique across the whole round. Two controls with the same spoken name
            // could not be told apart by a screen-reader user.
            QVERIFY2(!names.contains(name), qPrintable("two controls sound alike, '" + name + "': " + describe(w)));
        }();
        names << name;
        // Tab goes to the control that has the focus now, and the walk moves on to wherever the
        // focus lands. The round is over when focus comes back to the first control or nothing has
        // focus.
        QTest::keyClick(w, Qt::Key_Tab);
        w = QApplication::focusWidget();
        if (!w || w == first) return names;
    }
    [&] { QFAIL("Tab never came back round"); }();
    return names;
}

// Every text in sight fits its widget: captions of labels, buttons, check
// boxes and frames are never cut off.
QStringList clippedTexts(QWidget* root) {
    // Collects one line per clipped control, giving its actual size and the size it needs. An
    // empty list means every caption fits.
    QStringList clipped;
    // A control counts as clipped when either its width or its height is smaller than the size its
    // text needs.
    const auto check = [&](QWidget* w, QSize needed) {
        if (w->width() < needed.width() || w->height() < needed.height())
            clipped << QStringLiteral("%1 %2x%3 needs %4x%5").arg(describe(w)).arg(w->width()).arg(w->height())
                           .arg(needed.width()).arg(needed.height());
    };
    for (QWidget* w : root->findChildren<QWidget*>()) {
        // Hidden controls are skipped, because nothing in them can be seen cut off.
        if (!w->isVisible()) continue;
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty()) {
            // A label whose horizontal size policy is Ignored is not held to its size hint, so
            // only its height could matter, and it is left out.
            if (label->sizePolicy().horizontalPolicy() != QSizePolicy::Ignored) check(label, label->minimumSizeHint());
        } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w) || qobject_cast<QGroupBox*>(w)) {
            check(w, w->minimumSizeHint());
        } else if (auto* button = qobject_cast<QAbstractButton*>(w); button && !button->text().isEmpty()) {
            // Removes each mnemonic marker before measuring, because the marker is not drawn. For
            // example, "&Add" is measured as "Add".
            const QString shown = QString(button->text()).remove(QRegularExpression(QStringLiteral("&(?!&)")));
            // The text must fit its button, with 6 pixels added to the measured width and one font
            // line of height.
            check(button, {button->fontMetrics().horizontalAdvance(shown) + 6, button->fontMetrics().height()});
        }
    }
    return clipped;
}

// A development aid: with TALLOWBY_SCREENSHOT_DIR set, the window and dialogs
// checked at zoom 2 are saved there as pictures to be looked at.
void keepPicture(QWidget* w, const QString& name) {
    // When the environment variable is unset or empty, nothing is saved and the tests run exactly
    // as before.
    const QString dir = qEnvironmentVariable("TALLOWBY_SCREENSHOT_DIR");
    if (!dir.isEmpty()) w->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

}  // namespace

// Each test gets a fresh program folder and a fresh window, opened in init and torn down in
// cleanup.
class AccessTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolder> folder;
    // Owns the window and the program state. It also holds the scripted answers (script), the
    // queued dialog actions (actions) and any fatal messages that tests check for.
    std::unique_ptr<WindowHarness> h;
    std::unique_ptr<QtEditingDialogs> editing;

    // These accessors are only valid between openWindow and the reset of h.
    MainWindow& w() { return *h->window; }
    AppState& s() { return *h->state; }

    // Can be called again after h.reset(). The rebuilt window then reads whatever settings the
    // earlier run left in the program folder.
    void openWindow() {
        h = std::make_unique<WindowHarness>(folder->path());
        QVERIFY(h->started);
        editing = std::make_unique<QtEditingDialogs>(s(), h->window.get());
        // A modal editing dialog does not wait for a user. It takes the next queued action from
        // h->actions and runs it on itself, and if no action is queued it does nothing.
        editing->setModalRunner([this](QDialog& dialog) {
            if (h->actions.empty()) return;
            auto next = std::move(h->actions.front());
            h->actions.pop_front();
            next(dialog);
        });
        w().setEditingDialogs(editing.get());
        // The window must be active so that something holds the keyboard focus when
        // walkAndCheckNames starts.
        QVERIFY(activate(h->window.get()));
    }

    // The next dialog of type View is shown and every control in it checked.
    template <typename View>
    void namesIn(std::function<void(View&)> before = {}) {
        // Queues a check for the next dialog of this type. The before step runs first, for example
        // to reveal controls that are hidden until something is chosen, and then every control in
        // the dialog is walked.
        whenShown<View>(*h, [before](View& d) {
            if (before) before(d);
            walkAndCheckNames();
        });
    }

private slots:
    void init() {
        // A new folder per test, so no test sees files left behind by another.
        folder = std::make_unique<ProgramFolder>();
        folder->writeSharedFilesAndSet();
        folder->writeCommentFile(0, 3);
        openWindow();
    }
    void cleanup() {
        // The editing dialogs were made on the window and state that h owns, so they are destroyed
        // first.
        editing.reset();
        h.reset();
        // The zoom is set through a free function, not through the window, so it is put back here
        // to keep a zoomed test from changing the cell sizes that later tests expect.
        setGridZoomPercent(kNormalZoom);
    }

    void tabReachesTheGridAndEveryControlOfTheWindowIsNamed() {
        // The walk starts from whichever control holds the focus when the window opens.
        const QStringList names = walkAndCheckNames();
        QVERIFY2(names.contains(QStringLiteral("Reading, Attainment, column 1: no comment chosen")), qPrintable(names.join(" | ")));
        for (const char* expected : {"Reading", "Add", "Delete pupil", "Delete report", "View All",
                                     "Larger cells (Ctrl++)"})
            QVERIFY2(names.contains(QString::fromLatin1(expected)), expected);
        // Each subject button shows what fits of its heading, and says it whole.
        QVERIFY(w().subjectButton(13)->text().startsWith(QStringLiteral("Gr")));
        // The button shows only the part of the heading that fits, but its accessible name and its
        // tooltip give the whole heading.
        QCOMPARE(accessibleName(w().subjectButton(13)), QStringLiteral("Gross Motor"));
        QCOMPARE(w().subjectButton(13)->toolTip(), QStringLiteral("Gross Motor"));
        // The accessible name keeps the ampersand exactly as written in the heading.
        QCOMPARE(accessibleName(w().subjectButton(14)), QStringLiteral("D&T"));
    }

    void gridCellsAreButtonsThatSayTheirChoiceAndScores() {
        // This chooses alternative 2 for the cell that cell number 2 * 6 draws. That cell is
        // announced as column 3, because column numbers in the names count from 1.
        s().session.selectionGrid[gridIndex(0, 0, 2)] = 2;
        s().session.reportBuffer.setTestScore(s().session.currentReport, 0, 0, 0, 13);
        w().drawSubjectGrid(false);
        QAccessibleInterface* iface = gridCellInterface(*w().grid(), 2 * 6);
        QCOMPARE(iface->role(), QAccessible::Button);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Reading, Attainment, column 3: alternative 2 chosen"));
        QCOMPARE(accessibleName(*w().grid(), 25 * 6), QStringLiteral("Reading, Test 1: raw 12"));
        QCOMPARE(accessibleName(*w().grid(), 3 * 6 + 1), QStringLiteral("Reading, Progress, column 4: no comment chosen"));
        QCOMPARE(iface->text(QAccessible::Description), QStringLiteral(""));  // no comment file for item 2

        // A screen reader's press opens the dialog, as Space does.
        int opened = 0;
        h->then<SelectionDialogView>([&](SelectionDialogView&) { ++opened; });
        // The accessible press action goes through the same route as a Space key press, so it
        // opens the selection dialog exactly once.
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(opened, 1);

        // The status strip follows the keyboard focus as it follows the mouse.
        QVERIFY(activate(h->window.get()));
        // Moving the keyboard focus into a cell updates the status labels in the same way that
        // hovering over it with the mouse does.
        w().gridKeyboard()->setFocusCell(3 * 6 + 4, true);
        QCOMPARE(w().statusLabel(1)->text().trimmed(), QStringLiteral("Strategies"));
        QCOMPARE(w().statusLabel(2)->text(), QStringLiteral("4: X text s0 c4 i3 a0"));
    }

    void everyControlOfTheCommentDialogsIsNamed() {
        QStringList names;
        // The check is queued before the click that opens the dialog. whenShown has to be in place
        // by the time the dialog appears.
        whenShown<SelectionDialogView>(*h, [&](SelectionDialogView&) { names = walkAndCheckNames(); });
        w().gridCellClicked(3 * 6 + 1);
        QVERIFY(names.contains(QStringLiteral("Comment 2")));
        QVERIFY(names.contains(QStringLiteral("Text of comment 2")));
        QVERIFY(names.contains(QStringLiteral("Show comment 2 in all sections")));

        // The test panel: its boxes are named by the test headings.
        whenShown<SelectionDialogView>(*h, [&](SelectionDialogView& d) {
            names = walkAndCheckNames();
            whenShown<TestNameDialog>(*h, [](TestNameDialog&) { walkAndCheckNames(); });
            // The nested test-name dialog is opened from inside the test panel's check. Its own
            // walk is queued first, so that dialog is walked too.
            d.nameOrOkClicked(0);
        });
        w().gridCellClicked(27 * 6);
        for (const char* expected : {"Raw", "Standard 2", "Percentile", "Age, years", "Age, months", "No comment, chosen"})
            QVERIFY2(names.contains(QString::fromLatin1(expected)), qPrintable(names.join(" | ")));

        whenShown<SelectionDialogView>(*h, [&](SelectionDialogView& d) {
            whenShown<LinkDialogView>(*h, [&](LinkDialogView& link) {
                names = walkAndCheckNames();
                // Moving comment 2 up changes the name that box 2 speaks: the name follows the
                // comment now shown in that box.
                link.upButton(2)->click();
                QCOMPARE(accessibleName(link.textBox(2)), QStringLiteral("Difficulties, text of comment 3"));
            });
            d.linkClicked(1);
        });
        w().gridCellClicked(3 * 6 + 1);
        // These names come from the link dialog, which was walked before the up button was
        // pressed.
        QVERIFY(names.contains(QStringLiteral("Link Attainment to other comments")));
        QVERIFY(names.contains(QStringLiteral("Progress, comment 2")));
        QVERIFY(h->fatalMessages.empty());
    }

    void everyControlOfTheEditingDialogsIsNamed() {
        namesIn<ClassFormDialog>();
        // Every namesIn call is paired with the click that shows its dialog. Queued checks run in
        // the same order as the clicks.
        w().chooserButtonClicked(kClassDetailsButton);
        namesIn<PupilFormDialog>();
        w().chooserButtonClicked(kAlterPupilButton);
        namesIn<ReportFormDialog>([](ReportFormDialog& d) {
            QCOMPARE(accessibleName(d.notesBox()), QStringLiteral("Notes"));
            QCOMPARE(accessibleName(d.box(6)), QStringLiteral("Stage at this report"));
        });
        w().chooserButtonClicked(kReportDetailsButton);
        namesIn<HeadingsFormDialog>([](HeadingsFormDialog& d) {
            QCOMPARE(accessibleName(d.headingBox(16)), QStringLiteral("Section Headings 2"));
        });
        w().headingsClick();
        namesIn<ListOrderFormDialog>();
        w().chooserButtonClicked(kDisplayButton);
        // The layout dialog is shown and made active by hand, so its controls have focus for the
        // walk. The test-display dialog is opened from within it, and reject then closes the
        // layout dialog.
        h->then<LayoutFormDialog>([this](LayoutFormDialog& d) {
            d.show();
            QVERIFY(QTest::qWaitForWindowActive(&d));
            walkAndCheckNames();
            namesIn<TestDisplayFormDialog>([](TestDisplayFormDialog& t) { t.displayBox(1)->click(); });
            d.testDisplayButton()->click();
            d.reject();
        });
        w().layoutSetupClicked();
        namesIn<ReportOutputWindow>();
        w().chooserButtonClicked(kViewAllButton);
        QVERIFY(h->fatalMessages.empty());
    }

    void everyControlOfTheMenuDialogsIsNamed() {
        namesIn<SelectPupilsDialog>([](SelectPupilsDialog& d) {
            d.list(kPupilList)->setCurrentRow(0);
            // Adding a pupil makes the report list appear, so the walk reaches that list as well.
            d.button(kAddButton)->click();  // the report list shows
        });
        w().printClicked(1);
        namesIn<SetupDialog>();
        w().setupClicked(1);
        namesIn<ExportOptionsDialog>([this](ExportOptionsDialog& d) {
            d.field(3)->setChecked(true);  // "Test Data" shows its button
            namesIn<TestDataQtDialog>();
            d.testDataClicked();
            // After the nested test-data dialog closes, the export dialog is made active again so
            // it can carry on.
            QVERIFY(activate(&d));
        });
        w().exportClicked(0);
    }

    void zoomFromTheKeyboardIsRememberedBesideTheProgram() {
        // Each Ctrl+Plus press raises the zoom by 25 percent. Four presses take it from 100 to
        // 200, and the cell grows from 17x23 to 32x44.
        const QSize normal = w().grid()->cellRect(0).size();
        QCOMPARE(normal, QSize(17, 23));
        for (int n = 0; n < 4; ++n) press(Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(gridZoomPercent(), 200);
        QCOMPARE(w().grid()->cellRect(0).size(), QSize(32, 44));
        QCOMPARE(w().selectionDialog()->brick(3)->size(), QSize(32, 44));
        QCOMPARE(w().locationBar()->zoomLabel()->text(), QStringLiteral("200%"));
        QFile file(QString::fromStdString(folder->file("window.ini")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("zoom=200"));
        file.close();
        // The zoom is kept beside the program, not in the folder of pupil files.
        QVERIFY(!QFile::exists(QString::fromStdString(folder->file("SENDATA/window.ini"))));

        // The zoom is put back to normal before the window is reopened. That way the 200 read
        // afterwards can only have come from window.ini.
        h.reset();
        setGridZoomPercent(kNormalZoom);
        openWindow();  // the next run starts at the zoom left
        QCOMPARE(gridZoomPercent(), 200);
        QCOMPARE(w().grid()->cellRect(0).size(), QSize(32, 44));
        press(Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(gridZoomPercent(), 175);
        press(Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(w().grid()->cellRect(0).size(), normal);
        // After Ctrl+0 the zoom is back at 100. Ten steps of 25 would reach 350, but the zoom
        // stops at 300.
        for (int n = 0; n < 10; ++n) w().zoomBy(1);
        QCOMPARE(gridZoomPercent(), 300);
    }

    void aZoomThatCannotBeSavedIsSaidAndTheWindowGoesOn() {
        // A folder with the file's name makes writing the file fail.
        QDir(QString::fromStdString(folder->path())).mkdir(QStringLiteral("window.ini"));  // in the way of the file
        w().zoomBy(1);
        QCOMPARE(gridZoomPercent(), 125);
        // Exactly one message: the failure is reported once, and the zoom still changes in the
        // window.
        QCOMPARE(h->script.messages.size(), std::size_t(1));
        QVERIFY(QString::fromStdString(h->script.messages[0].text).startsWith(
            QStringLiteral("Sorry, but the zoom could not be remembered in file ")));
        QVERIFY(h->fatalMessages.empty());
    }

    void atZoomTwoWithLargeTextNothingIsCutOff() {
        const QFont normalFont = QApplication::font();
        QFont large = normalFont;
        large.setPointSizeF(normalFont.pointSizeF() * 1.5);  // the system's large text
        QApplication::setFont(large);
        // The window is rebuilt so that it is laid out with the larger font from the start.
        h.reset();
        openWindow();
        w().zoomBy(0);
        for (int n = 0; n < 4; ++n) w().zoomBy(1);
        QCOMPARE(gridZoomPercent(), 200);
        // adjustSize and processEvents let the layout settle to its size hints before any sizes
        // are measured.
        w().adjustSize();
        QCoreApplication::processEvents();
        const QStringList clipped = clippedTexts(h->window.get());
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
        // The column numbers fit their columns, over the very cells they number.
        ColumnNumbers* numbers = w().grid()->columnNumbers();
        // "30" is the widest column number, so if it fits column 30 (index 29), every other number
        // fits its column too.
        QVERIFY(QFontMetrics(numbers->numberFont()).horizontalAdvance(QStringLiteral("30")) <= numbers->columnRect(29).width());
        // Column 30's number starts at the same x as the grid cell drawn in that column, so the
        // numbers stay in line with the cells they label.
        QCOMPARE(numbers->mapTo(w().grid(), numbers->columnRect(29).topLeft()).x(),
                 w().grid()->cellRect(29 * 6 + 5).x());
        keepPicture(h->window.get(), QStringLiteral("window-zoom-200"));

        // Builds one check for each dialog. Each check lays the dialog out, looks for clipped text
        // and saves a picture under the given name.
        const auto noneCut = [](const QString& picture) {
            return [picture](QDialog& d) {
                d.adjustSize();
                QCoreApplication::processEvents();
                const QStringList clipped = clippedTexts(&d);
                QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
                keepPicture(&d, picture);
            };
        };
        whenShown<SelectionDialogView>(*h, noneCut(QStringLiteral("selection-zoom-200")));
        w().gridCellClicked(27 * 6);
        whenShown<SelectionDialogView>(*h, [&](SelectionDialogView& d) {
            whenShown<LinkDialogView>(*h, noneCut(QStringLiteral("link-zoom-200")));
            d.linkClicked(0);
        });
        w().gridCellClicked(3 * 6);
        whenShown<PupilFormDialog>(*h, noneCut(QStringLiteral("pupil-zoom-200")));
        w().chooserButtonClicked(kAlterPupilButton);
        whenShown<ReportFormDialog>(*h, noneCut(QStringLiteral("report-zoom-200")));
        w().chooserButtonClicked(kReportDetailsButton);
        whenShown<HeadingsFormDialog>(*h, noneCut(QStringLiteral("headings-zoom-200")));
        w().headingsClick();
        whenShown<ListOrderFormDialog>(*h, noneCut(QStringLiteral("order-zoom-200")));
        w().chooserButtonClicked(kDisplayButton);
        whenShown<LayoutFormDialog>(*h, noneCut(QStringLiteral("layout-zoom-200")));
        w().layoutSetupClicked();
        whenShown<SelectPupilsDialog>(*h, noneCut(QStringLiteral("select-zoom-200")));
        w().printClicked(1);
        QApplication::setFont(normalFont);
    }

    // The numbers shrink only where "30" would not fit its column, and then by
    // no more than they must, whatever the window's font and the zoom.
    void columnNumbersTakeTheLargestSizeThatFitsTheirColumns() {
        const QFont normalFont = QApplication::font();
        // The guard puts the application font back even when a check fails partway through the
        // loop.
        const auto restore = qScopeGuard([&] { QApplication::setFont(normalFont); });
        for (const qreal scale : {1.0, 1.5, 2.5}) {
            QFont font = normalFont;
            font.setPointSizeF(normalFont.pointSizeF() * scale);
            QApplication::setFont(font);
            h.reset();
            // Every font scale starts again from normal zoom with a newly built window.
            setGridZoomPercent(kNormalZoom);
            openWindow();
            ColumnNumbers* numbers = w().grid()->columnNumbers();
            // The pixel size of the numbers' own font, before any shrinking. A shown size equal to
            // this means no shrinking was needed.
            const int full = QFontInfo(numbers->font()).pixelSize();
            // Checks zoom 100, 125 and 150. The zoom is increased after each pass.
            for (int step = 0; step < 3; ++step, w().zoomBy(1)) {
                const QString where = QStringLiteral("font x%1, zoom %2%").arg(scale).arg(gridZoomPercent());
                // The space for a number is the column's width less 4 pixels.
                const int room = numbers->columnRect(0).width() - 4;
                const QFont shown = numbers->numberFont();
                const auto width = [](QFont f, int pixels) {
                    f.setPixelSize(pixels);
                    return QFontMetrics(f).horizontalAdvance(QStringLiteral("30"));
                };
                const int pixels = QFontInfo(shown).pixelSize();
                QVERIFY2(QFontMetrics(shown).horizontalAdvance(QStringLiteral("30")) <= room, qPrintable(where));
                // The font was either not shrunk at all, or one pixel larger would no longer fit.
                // This shows it was shrunk by no more than it had to be.
                QVERIFY2(pixels == full || width(shown, pixels + 1) > room, qPrintable(where));
            }
        }
    }

    void theWindowSaysWhichSetClassPupilAndReport() {
        QLabel* where = w().locationBar()->whereLabel();
        QCOMPARE(where->text(), QStringLiteral("Main pupil files - Class 1: Oak - Amy Adams - Report 1"));
        // Choosing the second class also changes the pupil shown, and the location line follows
        // both changes.
        w().comboClick(0, 1);
        QCOMPARE(where->text(), QStringLiteral("Main pupil files - Class 2: Ash - Zoe Young - Report 1"));
        w().comboClick(2, 3);
        QCOMPARE(where->text(), QStringLiteral("Main pupil files - Class 2: Ash - Zoe Young - Report 4"));
        w().comboClick(0, 4);
        QCOMPARE(where->text(), QStringLiteral("Main pupil files - Class 5 - No pupil"));
        // The window's accessible description repeats the location line, so a screen reader can
        // read where the user is.
        QCOMPARE(w().accessibleDescription(), where->text());

        // A drag across the line selects its text, to be copied.
        const QPoint start(2, where->height() / 2);
        const QPoint end(start.x() + where->fontMetrics().horizontalAdvance(where->text()), start.y());
        QTest::mousePress(where, Qt::LeftButton, {}, start);
        QTest::mouseMove(where, end);
        QTest::mouseRelease(where, Qt::LeftButton, {}, end);
        QCOMPARE(where->selectedText(), where->text());

        // An additional set: its full path.
        ProgramFolder other;
        other.writeSharedFilesAndSet();
        // The scripted folder choice answers the folder prompt that loading an additional set
        // asks.
        h->script.folders.push_back(other.file("SENDATA"));
        w().loadSetClicked(1);
        QVERIFY(h->fatalMessages.empty());
        QCOMPARE(where->text(), QStringLiteral("Additional pupil files: ") + QString::fromStdString(other.file("SENDATA")) +
                                    QStringLiteral(" - Class 1: Oak - Amy Adams - Report 1"));
        w().loadSetClicked(0);
        QVERIFY(where->text().startsWith(QStringLiteral("Main pupil files - ")));

        // No pupil files at all.
        w().enableDataControls(false);
        QCOMPARE(where->text(), QStringLiteral("No pupil files open"));
    }
};

// QTEST_MAIN creates the application, so the widgets, the fonts and the accessibility layer are
// all available to every test.
QTEST_MAIN(AccessTest)
#include "access_test.moc"
