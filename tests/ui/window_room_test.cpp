// The window in the room it has: the report beside the grid, the subject
// buttons with their headings and counts, the keyboard passing empty columns,
// and the zoom on a 1024 x 768 and a 1366 x 768 screen, where neither the
// window nor any dialog may be larger than the screen.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWindow>

#include "cli_check.h"
#include "keyboard_support.h"
#include "program_folder.h"
#include "app/data_files.h"
#include "app/editing/editing_buttons.h"
#include "ui/dialogs/comments/link_dialog.h"
#include "ui/dialogs/comments/selection_dialog.h"
#include "ui/dialogs/editing_dialogs_qt.h"
#include "ui/dialogs/report_form.h"
#include "ui/grid/comment_grid.h"
#include "ui/grid/grid_cell.h"
#include "ui/grid/grid_keyboard.h"
#include "ui/grid/grid_zoom.h"
#include "ui/grid/zoom_setting.h"
#include "ui/window/report_preview_pane.h"

using namespace tallowby;
using namespace tallowby::test;
using tallowby::ui::SelectionDialogView;
using tallowby::ui::gridZoomPercent;
using tallowby::ui::setGridZoomPercent;

namespace {

// Cells are numbered six to an item, with the section inside the item; for example cellNumber(1,
// 2) is 2 * 6 + 1 = 13.
constexpr int cellNumber(int section, int item) { return item * 6 + section; }

// Finds a screen by its width alone and returns nullptr when none matches; main creates the 1024-
// and 1366-wide screens.
QScreen* screenSized(int width) {
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->geometry().width() == width) return screen;
    return nullptr;
}

// True only when the whole of inner lies inside room, frame included.
bool within(const QRect& inner, const QRect& room) { return room.contains(inner); }

}  // namespace

class WindowRoomTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolder> folder;
    // The harness owns the state and the main window; editing was given both of them, so it is
    // reset before the harness in cleanup and before each reopen.
    std::unique_ptr<WindowHarness> h;
    std::unique_ptr<ui::QtEditingDialogs> editing;

    // The window with its editing dialogs, which the script answers too.
    void openWindow() {
        h = std::make_unique<WindowHarness>(folder->path());
        QVERIFY(h->started);
        editing = std::make_unique<ui::QtEditingDialogs>(s(), h->window.get());
        // The editing dialogs run through the same body as the harness's modal runner, so one
        // queue of actions and one dialogsShown count answer both kinds of dialog.
        editing->setModalRunner([this](QDialog& dialog) {
            ++h->dialogsShown;
            if (h->actions.empty()) return;
            auto next = std::move(h->actions.front());
            h->actions.pop_front();
            next(dialog);
        });
        w().setEditingDialogs(editing.get());
    }

    ui::MainWindow& w() { return *h->window; }
    AppState& s() { return *h->state; }
    void backToTheWindow() { QVERIFY(activate(h->window.get())); }
    void onScreen(QScreen* screen) {
        // The screen is set and the window moved to that screen's top-left corner, and events are
        // processed, before fitToScreen measures the room; the second processEvents lets the new
        // layout settle.
        w().windowHandle()->setScreen(screen);
        w().move(screen->availableGeometry().topLeft());
        QCoreApplication::processEvents();
        w().fitToScreen();
        QCoreApplication::processEvents();
    }
    // The batch tool's lines of the pupil's report, from the files the window stored.
    QString batchLines(int slot) {
        const CliOutcome out = runCliOn(folder->path(), {"report", "--pupil", QString::number(slot), "--report", "1", "--to", "lines"});
        // On failure the tool's output is prefixed, so a comparison shows what the batch tool said
        // instead of matching by chance.
        return out.exitCode == 0 ? out.said : QStringLiteral("failed: ") + out.said;
    }
    QString paneText() {
        QString text;
        // Each line ends in "\r\n" so the pane's text can be compared directly with the batch
        // tool's output.
        for (const QString& line : w().previewPane()->shownLines()) text += line + QStringLiteral("\r\n");
        return text;
    }
    void clickCell(int cell) {
        ui::CellStrip* strip = w().grid()->stripOf(cell);
        // The strip is scrolled into view first, so the click reaches the cell on a screen the
        // grid does not fit.
        w().gridScroll()->ensureWidgetVisible(strip);
        QTest::mouseClick(strip, Qt::LeftButton, {}, strip->cellRect(cell).center());
    }

private slots:
    void initTestCase() {
        // Every test depends on both screens from main; this check stops the run at once if the
        // platform did not create them.
        QVERIFY2(screenSized(1024) && screenSized(1366), "the test's two screens were not made");
    }
    void init() {
        folder = std::make_unique<ProgramFolder>();
        folder->writeSharedFilesAndSet();
        // Comment files for items 2 and 3 of the first subject and item 2 of the second; the
        // window opens on the 1366-wide screen.
        for (int item : {2, 3}) folder->writeCommentFile(0, item);
        folder->writeCommentFile(1, 2);
        openWindow();
        onScreen(screenSized(1366));
        backToTheWindow();
    }
    void cleanup() {
        editing.reset();
        h.reset();
        // The zoom percent outlives the window, so it is set back to normal to keep one test's
        // zoom out of the next.
        setGridZoomPercent(kNormalZoom);
    }

    void theReportBesideTheGridIsWhatTheBatchToolPrintsAfterEachChoice() {
        const int pupil = s().session.currentPupil;
        // Before any change, the pane must already match what the batch tool prints from disc.
        QCOMPARE(paneText(), batchLines(pupil));
        // By keyboard: row 2, column 3, the third comment.
        QVERIFY(tabUntil([](QWidget*) { return focusedGridCell() >= 0; }));
        press(Qt::Key_Right);
        press(Qt::Key_Down);
        QCOMPARE(focusedGridCell(), cellNumber(1, 2));
        // The answer is queued before Return, because Return opens the modal selection dialog.
        whenShown<SelectionDialogView>(*h, [](SelectionDialogView&) { press(Qt::Key_3); });
        press(Qt::Key_Return);
        backToTheWindow();
        QCOMPARE(paneText(), batchLines(pupil));
        // lineOfCell gives the report line of the cell's sentence; the pane must mark exactly that
        // row.
        const int keyed = w().preview().lineOfCell(0, cellNumber(1, 2));
        QVERIFY(keyed >= 0);
        QCOMPARE(w().previewPane()->markedRow(), keyed);
        QVERIFY(w().previewPane()->list()->item(keyed)->text().contains(QStringLiteral("text s0 c1 i2 a2")));

        // By mouse: row 1, column 4, the second comment; it is the one marked now.
        h->then<SelectionDialogView>([](SelectionDialogView& d) { d.brickClicked(2); });
        // After the click, the mouse-chosen sentence is the marked row instead of the keyed one.
        clickCell(cellNumber(0, 3));
        QCOMPARE(paneText(), batchLines(pupil));
        QCOMPARE(w().previewPane()->markedRow(), w().preview().lineOfCell(0, cellNumber(0, 3)));

        // In another subject, then a note: each change shows at once.
        w().subjectButtonClicked(1);
        h->then<SelectionDialogView>([](SelectionDialogView& d) { d.brickClicked(10); });
        clickCell(cellNumber(4, 2));
        QCOMPARE(paneText(), batchLines(pupil));
        QVERIFY(paneText().contains(QStringLiteral("text s1 c4 i2 a9")));
        // The notes are set to print in the header and saved, so the batch tool, which reads only
        // the files, prints them too.
        s().settings.headings.headerPrint[6] = 1;  // the notes in the report's header, for the batch tool too
        saveHeadings(s());
        h->then<ui::ReportFormDialog>([](ui::ReportFormDialog& d) {
            d.notesBox()->setPlainText(QStringLiteral("Reads with a ruler."));
            d.accept();
        });
        w().chooserButtonClicked(kReportDetailsButton);
        QVERIFY(paneText().contains(QStringLiteral("Reads with a ruler.")));
        QCOMPARE(paneText(), batchLines(pupil));

        // Hidden with F6, remembered for the next start, and shown again the same.
        press(Qt::Key_F6);
        QVERIFY(w().previewPane()->isHidden());
        QFile ini(QString::fromStdString(folder->file("window.ini")));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        QVERIFY(ini.readAll().contains("reportPreview=0"));
        ini.close();
        // Reopening reads window.ini back, so the pane must start hidden; the menu action then
        // shows it with the same text.
        editing.reset();
        h.reset();
        openWindow();
        QVERIFY(w().previewPane()->isHidden());
        w().action(QStringLiteral("reportPreview"))->trigger();
        QVERIFY(!w().previewPane()->isHidden());
        QCOMPARE(paneText(), batchLines(pupil));
    }

    void theSentenceJustAddedIsInViewInALongReport() {
        // Sixty sentences already chosen, in every section of the first ten
        // items; the pane lays a long report out a batch at a time.
        editing.reset();
        h.reset();
        for (int item = 0; item < 30; ++item) folder->writeCommentFile(0, item);
        for (int slot : {0, 1}) {
            PupilReports record = folder->storedRecord(slot);
            // k counts the selections written, 60 after ten items of six sections, and becomes the
            // stored count.
            int k = 0;
            for (int item = 0; item < 10; ++item)
                for (int section = 0; section < 6; ++section, ++k)
                    record.setSelection(0, k, static_cast<uint8_t>(0 * 16 + 1), static_cast<uint8_t>(item * 8 + section));
            record.setSelectionCount(0, static_cast<int16_t>(k));
            // Each pupil's record sits at slot * kReportRecordLength in the report file.
            fileio::writeAt(folder->file("SENDATA/senchild"), uint64_t(slot) * kReportRecordLength, record.bytes);
        }
        openWindow();
        onScreen(screenSized(1366));
        backToTheWindow();

        h->then<SelectionDialogView>([](SelectionDialogView& d) { d.brickClicked(3); });
        // cellNumber(5, 20) is 20 * 6 + 5 = 125, far past the sixty sentences already chosen.
        clickCell(cellNumber(5, 20));
        QCoreApplication::processEvents();
        QListWidget* lines = w().previewPane()->list();
        const int marked = w().previewPane()->markedRow();
        QCOMPARE(marked, w().preview().lineOfCell(0, cellNumber(5, 20)));
        QVERIFY2(marked > 50, "the sentence stands far down the report");
        // The pane lays the report out in batches, so the test waits until the marked line
        // intersects the viewport instead of checking once.
        QTRY_VERIFY(lines->viewport()->rect().intersects(lines->visualItemRect(lines->item(marked))));
        // Scrolled back by the teacher, the lines stay where they are put.
        lines->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
        QTest::qWait(50);
        QCOMPARE(lines->verticalScrollBar()->value(), 0);
        QCOMPARE(paneText(), batchLines(s().session.currentPupil));
    }

    void clickingASentenceGoesToItsCellAndACellShowsItsSentenceWhole() {
        h->then<SelectionDialogView>([](SelectionDialogView& d) { d.brickClicked(4); });
        clickCell(cellNumber(2, 3));
        // Moving to the second subject first means a click on the sentence has to switch back to
        // subject 0 as well as focus its cell.
        w().subjectButtonClicked(1);
        QListWidget* lines = w().previewPane()->list();
        const int row = w().preview().lineOfCell(0, cellNumber(2, 3));
        QVERIFY(row >= 0);
        QTest::mouseClick(lines->viewport(), Qt::LeftButton, {}, lines->visualItemRect(lines->item(row)).center());
        QCOMPARE(s().session.currentSubject, 0);
        QCOMPARE(focusedGridCell(), cellNumber(2, 3));
        // The sentence in full beside the grid and as the cell's tip, not cut as in the status strip.
        QVERIFY(w().previewPane()->cellText()->text().endsWith(QStringLiteral("X text s0 c2 i3 a3")));
        QCOMPARE(w().grid()->stripOf(cellNumber(2, 3))->toolTip(), QStringLiteral("X text s0 c2 i3 a3"));
        // A header line leads nowhere.
        QTest::mouseClick(lines->viewport(), Qt::LeftButton, {}, lines->visualItemRect(lines->item(0)).center());
        QCOMPARE(focusedGridCell(), cellNumber(2, 3));
    }

    void subjectButtonsSayTheirHeadingAndHowManyChoicesTheyHold() {
        ui::SubjectButton* reading = w().subjectButton(0);
        QCOMPARE(reading->toolTip(), QStringLiteral("Reading"));
        QCOMPARE(accessibleName(reading), QStringLiteral("Reading"));
        QCOMPARE(reading->text(), QStringLiteral("Reading"));  // room enough on this screen
        for (int cell : {cellNumber(0, 2), cellNumber(3, 3)}) {
            h->then<SelectionDialogView>([](SelectionDialogView& d) { d.brickClicked(1); });
            clickCell(cell);
        }
        // After two choices the count shows at once, even before the window is fitted again.
        QVERIFY(reading->text().endsWith(QStringLiteral(" (2)")));
        w().fitToScreen();  // room for the count too
        QCoreApplication::processEvents();
        QCOMPARE(reading->text(), QStringLiteral("Reading (2)"));
        QCOMPARE(accessibleName(reading), QStringLiteral("Reading"));
        QVERIFY(reading->accessibleDescription().contains(QStringLiteral("2 chosen")));
        QCOMPARE(w().subjectButton(1)->text(), QStringLiteral("Phonics"));
        // Narrow: what fits of the heading, and the count always.
        w().resize(420, w().height());
        QCoreApplication::processEvents();
        QVERIFY2(reading->text().endsWith(QStringLiteral("\u2026 (2)")), qPrintable(reading->text()));
        QVERIFY(reading->text().startsWith(QLatin1Char('R')));
        QCOMPARE(reading->toolTip(), QStringLiteral("Reading"));
    }

    void theKeyboardPassesColumnsWithoutComments() {
        QVERIFY(tabUntil([](QWidget*) { return focusedGridCell() >= 0; }));
        QCOMPARE(focusedGridCell(), 0);
        // Each pair is a key and the item expected after it; focusedGridCell() / 6 gives the item,
        // for example cell 13 / 6 = 2.
        const QList<std::pair<Qt::Key, int>> walk = {
            {Qt::Key_Right, 2}, {Qt::Key_Right, 3}, {Qt::Key_Right, 25}, {Qt::Key_Right, 26},
            {Qt::Key_Left, 25}, {Qt::Key_Left, 3},  {Qt::Key_End, 29},   {Qt::Key_Home, 2}};
        for (const auto& [key, item] : walk) {
            press(key);
            QCOMPARE(focusedGridCell() / 6, item);
        }
        // Phonics has comments in column 3 alone.
        press(Qt::Key_PageDown);
        press(Qt::Key_Right);
        QCOMPARE(focusedGridCell() / 6, 25);
        press(Qt::Key_Home);
        QCOMPARE(focusedGridCell() / 6, 2);
    }

    void theFocusRingStandsOutAtNormalZoom() {
        QVERIFY(tabUntil([](QWidget*) { return focusedGridCell() >= 0; }));
        ui::CellStrip* strip = w().grid()->stripOf(focusedGridCell());
        const QRect cell = strip->cellRect(focusedGridCell());
        // The same cell is grabbed with focus and again after focus moves to the chooser; only the
        // focus ring should differ.
        const QImage focused = strip->grab(cell).toImage();
        w().chooser(0)->setFocus();
        const QImage plain = strip->grab(cell).toImage();
        int changed = 0;
        for (int y = 0; y < focused.height(); ++y)
            for (int x = 0; x < focused.width(); ++x) changed += focused.pixel(x, y) != plain.pixel(x, y);
        // At least a ring two pixels wide all round the cell.
        QVERIFY2(changed >= 2 * (cell.width() + cell.height()) * 2 - 16, qPrintable(QString::number(changed)));
    }

    void theZoomedWindowAndItsDialogsStayWithinTheScreen_data() {
        QTest::addColumn<int>("screenWidth");
        QTest::addColumn<int>("zoom");
        QTest::newRow("1024x768 at 2x") << 1024 << 200;
        QTest::newRow("1366x768 at 2x") << 1366 << 200;
        QTest::newRow("1366x768 at 3x") << 1366 << 300;
    }
    void theZoomedWindowAndItsDialogsStayWithinTheScreen() {
        QFETCH(int, screenWidth);
        QFETCH(int, zoom);
        QScreen* screen = screenSized(screenWidth);
        onScreen(screen);
        const QRect room = screen->availableGeometry();
        const QSize normal = w().size();
        const qreal normalText = QApplication::font().pointSizeF();
        // At most eight Ctrl+Plus presses, so the loop ends even if the steps never reach the zoom
        // asked for.
        for (int n = 0; n < 8 && gridZoomPercent() < zoom; ++n) press(Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(gridZoomPercent(), zoom);
        QCoreApplication::processEvents();
        // The application font scales with the zoom; at 200 its point size is exactly double.
        QCOMPARE(QApplication::font().pointSizeF(), normalText * zoom / 100);
        QVERIFY2(within(w().frameGeometry(), room), qPrintable(QStringLiteral("%1x%2").arg(w().width()).arg(w().height())));

        QStringList tooLarge;
        // Each dialog is shown, measured against the screen's available room, checked so that no
        // visible label, button or group box is below its minimum size hint (unless its width
        // policy is Ignored), and then rejected.
        const auto fits = [&](QDialog& d) {
            d.show();
            QCoreApplication::processEvents();
            if (d.width() > room.width() || d.height() > room.height())
                tooLarge << QStringLiteral("%1 %2x%3").arg(d.windowTitle()).arg(d.width()).arg(d.height());
            // Nothing squeezed below its size: what does not fit scrolls.
            for (QWidget* part : d.findChildren<QWidget*>())
                if (part->isVisible() && (part->inherits("QLabel") || part->inherits("QAbstractButton") || part->inherits("QGroupBox")) &&
                    part->sizePolicy().horizontalPolicy() != QSizePolicy::Ignored &&
                    (part->width() < part->minimumSizeHint().width() || part->height() < part->minimumSizeHint().height()))
                    tooLarge << QStringLiteral("%1: %2 squeezed").arg(d.windowTitle(), QString::fromLatin1(part->metaObject()->className()));
            d.reject();
        };
        // The first selection dialog must fit, and its tenth brick must lie inside the dialog once
        // it is scrolled into view.
        h->actions.push_back([&](QDialog& d) {
            // The selection dialog's tenth row can be reached.
            auto& selection = dynamic_cast<SelectionDialogView&>(d);
            fits(d);
            d.show();
            QWidget* tenth = selection.brick(10);
            auto* scroll = d.findChild<QScrollArea*>();
            if (scroll) scroll->ensureWidgetVisible(tenth);
            QCoreApplication::processEvents();
            // The brick's rectangle is mapped into dialog coordinates, so it can be tested against
            // the dialog's own rect.
            const QRect shown(tenth->mapTo(&d, QPoint(0, 0)), tenth->size());
            if (!d.rect().contains(shown)) tooLarge << QStringLiteral("the tenth row is out of reach");
            d.reject();
        });
        w().gridCellClicked(cellNumber(0, 3));
        // The queue is empty when this action runs, so the fits pushed here answers the dialog
        // that linkClicked(0) opens.
        h->actions.push_back([&](QDialog& d) {
            h->actions.push_back(fits);
            dynamic_cast<SelectionDialogView&>(d).linkClicked(0);
        });
        w().gridCellClicked(cellNumber(0, 3));
        for (auto open : std::initializer_list<std::function<void()>>{
                 [&] { w().findSentenceClick(); }, [&] { w().helpClicked(false); }, [&] { w().printClicked(1); },
                 [&] { w().overviewClick(); }, [&] { w().similarClick(); }, [&] { w().setupClicked(1); },
                 [&] { w().exportClicked(0); }, [&] { w().chooserButtonClicked(kAlterPupilButton); },
                 [&] { w().chooserButtonClicked(kReportDetailsButton); }, [&] { w().chooserButtonClicked(kDisplayButton); },
                 [&] { w().chooserButtonClicked(1); }, [&] { w().headingsClick(); }, [&] { w().layoutSetupClicked(); },
                 [&] { w().chooserButtonClicked(0); }}) {
            // A fits check is queued for each opener; if dialogsShown does not change, no dialog
            // opened, and clearing the queue keeps any unused action away from the next opener.
            h->actions.push_back(fits);
            const int shownBefore = h->dialogsShown;
            open();
            if (h->dialogsShown == shownBefore) tooLarge << QStringLiteral("a dialog did not open");
            h->actions.clear();
        }
        QVERIFY2(tooLarge.isEmpty(), qPrintable(tooLarge.join(QLatin1Char('\n'))));

        // Ctrl+0: the text and the window as they were at the normal zoom.
        backToTheWindow();
        // Ctrl+0 must restore the normal zoom, the exact font size and the exact window size of
        // before.
        press(Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(gridZoomPercent(), kNormalZoom);
        QCOMPARE(QApplication::font().pointSizeF(), normalText);
        QCOMPARE(w().size(), normal);
    }
};

// Two screens side by side, 1024 x 768 and 1366 x 768, made by the offscreen
// platform from a small description of them.
int main(int argc, char** argv) {
    // The screen description is written to a temporary directory that stays until main returns,
    // covering the whole run.
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    // Without the file the screens cannot be made, so the run ends with 1.
    if (!file.open(QIODevice::WriteOnly)) return 1;
    file.write(R"({"screens": [
        {"name": "small", "x": 0, "y": 0, "width": 1024, "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "wide", "x": 1024, "y": 0, "width": 1366, "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}
    ]})");
    file.close();
    // QT_QPA_PLATFORM must be set before QApplication is constructed, because the platform and its
    // screens are created then.
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    QApplication app(argc, argv);
    // The test object is built only after the QApplication exists, and qExec runs its slots on the
    // two screens.
    WindowRoomTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "window_room_test.moc"
