/*
 * Sets up a disposable program folder for store tests: a directory made unique by mkdtemp, holding
 * SENDATA, and removed with everything in it when the object is destroyed. Copying is deleted, so
 * two objects never remove the same tree. The helpers write encoded shared files (one test-names
 * record per subject, and one headings record) and a set made of a zeroed report store, a pupil
 * table with chosen slots filled, and a table of named classes. StartedProgram pairs such a folder
 * with a scripted UI and an AppState, and runs startUp on the folder's root only when start is
 * called.
 */
#pragma once
// A throw-away program folder for store tests: SENDATA with the shared test
// names and headings files, and helpers to lay down a pupil file set.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "store/records_codec.h"

namespace tallowby::test {

class ProgramFolder {
public:
    ProgramFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tallowby-store-XXXXXX").string();
        // mkdtemp replaces the trailing XXXXXX in place, so it needs the string's writable buffer.
        root = mkdtemp(pattern.data());
        std::filesystem::create_directory(data());
    }
    ~ProgramFolder() { std::filesystem::remove_all(root); }
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    std::string data() const { return root + "/SENDATA"; }
    std::string path(const std::string& name) const { return data() + "/" + name; }

    // Surname then Christian name, as the pupil list shows them by default.
    static HeadingsRecord defaultHeadings() {
        HeadingsRecord h;
        h.listOrder = {2, 1, -1, -1};
        h.linesPerPage = 60;
        return h;
    }
    // Builds one record per subject, joined in subject order. Only the first test name of each is
    // set, as "Reading test 1", "Reading test 2" and so on.
    void writeTestNames() const {
        std::vector<uint8_t> bytes;
        for (int s = 0; s < kSubjects; ++s) {
            TestNames names;
            names.testName[0].set("Reading test " + std::to_string(s + 1));
            const auto record = encodeTestNames(names);
            bytes.insert(bytes.end(), record.begin(), record.end());
        }
        write(path("testname"), bytes);
    }
    void writeHeadings(const HeadingsRecord& h = defaultHeadings()) const {
        const auto record = encodeHeadings(h);
        write(path("headname"), std::vector<uint8_t>(record.begin(), record.end()));
    }
    void writeSharedFiles() const {
        writeTestNames();
        writeHeadings();
    }

    // A main set of the given size: unnamed classes, free pupil slots except
    // those given, empty report records.
    void writeSet(int pupilSlots, int classes, const std::vector<std::pair<int, PupilEntry>>& pupils = {}) const {
        // The report store is all zero bytes, one kReportRecordLength record per slot.
        write(path("senchild"), std::vector<uint8_t>(pupilSlots * kReportRecordLength, 0));
        std::vector<uint8_t> table;
        for (int slot = 0; slot < pupilSlots; ++slot) {
            PupilEntry entry;
            // If the list names the same slot twice, the later entry wins, because each match
            // overwrites the one before. Slots that are not named keep a default PupilEntry.
            for (const auto& [s, p] : pupils)
                if (s == slot) entry = p;
            const auto record = encodePupil(entry);
            table.insert(table.end(), record.begin(), record.end());
        }
        write(path("senpname"), table);
        std::vector<uint8_t> classTable;
        for (int c = 0; c < classes; ++c) {
            ClassEntry entry;
            // Classes are numbered from 1 in their names, so table index 0 holds "Class name 1".
            entry.className.set("Class name " + std::to_string(c + 1));
            const auto record = encodeClass(entry);
            classTable.insert(classTable.end(), record.begin(), record.end());
        }
        write(path("sentname"), classTable);
    }

    static PupilEntry pupil(const std::string& christian, const std::string& surname, int classIndex) {
        PupilEntry p;
        // An inUse of -1 is what makes the backup tests count this slot as a pupil.
        p.inUse = -1;
        p.christianName.set(christian);
        p.surname.set(surname);
        p.gender.set("B");
        // The class index is narrowed to one byte, so a value above 255 wraps around.
        p.classIndex = static_cast<uint8_t>(classIndex);
        return p;
    }

    static void write(const std::string& file, const std::vector<uint8_t>& bytes) {
        // Opening with trunc replaces any earlier contents. A failed open or write goes
        // unreported.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    static std::vector<uint8_t> read(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        // If the file cannot be opened, the stream yields nothing and the result is empty.
        return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    std::string root;
};

}  // namespace tallowby::test

#include <memory>

#include "app/startup/startup.h"
#include "support/scripted_ui.h"

namespace tallowby::test {

// A program started on a fixture folder, the way the main window starts it.
struct StartedProgram {
    ProgramFolder folder;
    ScriptedUi ui;
    // AppState lives on the heap behind a unique_ptr. s() dereferences it and assumes it is still
    // set.
    std::unique_ptr<AppState> state = std::make_unique<AppState>();

    AppState& s() { return *state; }
    void start() { startUp(*state, ui, folder.root); }
};

}  // namespace tallowby::test
