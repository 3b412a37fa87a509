// Shared routines: the missing-file check, the read and save error reporters,
// the Yes/No questions, the list-line word appender and the file choices.
#include "app/shared_routines.h"

#include "app/fatal_error.h"
#include "app/printing/output_choice.h"
#include "app/ui_port.h"
#include "app/window/main_lists.h"
#include "store/dates.h"

namespace tallowby {

namespace {

std::string unexpectedError(const IoError& error) {
    return "Unexpected error :" + signPadded(error.code) + " occurred: " + error.description;
}

}  // namespace

std::string missingFileMessage(const std::string& path) {
    return "Sorry, but file " + path + " appears to be missing, and Tallowby is going to have to quit. ";
}

bool fileExistsOrQuit(AppState& s, const std::string& path, bool quitIfMissing) {
    // A failing exists check ends the program through reportReadError, so reaching the test below
    // with `present` false means the file is missing.
    bool present = false;
    try {
        present = fileio::exists(path);
    } catch (const IoError& error) {
        reportReadError(s, error);
    }
    if (!present && quitIfMissing) throw FatalError(missingFileMessage(path));
    return present;
}

void reportReadError(const AppState& s, const IoError& error) {
    std::string message = unexpectedError(error);
    const std::string& path = error.path;
    // An error without a path gives only the code and the description.
    if (!path.empty()) message += " while reading file: '" + path + "'";
    // The two shared files are installed with the program; a damaged one can
    // only be mended by replacing it.
    if (!path.empty() && (path == s.files.testNamesPath() || path == s.files.headingsPath())) {
        message +=
            ". This file may be corrupt - please try replacing it with a backup copy, or one from the "
            "original disc, before attempting to reload Tallowby.";
    }
    // This always throws and never returns, so callers may treat the call as the end of their
    // path.
    throw FatalError(message);
}

void reportSaveError(const AppState&, const IoError& error) {
    std::string message = unexpectedError(error);
    if (!error.path.empty()) message += " when trying to save file " + error.path + ".";
    throw FatalError(message);
}

bool confirmWarning(AppState& s, const std::string& prompt) { return s.ui->askYesNo(prompt, MessageIcon::Stop); }

bool confirm(AppState& s, const std::string& prompt) { return s.ui->askYesNo(prompt, MessageIcon::None); }

void appendWord(std::string& line, const std::string& text) {
    // Appending "Smith" to "" gives "Smith", and appending it to "Anne" gives "Anne Smith".
    if (!line.empty()) line += ' ';
    line += text;
}

std::vector<std::string> fillClassChoice(const AppState& s) {
    std::vector<std::string> lines;
    // maxClassIndex is included, so a maxClassIndex of 3 gives four lines.
    for (int c = 0; c <= s.set.maxClassIndex; ++c) lines.push_back(classLine(s, c));
    return lines;
}

namespace {

std::string chooseOutputFile(AppState& s, const std::string& initialName, bool csv) {
    // Only the proposed name "Report" starts in the output folder; any other name passes an empty
    // folder to the dialog.
    const std::string folder = initialName == "Report" ? s.files.outputFolder() : std::string();
    std::string chosen = csv ? s.ui->chooseCsvFile(initialName, folder) : s.ui->chooseSaveFile(initialName, folder);
    // A bare proposed name back means the dialog was closed without a choice.
    if (chosen == initialName) return {};
    return unlessProgramFile(s, chosen);
}

}  // namespace

std::string chooseSaveFile(AppState& s, const std::string& initialName) {
    return chooseOutputFile(s, initialName, false);
}

std::string chooseCsvSaveFile(AppState& s, const std::string& initialName) {
    return chooseOutputFile(s, initialName, true);
}

std::string chooseOpenFile(AppState& s) { return s.ui->chooseOpenFile(); }

}  // namespace tallowby
