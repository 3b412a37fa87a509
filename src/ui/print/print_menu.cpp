/*
 * Runs a Report menu print from its first step to offering the result. printClicked optionally
 * asks Select Pupils, builds the request with a progress callback, then hands it to one of three
 * paths: the default printer's preview, a file per pupil into a chosen folder, or one chosen file.
 * The file paths remember the folder written to, report a failed remember only as a message, and
 * offer to open the file or show its folder. s.outputFileName carries the one-file path from
 * writeOneFile back to printClicked.
 */
#include "ui/print/print_menu.h"

#include "app/dialogs/select_pupils.h"
#include "app/printing/class_run.h"
#include "app/printing/output_choice.h"
#include "app/printing/output_messages.h"
#include "app/printing/print_run.h"
#include "app/ui_port.h"
#include "pages/pdf_report.h"
#include "store/file_io.h"
#include "ui/dialogs/progress.h"
#include "ui/dialogs/select_pupils_dialog.h"
#include "ui/grid/zoom_setting.h"
#include "ui/print/default_printer.h"
#include "ui/print/desktop_open.h"
#include "ui/print/print_settings.h"

namespace tallowby::ui {

namespace {

// The file kinds' extension, as their save dialogs give it.
std::string extensionOf(OutputKind kind) {
    // Every kind is listed with no default, so a new OutputKind makes the compiler warn here.
    switch (kind) {
        case OutputKind::Csv:
        case OutputKind::CsvWithHeader:
        case OutputKind::MergeCsv: return ".csv";
        case OutputKind::Pdf: return ".pdf";
        case OutputKind::OpenDocument: return ".odt";
        case OutputKind::TextFile:
        case OutputKind::Printer:
        case OutputKind::ScreenLines: break;
    }
    // Plain text, printer and screen kinds all get ".txt".
    return ".txt";
}

// Where report files are proposed: the folder last written to, while it is
// there, else the program's output folder.
std::string proposedFolder(const AppState& s) {
    // An empty result, for a folder never stored or since removed, falls back to the output
    // folder.
    const std::string remembered = readReportFolderSetting(s.files.settingsFolder());
    return remembered.empty() ? s.files.outputFolder() : remembered;
}

// Only IoError is caught; the run's own result is not affected by a failed remember.
void remember(AppState& s, const std::function<void()>& write) {
    try {
        write();
    } catch (const IoError& error) {
        // Only a preference is lost; the reports are written.
        s.ui->showMessage("Sorry, but the folder could not be remembered in file " +
                              zoomSettingPath(s.files.settingsFolder()) + ": " + error.description,
                          kProgramTitle, MessageIcon::Information);
    }
}

// The run's one file, proposed by pupil or class in the remembered folder;
// "" when the teacher cancels or chooses one of the program's own files.
std::string chooseRunFile(AppState& s, const PrintRequest& request) {
    const std::string name = proposedRunName(s, request.entries);
    const std::string folder = proposedFolder(s);
    std::string chosen;
    if (request.kind == OutputKind::Pdf)
        chosen = s.ui->choosePdfFile(name, folder);
    else if (request.kind == OutputKind::OpenDocument)
        chosen = s.ui->chooseOdtFile(name, folder);
    else if (isCsvFile(request.kind))
        chosen = s.ui->chooseCsvFile(name, folder);
    else
        chosen = s.ui->chooseSaveFile(name + extensionOf(request.kind), folder);
    // A bare proposed name back means the dialog was closed without a choice.
    if (chosen.empty() || chosen == name || chosen == name + extensionOf(request.kind)) return {};
    // The chosen path passes through unlessProgramFile, which may still give "" per this
    // function's contract.
    return unlessProgramFile(s, chosen);
}

void offerToOpen(AppState& s, const std::string& message, const std::string& openable, const std::string& folder) {
    // Open is offered only when there is one file to open; the folder can always be shown.
    switch (s.ui->reportsWritten(message, !openable.empty())) {
        case AfterWriting::Open: openWrittenFile(s, openable); break;
        case AfterWriting::ShowFolder: showFolder(s, folder); break;
        case AfterWriting::Close: break;
    }
}

RunOutcome writeOneFile(AppState& s, PrintRequest request) {
    const std::string path = chooseRunFile(s, request);
    if (path.empty()) return RunOutcome::Cancelled;
    // The path is kept in the state so printClicked can remember its folder and offer it
    // afterwards.
    s.outputFileName = path;
    request.file = path;
    // PDF and OpenDocument have their own writers; every other kind writes through printReports to
    // request.file.
    if (request.kind == OutputKind::Pdf) return print::printToPdf(s, std::move(request), path);
    if (request.kind == OutputKind::OpenDocument) return print::printToOdt(s, std::move(request), path);
    return printReports(s, request);
}

// How one pupil's file of a file-per-pupil run is written, by kind.
WritePupilFile pupilFileWriter(OutputKind kind) {
    // Each writer is a captureless lambda converted to WritePupilFile; text-like kinds share
    // writePupilTextFile.
    if (kind == OutputKind::Pdf)
        return [](AppState& s, const PrintRequest& single, const std::string& path) {
            return print::printToPdf(s, single, path);
        };
    if (kind == OutputKind::OpenDocument)
        return [](AppState& s, const PrintRequest& single, const std::string& path) {
            return print::printToOdt(s, single, path);
        };
    return writePupilTextFile;
}

void writeFilePerPupil(AppState& s, const PrintRequest& request) {
    // An empty folder means the teacher cancelled, and nothing is written.
    const std::string folder = s.ui->chooseOutputFolder(proposedFolder(s));
    if (folder.empty()) return;
    const FilePerPupilRun run =
        tallowby::writeFilePerPupil(s, request, folder, extensionOf(request.kind), pupilFileWriter(request.kind));
    // With no file written the folder is not remembered and no offer is made.
    if (run.written.empty()) return;
    remember(s, [&] { writeReportFolderSetting(s.files.settingsFolder(), folder); });
    offerToOpen(s, filesWrittenMessage(static_cast<int>(run.written.size()), folder),
                run.written.size() == 1 ? run.written.front() : std::string(), folder);
}

}  // namespace

void printClicked(AppState& s, int index, const PrintMenuSeams& seams) {
    // Index 0 is "One" and 1 "Selection"; only Selection asks for pupils.
    const bool forSelection = index == 1;
    SelectPupilsForm form;
    if (forSelection) {
        form.oneFilePerPupil = readFilePerPupilSetting(s.files.settingsFolder());
        const bool wasOneFilePerPupil = form.oneFilePerPupil;
        // chooseReportsToPrint runs Select Pupils through the seams' runner and fills the form.
        const bool chosen = chooseReportsToPrint(s, form, selectPupilsShower(s, seams.runner, seams.parent));
        // The file-per-pupil tick is stored only when the dialog was confirmed and the tick
        // changed, and it is stored even when nothing is chosen to print.
        if (form.confirmed && form.oneFilePerPupil != wasOneFilePerPupil)
            remember(s, [&] { writeFilePerPupilSetting(s.files.settingsFolder(), form.oneFilePerPupil); });
        if (!chosen) return;
    }
    // The progress dialog lives until printClicked returns, covering every path below.
    RunProgressDialog progress(s, seams.parent);
    progress.afterStep = seams.afterProgressStep;
    PrintRequest request = menuRequest(s, forSelection, s.outputKind);
    request.progress = progress.callback();
    // The printer path does its own preview and never remembers a folder or offers to open.
    if (s.outputKind == OutputKind::Printer) {
        printOnDefaultPrinter(s, std::move(request), seams.runner, seams.parent);
        return;
    }
    // One report with file-per-pupil ticked still goes to a single chosen file.
    if (forSelection && form.oneFilePerPupil && reportsInRun(s, request) > 1) {
        writeFilePerPupil(s, request);
        return;
    }
    // Cancelled or failed runs stop here with nothing remembered or offered.
    if (writeOneFile(s, request) != RunOutcome::Written) return;
    remember(s, [&] { writeReportFolderSetting(s.files.settingsFolder(), fileio::folderOf(s.outputFileName)); });
    offerToOpen(s, reportsWrittenMessage(reportsInRun(s, request), s.outputFileName), s.outputFileName,
                fileio::folderOf(s.outputFileName));
}

}  // namespace tallowby::ui
