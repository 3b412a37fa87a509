/*
 * Reads and writes the zoom and report-preview preferences in one ini file in the program folder
 * through QSettings. Before reading, the file is checked: if it is not a regular file or is over
 * 4096 bytes, the defaults come back. Values are taken as text and checked against kZoomPercents,
 * the same list steppedZoom walks. Both writers go through QSettings, which keeps the file's other
 * keys, and report a failed sync as IoError.
 */
#include "ui/grid/zoom_setting.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QVariant>
#include <algorithm>
#include <cerrno>
#include <iterator>

#include "store/file_io.h"

namespace tallowby {

namespace {

// A settings file is a few bytes; anything much larger is not ours.
constexpr qint64 kLargestSettingFile = 4096;
const QString kZoomKey = QStringLiteral("zoom");
const QString kPreviewKey = QStringLiteral("reportPreview");

// A linear search of the seven-step list.
bool knownZoom(int percent) { return std::find(std::begin(kZoomPercents), std::end(kZoomPercents), percent) != std::end(kZoomPercents); }

// A value of at most three digits and nothing else; -1 otherwise.
int smallNumber(const QString& text) {
    // "150" gives 150 and "007" gives 7; "+150", "1e2", "1500" and "" give -1, so no sign,
    // exponent or overflow gets through.
    if (text.isEmpty() || text.size() > 3) return -1;
    int value = 0;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return -1;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

QString settingsFile(const std::string& programFolder) {
    const std::string path = zoomSettingPath(programFolder);
    // decodeName turns the path's bytes into a QString with the local file-name encoding.
    return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

}  // namespace

std::string zoomSettingPath(const std::string& programFolder) { return programFolder + "/" + kZoomSettingFile; }

int readZoomSetting(const std::string& programFolder) {
    const QFileInfo file(settingsFile(programFolder));
    if (!file.isFile() || file.size() > kLargestSettingFile) return kNormalZoom;  // a folder, a missing file
    // A key outside any section, as in "zoom=150" alone, is read as [General]'s.
    const QSettings settings(file.filePath(), QSettings::IniFormat);
    const QVariant value = settings.value(kZoomKey);
    if (!value.isValid() || value.typeId() == QMetaType::QStringList) return kNormalZoom;  // missing, or "150, 200"
    // Trimmed first, so " 150 " gives 150. A number off the list, such as 120, gives 100.
    const int percent = smallNumber(value.toString().trimmed());
    return knownZoom(percent) ? percent : kNormalZoom;
}

void writeZoomSetting(const std::string& programFolder, int percent) {
    const QString path = settingsFile(programFolder);
    QSettings settings(path, QSettings::IniFormat);
    // An unknown percent is stored as 100, so the file never holds a zoom that readZoomSetting
    // would reject.
    settings.setValue(kZoomKey, QString::number(knownZoom(percent) ? percent : kNormalZoom));
    // sync writes at once, so status() reports this write rather than a later one on destruction.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        throw IoError(EIO, "the settings file could not be written", zoomSettingPath(programFolder));
}

bool readPreviewShown(const std::string& programFolder) {
    const QFileInfo file(settingsFile(programFolder));
    if (!file.isFile() || file.size() > kLargestSettingFile) return true;
    const QSettings settings(file.filePath(), QSettings::IniFormat);
    const QVariant value = settings.value(kPreviewKey);
    // Only the trimmed text 0 hides the report; a list, "no" or "false" all leave it shown.
    return !value.isValid() || value.typeId() == QMetaType::QStringList || value.toString().trimmed() != QStringLiteral("0");
}

void writePreviewShown(const std::string& programFolder, bool shown) {
    QSettings settings(settingsFile(programFolder), QSettings::IniFormat);
    settings.setValue(kPreviewKey, shown ? QStringLiteral("1") : QStringLiteral("0"));
    settings.sync();
    if (settings.status() != QSettings::NoError)
        throw IoError(EIO, "the settings file could not be written", zoomSettingPath(programFolder));
}

// 150 steps up to 175 and down to 125, and 300 up stays 300. A percent off the list, such as 110,
// gives 100 in any direction. Direction 0 returns a listed percent unchanged, which
// setGridZoomPercent uses to snap to the list.
int steppedZoom(int percent, int direction) {
    const auto* at = std::find(std::begin(kZoomPercents), std::end(kZoomPercents), percent);
    if (at == std::end(kZoomPercents)) return kNormalZoom;
    if (direction > 0 && std::next(at) != std::end(kZoomPercents)) return *std::next(at);
    if (direction < 0 && at != std::begin(kZoomPercents)) return *std::prev(at);
    return percent;
}

}  // namespace tallowby
