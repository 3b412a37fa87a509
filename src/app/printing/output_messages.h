#pragma once
// What the teacher is told once a file has been written: how many reports or
// pupils it holds and where it is.
#include <string>

namespace tallowby {

// "3 reports written to /home/t/MailMerge/Report.txt"
std::string reportsWrittenMessage(int reports, const std::string& path);
// "2 pupils exported to /home/t/SENexport.csv"
std::string pupilsExportedMessage(int pupils, const std::string& path);

}  // namespace tallowby
