/*
 * Stores three print preferences as plain string values in the settings file that zoomSettingPath
 * names, read and written through one reader and one writer that share its limits. Reading gives
 * an empty string for a missing or oversize file, a missing key, a value that is not a single
 * string, or one longer than kLongestRemembered characters; each typed reader then maps empty to
 * its own default. Writing skips an empty settings folder, syncs straight away and throws IoError
 * on a bad status.
 */
#include "ui/print/print_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QVariant>
#include <cerrno>

#include "store/file_io.h"
#include "ui/grid/zoom_setting.h"

namespace tallowby {

namespace {

constexpr qint64 kLargestSettingFile = 4096;  // as the zoom's reader allows
constexpr qsizetype kLongestRemembered = 1024;  // so the file stays within that
const QString kPrintToKey = QStringLiteral("printTo");
const QString kFolderKey = QStringLiteral("reportFolder");
const QString kFilePerPupilKey = QStringLiteral("filePerPupil");

QString settingsFile(const std::string& settingsFolder) {
    const std::string path = zoomSettingPath(settingsFolder);
    return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

// One plain text value of at most kLongestRemembered characters; empty otherwise.
QString readText(const std::string& settingsFolder, const QString& key) {
    // An empty settings folder reads as nothing remembered.
    if (settingsFolder.empty()) return {};
    const QFileInfo file(settingsFile(settingsFolder));
    if (!file.isFile() || file.size() > kLargestSettingFile) return {};
    const QSettings settings(file.filePath(), QSettings::IniFormat);
    const QVariant value = settings.value(key);
    // A comma-separated value reads as a list, not a string, and is ignored.
    if (!value.isValid() || value.typeId() != QMetaType::QString) return {};
    const QString text = value.toString();
    return text.size() > kLongestRemembered ? QString() : text;
}

void writeText(const std::string& settingsFolder, const QString& key, const QString& value) {
    // With no settings folder the write is skipped without an error.
    if (settingsFolder.empty()) return;
    QSettings settings(settingsFile(settingsFolder), QSettings::IniFormat);
    // Too long a value removes the key, so a later read finds nothing rather than the value from
    // before.
    if (value.size() > kLongestRemembered)
        settings.remove(key);
    else
        settings.setValue(key, value);
    settings.sync();
    if (settings.status() != QSettings::NoError)
        throw IoError(EIO, "the settings file could not be written", zoomSettingPath(settingsFolder));
}

}  // namespace

QString readPrintToSetting(const std::string& settingsFolder) { return readText(settingsFolder, kPrintToKey); }

std::string readReportFolderSetting(const std::string& settingsFolder) {
    const QString folder = readText(settingsFolder, kFolderKey);
    // A relative path, or a folder that no longer exists, reads as not remembered.
    if (folder.isEmpty() || QDir::isRelativePath(folder) || !QFileInfo(folder).isDir()) return {};
    // encodeName gives back the local 8-bit form the rest of the program uses for paths.
    const QByteArray bytes = QFile::encodeName(folder);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

bool readFilePerPupilSetting(const std::string& settingsFolder) {
    // Only the exact text "yes" turns the setting on; any other value leaves it off.
    return readText(settingsFolder, kFilePerPupilKey) == QStringLiteral("yes");
}

void writePrintToSetting(const std::string& settingsFolder, const QString& caption) {
    writeText(settingsFolder, kPrintToKey, caption);
}

void writeReportFolderSetting(const std::string& settingsFolder, const std::string& folder) {
    // The folder's local 8-bit bytes are decoded to a QString before storing.
    writeText(settingsFolder, kFolderKey, QFile::decodeName(QByteArray(folder.data(), static_cast<qsizetype>(folder.size()))));
}

void writeFilePerPupilSetting(const std::string& settingsFolder, bool on) {
    writeText(settingsFolder, kFilePerPupilKey, on ? QStringLiteral("yes") : QStringLiteral("no"));
}

}  // namespace tallowby
