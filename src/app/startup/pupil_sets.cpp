// Pupil file sets: measuring and checking a set, setting up a new empty set
// and switching between the main set and an additional one. Names of an
// additional set are matched without regard to case, since setup writes
// "SENData/senchild" and other copies of the program wrote "SENDATA/SENCHILD".
#include "app/startup/pupil_sets.h"

#include <stdexcept>
#include <vector>

#include "app/data_files.h"
#include "app/report_buffer.h"
#include "app/safety/set_guard.h"
#include "app/shared_routines.h"
#include "app/startup/startup.h"
#include "app/ui_port.h"
#include "store/dates.h"
#include "store/records_codec.h"
#include "store/safety/set_replacement.h"

namespace tallowby {

namespace {

constexpr const char* kSetFolderName = "SENDATA";
constexpr const char* kNotADataFolder = "Sorry this does not appear to be an Tallowby data folder.";

std::string upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return text;
}

std::string withoutTrailingSeparator(std::string folder) {
    if (folder.size() > 1 && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
    return folder;
}

std::string fileName(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

std::vector<std::string> allFiles(const PupilSetPaths& paths) {
    return {paths.reportStore, paths.pupilTable, paths.classTable};
}

// For an additional set: an existing folder named SENDATA in any case, else a
// new "SENData" folder; the files keep whatever case they already have.
PupilSetPaths additionalSetPaths(const std::string& base, std::string& setFolder) {
    setFolder = fileio::matchCase(base, kSetFolderName);
    if (!fileio::isDirectory(setFolder)) setFolder = base + "/SENData";
    return {fileio::matchCase(setFolder, "senchild"), fileio::matchCase(setFolder, "senpname"),
            fileio::matchCase(setFolder, "sentname")};
}

std::string overwriteQuestion(const std::vector<std::string>& names) {
    std::string prompt = "Tallowby will overwrite the following files which are already on your drive: ";
    for (const auto& name : names) prompt += "\n" + name;
    return prompt + "\n are you SURE you want to carry on with the setup?";
}

// Builds n cleared pupil slots, each with an empty report record, and m
// unnamed classes in memory, then puts the open set's three files in place
// together: the old files stay whole until the new ones are.
void writeEmptySet(AppState& s, const std::string& setFolder, int pupils, int classes) {
    std::vector<uint8_t> reports, table, classTable;
    reports.reserve(static_cast<std::size_t>(pupils) * kReportRecordLength);
    for (int slot = 0; slot < pupils; ++slot) {
        clearPupil(s, slot);
        clearPupilReports(s, slot);
        reports.insert(reports.end(), s.session.reportBuffer.bytes.begin(), s.session.reportBuffer.bytes.end());
        const auto entry = encodePupil(s.set.pupilTable[slot]);
        table.insert(table.end(), entry.begin(), entry.end());
    }
    for (int slot = 0; slot < classes; ++slot) {
        s.set.classTable[slot] = ClassEntry{};
        const auto entry = encodeClass(s.set.classTable[slot]);
        classTable.insert(classTable.end(), entry.begin(), entry.end());
    }
    s.session.reportBufferSaved = true;  // the buffer holds a cleared record, no pupil's
    const fileio::FileBytes files[3] = {
        {s.set.reportStorePath, reports}, {s.set.pupilTablePath, table}, {s.set.classTablePath, classTable}};
    try {
        replaceFilesAsOne(setFolder, files);
    } catch (const IoError& error) {
        reportSaveError(s, error);
    }
}

struct BusyPointer {
    explicit BusyPointer(ViewUpdates& view) : view(view) { view.setBusy(true); }
    ~BusyPointer() { view.setBusy(false); }
    ViewUpdates& view;
};

}  // namespace

SetSize measureSet(const AppState& s) { return s.set.measure(); }

void checkSetFiles(AppState& s, const std::string& label, bool showMessage) {
    try {
        settleOpenSet(s);
    } catch (const IoError& error) {
        reportReadError(s, error);
    }
    SetSize size;
    try {
        size = measureSet(s);
    } catch (const IoError& error) {
        reportReadError(s, IoError(error.code, error.description, s.set.reportStorePath));
    }
    if (isValidSetSize(size)) {
        if (showMessage) {
            s.ui->showMessage(label + " file correctly loaded. It contains" + signPadded(size.pupils) + " pupils and " +
                                  signPadded(size.classes) + " classes.",
                              kProgramTitle, MessageIcon::None);
        }
        s.dataFilesValid = true;
        s.set.maxPupilIndex = size.pupils - 1;
        s.set.maxClassIndex = size.classes - 1;
    } else {
        if (showMessage) {
            s.ui->showMessage("Incorrect data - Pupils:" + signPadded(size.pupils) + " Classes:" + signPadded(size.classes),
                              kProgramTitle, MessageIcon::None);
        }
        s.dataFilesValid = false;
    }
}

std::string spaceEstimate(const AppState&, int classLine, int pupilLine) {
    const uint64_t pupils = (pupilLine + 1) * 20, classes = (classLine + 1) * 10;
    const uint64_t bytes = pupils * (kReportRecordLength + kPupilRecordLength) + classes * kClassRecordLength;
    return signPadded(static_cast<long>((bytes + 1023) / 1024)) + "K";
}

SetupForm setupForm() {
    SetupForm form;
    for (int line = 0; line < 6; ++line) form.classLines.push_back(signPadded((line + 1) * 10));
    for (int line = 0; line < 10; ++line) form.pupilLines.push_back(signPadded((line + 1) * 20));
    return form;
}

std::string spaceEstimate(const AppState& s, const SetupForm& form) {
    if (form.classLine < 0 || form.pupilLine < 0) return {};
    return spaceEstimate(s, form.classLine, form.pupilLine);
}

void runSetup(AppState& s, bool additional, const ShowSetup& show) {
    SetupForm form = setupForm();
    show(form);
    if (!form.confirmed || form.classLine < 0 || form.pupilLine < 0) return;
    setUpPupilFiles(s, additional, form.classLine, form.pupilLine);
}

void setUpPupilFiles(AppState& s, bool additional, int classLine, int pupilLine) {
    if (classLine < 0 || classLine > 5 || pupilLine < 0 || pupilLine > 9)
        throw std::out_of_range("setup size lines");
    PupilSetPaths paths;
    std::string setFolder;
    if (additional) {
        const std::string chosen = s.ui->chooseFolder("Save Additional Pupil File", "Create",
                                                      "Please click on a folder to store SENdata:");
        if (chosen.empty()) return;
        const std::string base = withoutTrailingSeparator(chosen);
        // A file called SENDATA is no place for a set, nor a reason to make a second folder beside it.
        const std::string named = fileio::matchCase(base, kSetFolderName);
        if (fileio::exists(named) && !fileio::isDirectory(named)) {
            s.ui->showMessage(kNotADataFolder, kProgramTitle, MessageIcon::None);
            return;
        }
        paths = additionalSetPaths(base, setFolder);
    } else {
        // The main set's names are fixed, so its folder is made under that name.
        setFolder = s.files.folder + "/" + kSetFolderName;
        paths = s.files.mainSetPaths();
    }
    if (!fileio::isDirectory(setFolder)) {
        try {
            fileio::makeDirectory(setFolder);
        } catch (const IoError& error) {
            reportSaveError(s, error);
        }
    }

    std::vector<std::string> existing;
    for (const auto& path : allFiles(paths))
        if (fileio::exists(path)) existing.push_back(path);
    if (!existing.empty()) {
        std::vector<std::string> names;
        for (const auto& path : existing) names.push_back(fileName(path));
        if (!confirmWarning(s, overwriteQuestion(names))) return;
    }

    savePupilReports(s, s.session.currentPupil, true);
    // The files as they are go to a backup first; the new set is built beside them.
    const SetFiles target{setFolder,        paths.reportStore,       paths.pupilTable,
                          paths.classTable, s.files.headingsPath(), s.files.testNamesPath()};
    beforeSetChange(s, SetChange::Setup, target);
    s.set.useFiles(paths);
    BusyPointer busy(*s.view);
    const int pupils = (pupilLine + 1) * 20, classes = (classLine + 1) * 10;
    writeEmptySet(s, setFolder, pupils, classes);

    if (additional) {
        // The new set is opened later with Load; the main set stays on screen.
        useMainSetFiles(s);
        checkSetFiles(s, "Main Data", false);
        s.dataLoaded = s.dataFilesValid;
    } else {
        s.set.maxPupilIndex = pupils - 1;
        s.set.maxClassIndex = classes - 1;
        s.dataLoaded = true;
    }
    s.session.previousPupil = -1;
    restart(s, s.dataLoaded);
}

void loadMainSet(AppState& s) {
    savePupilReports(s, s.session.currentPupil, true);
    useMainSetFiles(s);
    checkSetFiles(s, "Main data", true);
    s.session.previousPupil = -1;
    restart(s, s.dataFilesValid);
}

void loadAdditionalSet(AppState& s) {
    const std::string chosen = s.ui->chooseFolder("Load Additional Pupil File", "Load",
                                                  "Please click on the appropriate folder SENdata:");
    if (chosen.empty()) return;
    openAdditionalSet(s, withoutTrailingSeparator(chosen));
}

std::string demonstrationSetFolder(const AppState& s) { return s.files.folder + "/examples/SENDATA"; }

bool hasDemonstrationSet(const AppState& s) {
    return fileio::exists(fileio::matchCase(demonstrationSetFolder(s), "SENCHILD"));
}

void openAdditionalSet(AppState& s, const std::string& folder) {
    if (folder.size() < 7 || upper(folder.substr(folder.size() - 7)) != kSetFolderName) {
        s.ui->showMessage(kNotADataFolder, kProgramTitle, MessageIcon::None);
        return;
    }
    savePupilReports(s, s.session.currentPupil, true);
    s.set.useFiles({fileio::matchCase(folder, "SENCHILD"), fileio::matchCase(folder, "SENPNAME"),
                fileio::matchCase(folder, "SENTNAME")});
    checkSetFiles(s, "Data", true);
    s.session.previousPupil = -1;
    restart(s, s.dataFilesValid);
}

}  // namespace tallowby
