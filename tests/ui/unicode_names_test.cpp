// Names in any script, as a teacher meets them in the real window offscreen:
// typed into the pupil boxes by keyboard, stored, listed, composed into a
// report, printed to PDF; the boxes stop at what a field holds; the window's
// edge between Qt's text and the core's UTF-8.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include "app/editing/editing_buttons.h"
#include "cli_check.h"
#include "editing_window.h"
#include "program_folder.h"
#include "store/file_io.h"
#include "store/records_codec.h"
#include "store/selection_grid.h"
#include "store/unicode_text.h"
#include "ui/aids/spelling_service.h"
#include "ui/aids/text_positions.h"
#include "ui/dialogs/class_form.h"
#include "ui/dialogs/field_limit.h"
#include "ui/dialogs/headings_form.h"
#include "ui/dialogs/pupil_form.h"
#include "ui/dialogs/report_output_window.h"
#include "ui/text_codec.h"
#include "window_harness.h"

using namespace tallowby;
using namespace tallowby::test;
using namespace tallowby::ui;

namespace {

// Types text key by key, as a keyboard with these letters would (QTest's
// keyClicks knows Latin-1 alone): each character, a surrogate pair whole, in
// a key event of its own.
void typeKeys(QWidget* widget, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype units = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString key = text.mid(i, units);
        QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, key, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, key, Qt::NoModifier);
        i += units - 1;
    }
}

void typeInto(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    typeKeys(box, text);
}

PupilEntry pupilOnDisc(const ProgramFolder& folder, int slot) {
    std::array<uint8_t, kPupilRecordLength> bytes{};
    fileio::readAt(folder.file("SENDATA/senpname"), static_cast<uint64_t>(slot) * kPupilRecordLength, bytes);
    return decodePupil(bytes);
}

// A 16-byte name field as it must be stored: Windows-1252 when the code page
// can write the name, else ESC and UTF-8; padded with spaces.
std::string storedName(const std::string& utf8) {
    std::string bytes = windows1252FromUtf8(utf8).value_or("\x1b" + utf8);
    bytes.resize(16, ' ');
    return bytes;
}

std::string fileBytes(const std::string& path) {
    const auto bytes = fileio::readAllUpTo(path, 1u << 20);
    return {bytes.begin(), bytes.end()};
}

}  // namespace

class UnicodeNamesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolder> folder;

private slots:
    void init() {
        folder = std::make_unique<ProgramFolder>();
        folder->writeSharedFilesAndSet();
        folder->writeCommentFile(0, 0);
    }
    void cleanup() {
        if (folder) {
            const QString problems = setProblemsAfterTheWindows(folder->path());
            QVERIFY2(problems.isEmpty(), qPrintable(problems));
        }
    }

    void namesTypedAreStoredListedComposedAndPrinted_data() {
        QTest::addColumn<QString>("christian");  // as typed
        QTest::addColumn<QString>("surname");
        QTest::addColumn<QString>("gender");
        QTest::addColumn<QString>("pronoun");  // of the sentence in the report
        QTest::newRow("Polish") << "Łucja" << "Wiśniewska" << "G" << "she";
        QTest::newRow("Czech") << "Antonín" << "Dvořák" << "B" << "he";
        QTest::newRow("Turkish") << "Elif" << "Yılmaz" << "G" << "she";
        QTest::newRow("Romanian") << "Ștefan" << "Popescu" << "B" << "he";
        QTest::newRow("Vietnamese") << "Nguyễn Văn" << "An" << "B" << "he";
        QTest::newRow("Welsh") << "Siân" << "Jones" << "G" << "she";
        QTest::newRow("Irish") << "Aoife" << "Ní Bhriain" << "G" << "she";
        QTest::newRow("apostrophe") << "Seán" << "O’Brien" << "B" << "he";
        QTest::newRow("decomposed") << QString("Zoe") + QChar(0x0308) << "Young" << "G" << "she";
    }

    void namesTypedAreStoredListedComposedAndPrinted() {
        QFETCH(QString, christian);
        QFETCH(QString, surname);
        QFETCH(QString, gender);
        QFETCH(QString, pronoun);
        const std::string name = composedForm(christian.toStdString());  // a decomposed "Zoë" is stored composed
        const std::string family = surname.toStdString();
        HeadingsRecord printsTheName = ProgramFolder::headings();
        printsTheName.headerPrint[2] = 1;
        const auto headings = encodeHeadings(printsTheName);
        fileio::replaceFile(folder->file("SENDATA/headname"), std::span<const uint8_t>(headings));
        EditingWindow e(folder->path());
        e.h.then<PupilFormDialog>([&](PupilFormDialog& d) {
            d.show();
            typeInto(d.box(0), christian);
            typeInto(d.box(1), surname);
            typeInto(d.box(2), gender);
            QTest::keyClick(d.box(2), Qt::Key_Return);
        });
        e.w().chooserButtonClicked(kAddPupilButton);
        QVERIFY(e.h.fatalMessages.empty());

        // Stored: the field's bytes on disc, and the names they read back as.
        const PupilEntry stored = pupilOnDisc(*folder, 3);
        QCOMPARE(std::string(stored.christianName.storedBytes()), storedName(name));
        QCOMPARE(std::string(stored.surname.storedBytes()), storedName(family));
        QCOMPARE(stored.christianName.trimmed(), name);
        QCOMPARE(stored.surname.trimmed(), family);

        // Listed, in the window's pupil chooser.
        QVERIFY2(entries(e.w().chooser(1)).contains(toQt(family + " " + name)), qPrintable(entries(e.w().chooser(1)).join('|')));

        // Composed: the name and the pronoun by the gender typed.
        e.s().commentBank.setText(0, 0, 0, 1, "X's reading has improved and he reads aloud.");
        e.s().session.selectionGrid[gridIndex(0, 0, 0)] = 2;
        QString shown;
        e.h.then<ReportOutputWindow>([&](ReportOutputWindow& d) { shown = d.textBox()->toPlainText(); });
        e.w().chooserButtonClicked(kViewAllButton);
        const QString sentence = toQt(name) + "'s reading has improved and " + pronoun + " reads aloud.";
        QVERIFY2(shown.contains(sentence), qPrintable(shown));

        // Printed to PDF by the batch tool from the stored files: the names unchanged.
        const std::string pdf = folder->file("report.pdf");
        const CliOutcome printed =
            runCliOn(folder->path(), {"report", "--pupil", "3", "--report", "1", "--to", "pdf", "--out", QString::fromStdString(pdf)});
        QVERIFY2(printed.exitCode == 0, qPrintable(printed.said));
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {QString::fromStdString(pdf), QStringLiteral("-")});
        QVERIFY(text.waitForFinished(60000));
        const QString words = QString::fromUtf8(text.readAllStandardOutput()).normalized(QString::NormalizationForm_C);
        QVERIFY2(words.contains(toQt(name)) && words.contains(toQt(family)), qPrintable(words));
    }

    // Typing stops at what the field holds, and a paste that would not fit is
    // refused whole, with a word why; one that fits is taken.
    void nameBoxesStopAtWhatTheFieldHolds() {
        EditingWindow e(folder->path());
        e.h.then<PupilFormDialog>([&](PupilFormDialog& d) {
            d.show();
            typeInto(d.box(0), QString(20, QChar(0x0142)));  // ł: two bytes of UTF-8 each, after the mark
            QCOMPARE(d.box(0)->text(), QString(7, QChar(0x0142)));
            typeInto(d.box(1), QString(20, 'a'));
            QCOMPARE(d.box(1)->text(), QString(16, 'a'));  // Windows-1252: a byte a letter
            d.box(1)->clear();
            QGuiApplication::clipboard()->setText(QStringLiteral("Wiśniewska-Dvořáková"));
            d.box(1)->setFocus();
            QTest::keyClick(d.box(1), Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(d.box(1)->text(), QString());
            QVERIFY(lastRefusal().startsWith(QStringLiteral("Not added:")));
            QGuiApplication::clipboard()->setText(QStringLiteral("Wiśniewska"));
            QTest::keyClick(d.box(1), Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(d.box(1)->text(), QStringLiteral("Wiśniewska"));
            typeInto(d.box(3), QStringLiteral("123"));  // a date box keeps two characters
            QCOMPARE(d.box(3)->text(), QStringLiteral("12"));
            d.box(3)->clear();
            typeInto(d.box(2), QStringLiteral("G"));
            d.findChild<QPushButton*>("cmdOK")->click();
        });
        e.w().chooserButtonClicked(kAddPupilButton);
        QCOMPARE(pupilOnDisc(*folder, 3).christianName.trimmed(), "łłłłłłł");
        QCOMPARE(pupilOnDisc(*folder, 3).surname.trimmed(), "Wiśniewska");
    }

    // Headings and class names stop at their fields too, and keep any letter.
    void headingAndClassBoxesStopAtTheirFields() {
        EditingWindow e(folder->path());
        e.h.script.answers = {true};
        e.h.then<HeadingsFormDialog>([](HeadingsFormDialog& d) {
            d.show();
            typeInto(d.headingBox(0), QString(45, 'r'));
            QCOMPARE(d.headingBox(0)->text(), QString(40, 'r'));
            typeInto(d.headingBox(0), QStringLiteral("Łatwe czytanie i pisanie ćwiczenia ortograficzne"));
            // The mark and 39 bytes of UTF-8: each later letter is refused as it comes.
            QCOMPARE(d.headingBox(0)->text(), QStringLiteral("Łatwe czytanie i pisanie ćwiczenia or"));
            d.findChild<QPushButton*>("hcom0")->click();
        });
        e.w().headingsClick();
        QCOMPARE(e.s().settings.headings.subjectHeadings[0].trimmed(), "Łatwe czytanie i pisanie ćwiczenia or");
        QCOMPARE(e.w().subjectButton(0)->heading(), QStringLiteral("Łatwe czytanie i pisanie ćwiczenia or"));
        QVERIFY(e.w().subjectButton(0)->text().startsWith(QStringLiteral("Ła")));  // as much as fits
        e.h.then<ClassFormDialog>([](ClassFormDialog& d) {
            d.show();
            typeInto(d.nameBox(), QStringLiteral("Klasa Łódź Ștefănești Yılmaz"));
            QCOMPARE(d.nameBox()->text(), QStringLiteral("Klasa Łódź Ștefăne "));  // a space takes no room: names are stored trimmed
            d.findChild<QPushButton*>("cmdOK")->click();
        });
        e.w().chooserButtonClicked(kClassDetailsButton);
        QVERIFY(runCliOn(folder->path(), {"classes"}).exitCode == 0);
        QCOMPARE(e.s().set.classTable[0].className.trimmed(), "Klasa Łódź Ștefăne");
    }

    // Editing a set whose texts all fit Windows-1252 leaves its files byte for
    // byte as they were; a name the code page can write is stored in it.
    void aSetThatFitsWindows1252StaysByteIdenticalAfterEditing() {
        const std::string pupils = fileBytes(folder->file("SENDATA/senpname"));
        const std::string classes = fileBytes(folder->file("SENDATA/sentname"));
        {
            EditingWindow e(folder->path());
            e.h.then<PupilFormDialog>([](PupilFormDialog& d) { d.findChild<QPushButton*>("cmdOK")->click(); });
            e.w().chooserButtonClicked(kAlterPupilButton);
            e.h.then<ClassFormDialog>([](ClassFormDialog& d) {
                const QString name = d.nameBox()->text();
                typeInto(d.nameBox(), name);
                d.findChild<QPushButton*>("cmdOK")->click();
            });
            e.w().chooserButtonClicked(kClassDetailsButton);
            QVERIFY(e.h.fatalMessages.empty());
        }
        QCOMPARE(fileBytes(folder->file("SENDATA/senpname")), pupils);
        QCOMPARE(fileBytes(folder->file("SENDATA/sentname")), classes);

        EditingWindow e(folder->path());
        e.h.then<PupilFormDialog>([](PupilFormDialog& d) {
            d.show();
            typeInto(d.box(0), QStringLiteral("Renée Zoë"));
            d.findChild<QPushButton*>("cmdOK")->click();
        });
        e.w().chooserButtonClicked(kAlterPupilButton);
        QCOMPARE(std::string(pupilOnDisc(*folder, 1).christianName.storedBytes()), std::string("Ren\xe9" "e Zo\xeb       "));
    }

    // The spelling checker finds words by bytes of UTF-8; the underline goes
    // where the word stands in the box, after "Ł" (two bytes, one unit) and
    // "😀" (four bytes, two units) alike.
    void unknownWordsAreUnderlinedWhereTheyStand() {
        const QString text = QString::fromUtf8("Łucja 😀 recieve Zoe wrds");
        const TextPositions positions(text);
        QCOMPARE(positions.utf8(), text.toStdString());
        QCOMPARE(positions.positionOfByte(2), 1);                      // after "Ł"
        QCOMPARE(positions.byteOfPosition(9), std::size_t(12));       // "r": 2 + 4 + 1 + 4 + 1 bytes before it
        QCOMPARE(positions.positionOfByte(positions.utf8().size()), int(text.size()));
        EditingWindow e(folder->path());
        e.s().set.pupilTable[1].christianName.set("Łucja");
        QStringList underlined;
        for (const WordSpan& word : SpellingService::of(&e.w(), e.s()).unknownWords(text))
            underlined << text.mid(static_cast<qsizetype>(word.start), static_cast<qsizetype>(word.length));
        QCOMPARE(underlined, (QStringList{"recieve", "wrds"}));
    }

    // The window's edge: Qt's UTF-16 to the core's UTF-8 in composed form, and back.
    void windowEdgeConversion_data() {
        QTest::addColumn<QString>("qt");
        QTest::addColumn<QByteArray>("core");
        QTest::newRow("Windows-1252") << QStringLiteral("Renée O’Brien €") << QByteArray("Ren\xc3\xa9" "e O\xe2\x80\x99" "Brien \xe2\x82\xac");
        QTest::newRow("outside Windows-1252") << QStringLiteral("Łucja Ștefan Yılmaz") << QByteArray("\xc5\x81" "ucja \xc8\x98" "tefan Y\xc4\xb1" "lmaz");
        QTest::newRow("surrogate pair") << QString::fromUcs4(U"a\U0001F600b") << QByteArray("a\xf0\x9f\x98\x80" "b");
        QTest::newRow("combining mark") << QString("Zoe") + QChar(0x0308) << QByteArray("Zo\xc3\xab");
        QTest::newRow("two marks") << QString("Nguye") + QChar(0x0302) + QChar(0x0303) + "n" << QByteArray("Nguy\xe1\xbb\x85" "n");
        QTest::newRow("mark with no precomposed form") << QString("q") + QChar(0x0301) << QByteArray("q\xcc\x81");
        QTest::newRow("lone surrogate") << QString("a") + QChar(0xD83D) + "b" << QByteArray("a\xef\xbf\xbd" "b");
        QTest::newRow("empty") << QString() << QByteArray();
    }

    void windowEdgeConversion() {
        QFETCH(QString, qt);
        QFETCH(QByteArray, core);
        const std::string utf8 = fromQt(qt);
        QCOMPARE(QByteArray::fromStdString(utf8), core);
        QVERIFY(isWellFormedUtf8(utf8));
        QCOMPARE(fromQt(toQt(utf8)), utf8);  // what the core holds comes back unchanged
    }
};

QTEST_MAIN(UnicodeNamesTest)
#include "unicode_names_test.moc"
