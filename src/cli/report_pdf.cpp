#include "cli/report_pdf.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <vector>

#include "app/fatal_error.h"
#include "app/startup/data_location.h"
#include "cli/cli_support.h"

#ifdef TALLOWBY_PDF
#include "cli/report_printer.h"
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

// A folder of our own for a file that only passes through; gone afterwards.
class PassingFolder {
public:
    PassingFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tallowby-pdf-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw FatalError("Unexpected error : 75 occurred: no temporary folder for the PDF");
        folder_ = pattern;
    }
    ~PassingFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    PassingFolder(const PassingFolder&) = delete;
    PassingFolder& operator=(const PassingFolder&) = delete;
    std::string file(const char* name) const { return (std::filesystem::path(folder_) / name).string(); }

private:
    std::string folder_;
};

// The finished PDF copied to standard output: it is made whole in a file
// first, so that a run that fails part-way sends nothing down the pipe.
void copyToStandardOutput(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> buffer(256 * 1024);
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        if (in.gcount() > 0) writeStandardOutput(std::string_view(buffer.data(), static_cast<std::size_t>(in.gcount())));
    }
    if (in.bad()) throw FatalError("Unexpected error : 57 occurred: the PDF could not be read back for standard output");
}

}  // namespace

int writePdfReports(AppState& s, std::span<const PupilReportPair> entries, const std::optional<std::string>& out) {
    const RuntimeFolderIfNone runtime;
    if (!pdfToStandardOutput(out)) {
        print::writeReportPdf(s, entries, *out);
        return kExitOk;
    }
    const PassingFolder folder;
    const std::string path = folder.file("report.pdf");
    print::writeReportPdf(s, entries, path);
    copyToStandardOutput(path);
    return kExitOk;
}

int printReportsOn(AppState& s, std::span<const PupilReportPair> entries, const std::string& printer) {
    const RuntimeFolderIfNone runtime;
    return printOnPrinter(s, entries, printer);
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
    std::cerr << "tallowby-cli: --to pdf is not available in this build, nor --to odt or --to printer\n";
    return kExitUsage;
}

int writePdfReports(AppState&, std::span<const PupilReportPair>, const std::optional<std::string>&) { return kExitUsage; }
int writeOdtReports(AppState&, std::span<const PupilReportPair>, const std::string&) { return kExitUsage; }
int printReportsOn(AppState&, std::span<const PupilReportPair>, const std::string&) { return kExitUsage; }
#endif

bool pdfToStandardOutput(const std::optional<std::string>& out) { return !out || *out == "-"; }

void requireOutputFile(const std::optional<std::string>& out, const std::string& format) {
    if (!out || out->empty() || *out == "-") throw UsageError{"--to " + format + " needs --out FILE"};
}

}  // namespace tallowby::cli
