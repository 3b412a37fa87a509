/*
 * Builds the line shown after a run: the count of reports or pupils with the right plural, then
 * the path written.
 */
#include "app/printing/output_messages.h"

namespace tallowby {

namespace {

// Plural unless exactly one: 1 gives "1 report", while 0 and 2 give "0 reports" and "2 reports".
std::string counted(int n, const std::string& thing) { return std::to_string(n) + " " + thing + (n == 1 ? "" : "s"); }

}  // namespace

std::string reportsWrittenMessage(int reports, const std::string& path) {
    return counted(reports, "report") + " written to " + path;
}

std::string pupilsExportedMessage(int pupils, const std::string& path) {
    return counted(pupils, "pupil") + " exported to " + path;
}

}  // namespace tallowby
