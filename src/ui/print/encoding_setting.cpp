/*
 * Reads and writes the output encoding under one key of the settings file that zoomSettingPath
 * names, in INI format. Reading falls back to UTF-8 whenever the file is missing, too large or
 * holds anything but the Windows-1252 name; writing syncs straight away and turns a bad status
 * into IoError.
 */
#include "ui/print/encoding_setting.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QVariant>
#include <cerrno>

#include "store/file_io.h"
#include "ui/grid/zoom_setting.h"

namespace tallowby {

namespace {

// A larger file is not parsed at all, and reading gives UTF-8.
constexpr qint64 kLargestSettingFile = 4096;  // a settings file is a few bytes
const QString kEncodingKey = QStringLiteral("encoding");
const QString kWindows1252 = QStringLiteral("windows-1252");

QString settingsFile(const std::string& settingsFolder) {
    const std::string path = zoomSettingPath(settingsFolder);
    // decodeName turns the local 8-bit path back into a QString.
    return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

}  // namespace

OutputEncoding readEncodingSetting(const std::string& settingsFolder) {
    const QFileInfo file(settingsFile(settingsFolder));
    if (!file.isFile() || file.size() > kLargestSettingFile) return OutputEncoding::Utf8;
    const QSettings settings(file.filePath(), QSettings::IniFormat);
    const QVariant value = settings.value(kEncodingKey);
    // A value containing commas reads as a string list, which is treated as not set.
    if (!value.isValid() || value.typeId() == QMetaType::QStringList) return OutputEncoding::Utf8;
    // The match ignores case and outer spaces: " Windows-1252 " gives Windows-1252.
    return value.toString().trimmed().compare(kWindows1252, Qt::CaseInsensitive) == 0 ? OutputEncoding::Windows1252
                                                                                       : OutputEncoding::Utf8;
}

void writeEncodingSetting(const std::string& settingsFolder, OutputEncoding encoding) {
    QSettings settings(settingsFile(settingsFolder), QSettings::IniFormat);
    // setValue changes only this key, so the zoom and other settings stay in the file.
    settings.setValue(kEncodingKey, encoding == OutputEncoding::Windows1252 ? kWindows1252 : QStringLiteral("utf-8"));
    // Syncing now makes a write failure show in status while the caller can still be told.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        throw IoError(EIO, "the settings file could not be written", zoomSettingPath(settingsFolder));
}

}  // namespace tallowby
