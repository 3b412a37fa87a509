// The grid's zoom, kept in the program folder's window.ini.
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "store/file_io.h"
#include "ui/grid/zoom_setting.h"

using namespace tallowby;

namespace {

// The zoom read from a program folder whose window.ini holds text.
int readFrom(const QByteArray& text) {
    QTemporaryDir folder;  // one each, so that no file is read from Qt's cache of another
    QFile file(folder.filePath(QStringLiteral("window.ini")));
    // A failed write returns -1, which no row expects, so a setup fault shows as a mismatch;
    // reading a missing file instead would give 100 and let the fallback rows pass.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) return -1;
    file.close();
    return readZoomSetting(folder.path().toStdString());
}

// An unreadable file gives an empty array, so the contains() checks that use it then fail.
QByteArray fileText(const QTemporaryDir& folder) {
    QFile file(folder.filePath(QStringLiteral("window.ini")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class ZoomSettingTest : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs window.ini text with the zoom expected back; 100 is what every text without a
    // usable zoom line yields.
    void readsAKnownZoomAndNothingElse_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("zoom");
        QTest::newRow("the file of earlier runs") << QByteArray("zoom=150\r\n") << 150;
        QTest::newRow("spaces") << QByteArray("  zoom = 200  \n") << 200;
        // A key in a [General] section counts like one written before any section, while the same
        // key under [window] is ignored.
        QTest::newRow("QSettings' own") << QByteArray("[General]\nother=1\nzoom=300\n") << 300;
        QTest::newRow("another section's") << QByteArray("[window]\nzoom=300\n") << 100;
        QTest::newRow("empty") << QByteArray() << 100;
        QTest::newRow("no value") << QByteArray("zoom=\n") << 100;
        QTest::newRow("trailing text") << QByteArray("zoom=175x") << 100;
        QTest::newRow("not a step") << QByteArray("zoom=180") << 100;
        QTest::newRow("negative") << QByteArray("zoom=-200") << 100;
        QTest::newRow("leading zero") << QByteArray("zoom=0200") << 100;
        QTest::newRow("huge") << QByteArray("zoom=99999999999999999999") << 100;
        QTest::newRow("a list") << QByteArray("zoom=150, 200") << 100;
        // The literal is split so the digits after \0 are not taken into an octal escape, and the
        // size 9 keeps the bytes past the NUL.
        QTest::newRow("a NUL inside") << QByteArray("zoom=2\0" "00", 9) << 100;
        QTest::newRow("no equals sign") << QByteArray("zoom200") << 100;
        QTest::newRow("binary") << QByteArray("\xff\xfe[\x01\n=\x80zoom") << 100;
        // The valid zoom line comes after 5000 spaces, so the expected 100 shows the whole file is
        // refused because of its size.
        QTest::newRow("far too large for a settings file") << QByteArray(5000, ' ') + "\nzoom=200" << 100;
    }
    void readsAKnownZoomAndNothingElse() {
        QFETCH(QByteArray, text);
        QFETCH(int, zoom);
        QCOMPARE(readFrom(text), zoom);
    }

    void survivesARunAndIgnoresWhatIsNotAFile() {
        QTemporaryDir folder;
        const std::string root = folder.path().toStdString();
        QCOMPARE(readZoomSetting(root), 100);  // no file yet
        writeZoomSetting(root, 250);
        QCOMPARE(readZoomSetting(root), 250);
        QVERIFY(fileText(folder).contains("zoom=250"));
        // Reading the file back through QSettings checks that the written text is INI with zoom at
        // the top level.
        QCOMPARE(QSettings(folder.filePath(QStringLiteral("window.ini")), QSettings::IniFormat).value("zoom").toInt(), 250);
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("window.ini")});  // nothing else left beside it

        QVERIFY(QFile::remove(folder.filePath(QStringLiteral("window.ini"))));
        // With a folder in place of window.ini, reading falls back to 100 and writing throws
        // IoError.
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("window.ini")));  // a folder of that name
        QCOMPARE(readZoomSetting(root), 100);
        QVERIFY_THROWS_EXCEPTION(IoError, writeZoomSetting(root, 200));
    }

    void aNewZoomReplacesTheOldAndKeepsOtherSettings() {
        QTemporaryDir folder;
        const std::string root = folder.path().toStdString();
        QFile file(folder.filePath(QStringLiteral("window.ini")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("zoom=150\r\n[other]\nkept=yes\n");
        file.close();
        QCOMPARE(readZoomSetting(root), 150);
        writeZoomSetting(root, 175);
        QCOMPARE(readZoomSetting(root), 175);
        writeZoomSetting(root, 123);  // not a step: stored as normal
        QCOMPARE(readZoomSetting(root), 100);
        const QByteArray text = fileText(folder);
        // A single zoom= after two writes shows the old line is replaced, not joined by a second
        // one.
        QCOMPARE(text.count("zoom="), 1);
        QVERIFY(text.contains("kept=yes"));
    }

    // Up from 100 goes to 125 but up from 200 goes to 250, so the steps are uneven; at 300 and at
    // 100 a step past the end leaves the value unchanged.
    void stepsStopAtEitherEnd() {
        QCOMPARE(steppedZoom(100, 1), 125);
        QCOMPARE(steppedZoom(200, 1), 250);
        QCOMPARE(steppedZoom(300, 1), 300);
        QCOMPARE(steppedZoom(100, -1), 100);
        QCOMPARE(steppedZoom(150, -1), 125);
        QCOMPARE(steppedZoom(170, 1), 100);  // not a step: back to normal
    }
};

QTEST_MAIN(ZoomSettingTest)
#include "zoom_setting_test.moc"
