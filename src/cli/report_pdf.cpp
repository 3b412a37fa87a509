#include "cli/report_pdf.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <vector>

#include "app/startup/data_location.h"

#ifdef TALLOWBY_PDF
#include "pages/pdf_report.h"
#endif

namespace tallowby::cli {

#ifdef TALLOWBY_PDF
std::optional<int> handOverPdfRun(const CliContext&) { return std::nullopt; }

namespace {

// Qt wants a private runtime folder and says so on standard error when the
// session has none (a cron job, ssh): one of our own, for this run only.
class RuntimeFolderIfNone {
public:
    RuntimeFolderIfNone() {
        const char* given = std::getenv("XDG_RUNTIME_DIR");
        if (given && *given) return;
        std::string pattern = (std::filesystem::temp_directory_path() / "tallowby-runtime-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) return;  // Qt then makes its own, and says so
        folder_ = pattern;
        ::setenv("XDG_RUNTIME_DIR", folder_.c_str(), 1);
    }
    ~RuntimeFolderIfNone() {
        if (folder_.empty()) return;
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    RuntimeFolderIfNone(const RuntimeFolderIfNone&) = delete;
    RuntimeFolderIfNone& operator=(const RuntimeFolderIfNone&) = delete;

private:
    std::string folder_;
};

}  // namespace

int writePdfReports(AppState& s, std::span<const PupilReportPair> entries, const std::string& out) {
    const RuntimeFolderIfNone runtime;
    print::writeReportPdf(s, entries, out);
    return kExitOk;
}

int writeOdtReports(AppState& s, std::span<const PupilReportPair> entries, const std::string& out) {
    const RuntimeFolderIfNone runtime;
    print::writeReportOdt(s, entries, out);
    return kExitOk;
}
#else
std::optional<int> handOverPdfRun(const CliContext& ctx) {
    // Beside this tool in a program folder; installed, among the program's helpers.
    const std::string helpers = ctx.executableFolder.empty() ? std::string() : helperFolder(ctx.executableFolder);
    const std::string twin = (std::filesystem::path(helpers) / "tallowby-cli-pdf").string();
    if (!helpers.empty() && ::access(twin.c_str(), X_OK) == 0) {
        std::vector<char*> argv{const_cast<char*>(twin.c_str())};
        for (const std::string& a : ctx.commandLine) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        std::cout.flush();
        ::execv(twin.c_str(), argv.data());
    }
    std::cerr << "tallowby-cli: --to pdf is not available in this build (nor --to odt)\n";
    return kExitUsage;
}

int writePdfReports(AppState&, std::span<const PupilReportPair>, const std::string&) { return kExitUsage; }
int writeOdtReports(AppState&, std::span<const PupilReportPair>, const std::string&) { return kExitUsage; }
#endif

void requirePdfFile(const std::optional<std::string>& out, const std::string& format) {
    if (!out || out->empty() || *out == "-") throw UsageError{"--to " + format + " needs --out FILE"};
}

}  // namespace tallowby::cli
