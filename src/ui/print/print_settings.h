#pragma once
// What the print run remembers between runs in window.ini beside the zoom:
// the "Print to" choice (key "printTo", the item's caption, such as
// "PDF File", so that a new kind of output needs no number of its own), the
// folder the last report file went to ("reportFolder") and whether a class
// run writes one file per pupil ("filePerPupil"). Like the zoom they belong to
// this computer, not to the pupils' data. The file is read as untrusted
// bytes: a value that is not what it should be reads as not remembered.
#include <QString>
#include <string>

namespace tallowby {

// The remembered "Print to" caption; empty when none is.
QString readPrintToSetting(const std::string& settingsFolder);
// The remembered folder when it is still a folder; empty otherwise.
std::string readReportFolderSetting(const std::string& settingsFolder);
bool readFilePerPupilSetting(const std::string& settingsFolder);

// Each keeps the file's other settings; a failed write throws IoError.
void writePrintToSetting(const std::string& settingsFolder, const QString& caption);
void writeReportFolderSetting(const std::string& settingsFolder, const std::string& folder);
void writeFilePerPupilSetting(const std::string& settingsFolder, bool on);

}  // namespace tallowby
