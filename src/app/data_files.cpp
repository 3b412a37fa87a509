// The data files for the program: the missing-file check before each load,
// and the program's read and save messages for every failure.
#include "app/data_files.h"

#include "app/shared_routines.h"
#include "app/ui_port.h"
#include "report/page_style_file.h"

namespace tallowby {

namespace {

// Runs a load after the missing-file check; any failure ends the program.
template <typename Load>
void loading(AppState& s, const std::string& path, Load load) {
    fileExistsOrQuit(s, path, true);
    try {
        load();
    } catch (const IoError& error) {
        reportReadError(s, error);
    }
}

template <typename Save>
void saving(AppState& s, Save save) {
    try {
        save();
    } catch (const IoError& error) {
        reportSaveError(s, error);
    }
}

}  // namespace

void loadTestNames(AppState& s) {
    loading(s, s.files.testNamesPath(), [&] { s.settings.loadTestNames(s.files); });
}

void saveTestNames(AppState& s, int subject) {
    saving(s, [&] { s.settings.saveTestNames(s.files, subject); });
}

void loadClassTable(AppState& s) {
    loading(s, s.set.classTablePath, [&] { s.set.loadClassTable(); });
}

void saveClassEntry(AppState& s, int classSlot) {
    saving(s, [&] { s.set.saveClass(classSlot); });
}

void loadPupilTable(AppState& s) {
    loading(s, s.set.pupilTablePath, [&] { s.set.loadPupilTable(); });
}

void savePupilEntry(AppState& s, int pupilSlot) { s.set.savePupil(pupilSlot); }

void writePupilEntry(AppState& s, int pupilSlot) {
    saving(s, [&] { s.set.savePupil(pupilSlot); });
}

void loadHeadings(AppState& s) {
    loading(s, s.files.headingsPath(), [&] { s.settings.loadHeadings(s.files); });
    // The page style lives in a file of its own beside the headings; a damaged
    // one is said and passed over, never the end of the program.
    PageStyleReading pageStyle = loadPageStyle(s.files);
    s.pageStyle = std::move(pageStyle.style);
    if (pageStyle.problem && s.ui) s.ui->showMessage(*pageStyle.problem, kProgramTitle, MessageIcon::Stop);
}

void saveHeadings(AppState& s) {
    saving(s, [&] { s.settings.saveHeadings(s.files); });
}

void useMainSetFiles(AppState& s) { s.set.useFiles(s.files.mainSetPaths()); }

}  // namespace tallowby
