/*
 * Builds a program folder in a fresh temporary directory from outside the program, and removes it
 * when the fixture is destroyed. The constructor makes the SENDATA, SENTEXT and MailMerge folders
 * and fills the headings, one test name and two class names. addPupil, choose and comment then
 * fill the public tables and a private list of comment texts. Nothing reaches disk until write,
 * which encodes the test names, the headings, the three set files and the comment files, so tests
 * change the tables first and call write (or writeSet for another folder) last.
 */
#pragma once
// A program folder written from outside the program: the shared files, a set
// of 20 pupil slots (records.size() of them) and 10 classes, report records with chosen comments and
// test scores, and comment files, all made with the codec and plain bytes.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "store/dates.h"
#include "store/records_codec.h"
#include "support/whole_file.h"

namespace tallowby::test {

class SetFixture {
public:
    // kPupils sizes records, and records.size() in turn decides how many pupil entries writeSet
    // writes; kClasses is the number of class entries it writes.
    static constexpr int kPupils = 20, kClasses = 10;

    SetFixture() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tallowby-set-XXXXXX").string();
        // mkdtemp replaces the X's in pattern in place and creates that directory, and every path
        // the fixture writes hangs off the resulting root.
        root = mkdtemp(pattern.data());
        std::filesystem::create_directories(root + "/SENDATA");
        std::filesystem::create_directories(root + "/SENTEXT");
        std::filesystem::create_directories(root + "/MailMerge");
        headings.printSection.fill(1);
        headings.headerPrint = {1, 0, 1, 0, 1, 0, 1};
        headings.reportTitle.set("Annual review");
        headings.headerLabels[1].set("Name:");
        headings.headerLabels[3].set("Class:");
        headings.sectionHeadings[0].set("Strengths");
        headings.printSectionHeading[0] = 1;
        headings.newParagraphPerSection = 1;
        headings.charsPerLine = 40;
        headings.linesPerPage = 20;
        headings.listOrder = {2, 1, -1, -1};
        const char* testHeadings[8] = {"Raw Score", "Standardised Score", "Second", "Percentile", "Age", "y", "m", "Range"};
        for (int k = 0; k < 8; ++k) headings.testHeadings[k].set(testHeadings[k]);
        headings.testRanges[0].set("Average");
        headings.testDisplay[0] = 1;
        headings.testScoreFlags[0][0] = 1;
        headings.testScoreFlags[0][6] = 1;
        testNames[0].testName[0].set("Reading Test");
        classes[0].className.set("Year 3");
        classes[1].className.set("Year 4 \"Oaks\"");
        // choose, setNotes and writeSet index records by slot, so slots must stay below kPupils.
        records.resize(kPupils);
    }
    // Removes the whole tree, including anything the program under test wrote into it.
    ~SetFixture() { std::filesystem::remove_all(root); }
    // A copy would hold the same root, and two destructors would remove one folder.
    SetFixture(const SetFixture&) = delete;
    SetFixture& operator=(const SetFixture&) = delete;

    PupilEntry& addPupil(int slot, const std::string& christian, const std::string& surname, const std::string& gender,
                         int classIndex) {
        PupilEntry& p = pupils[slot];
        p.inUse = -1;
        p.christianName.set(christian);
        p.surname.set(surname);
        p.gender.set(gender);
        p.classIndex = static_cast<uint8_t>(classIndex);
        // Every pupil gets the same date of birth, so tests can rely on it.
        p.dateOfBirth = dateValue(2015, 4, 9);
        return p;
    }
    // Stores a choice in report r of the slot's record the way the fold does.
    void choose(int slot, int r, int subject, int section, int item, int alternative) {
        PupilReports& rec = records[slot];
        // The new choice goes at index k, the current count, and the count then rises by one, so
        // choices keep the order they were made in. Example: subject 2, section 1, item 4,
        // alternative 9 store 2*16+9+1 = 42 and 4*8+1 = 33.
        const int k = rec.selectionCount(r);
        rec.setSelection(r, k, static_cast<uint8_t>(subject * 16 + alternative + 1),
                         static_cast<uint8_t>(item * 8 + section));
        rec.setSelectionCount(r, static_cast<int16_t>(k + 1));
    }
    void comment(int subject, int section, int item, int alternative, const std::string& text) {
        // Only remembered here; writeBank turns these texts into files when write runs.
        bankTexts.push_back({subject, section, item, alternative, text});
    }

    // Test names and headings go to SENDATA as encoded bytes, then the set files, then the comment
    // files.
    void write() const {
        writeFile(root + "/SENDATA/testname", concat(testNames, encodeTestNames));
        const auto h = encodeHeadings(headings);
        writeFile(root + "/SENDATA/headname", std::string(h.begin(), h.end()));
        writeSet(root + "/SENDATA");
        writeBank();
    }
    // names must be three 8-character file names separated by single spaces, because writeSet cuts
    // them at offsets 0, 9 and 18.
    void writeSet(const std::string& folder, const std::string& names = "senchild senpname sentname") const {
        std::filesystem::create_directories(folder);
        std::string store;
        for (const auto& rec : records) store.append(rec.bytes.begin(), rec.bytes.end());
        // Only the first records.size() pupil entries are written, one for each record slot, so
        // records.size() must not exceed kPupilSlots.
        std::vector<PupilEntry> table(pupils.begin(), pupils.begin() + static_cast<long>(records.size()));
        std::vector<ClassEntry> classTable(classes.begin(), classes.begin() + kClasses);
        const std::string reportStore = names.substr(0, 8), pupilTable = names.substr(9, 8),
                          classFile = names.substr(18, 8);
        writeFile(folder + "/" + reportStore, store);
        writeFile(folder + "/" + pupilTable, concat(table, encodePupil));
        writeFile(folder + "/" + classFile, concat(classTable, encodeClass));
    }

    static void writeFile(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    static std::string readFile(const std::string& path) { return readWholeFile(path); }  // "" when there is none

    std::string root;
    HeadingsRecord headings;
    // These public tables are edited directly by tests and helpers before write encodes them.
    std::array<TestNames, kSubjects> testNames{};
    std::array<ClassEntry, kClassSlots> classes{};
    std::array<PupilEntry, kPupilSlots> pupils{};
    std::vector<PupilReports> records;

private:
    struct BankText {
        int subject, section, item, alternative;
        std::string text;
    };
    std::vector<BankText> bankTexts;

    // Appends each entry's encoded bytes in list order with nothing between them.
    template <typename List, typename Encode>
    static std::string concat(const List& list, Encode encode) {
        std::string out;
        for (const auto& entry : list) {
            const auto bytes = encode(entry);
            out.append(bytes.begin(), bytes.end());
        }
        return out;
    }

    // Comment files as another editor might write them: labels and texts, CR LF.
    void writeBank() const {
        // Each subject and item gets one file holding kAlternatives × kSections label/text pairs.
        // Alternatives form the outer loop, so the labels run 1a to 1f, then 2a, and so on. A pair
        // with no stored text still gets its label and an empty line.
        for (int subject = 0; subject < kSubjects; ++subject) {
            for (int item = 0; item < kItems; ++item) {
                std::string file;
                bool any = false;
                for (int n = 0; n < kAlternatives; ++n) {
                    for (int section = 0; section < kSections; ++section) {
                        std::string text;
                        for (const auto& t : bankTexts)
                            if (t.subject == subject && t.item == item && t.section == section && t.alternative == n) {
                                text = t.text;
                                any = true;
                            }
                        file += std::to_string(n + 1) + static_cast<char>('a' + section) + "\r\n" + text + "\r\n";
                    }
                }
                // Items with no text get no file at all, so loading them finds nothing.
                if (!any) continue;
                const std::string folder = root + "/SENTEXT/Sub" + std::to_string(subject + 1);
                std::filesystem::create_directories(folder);
                // Subject and item are zero-based, so subject 2, item 11 is written as
                // Sub3/S3C12.txt.
                writeFile(folder + "/S" + std::to_string(subject + 1) + "C" + std::to_string(item + 1) + ".txt", file);
            }
        }
    }
};

// The usual content: Jane (girl, class 1, slot 3) and Tom (boy, class 1, slot 1),
// Ann (class 2, slot 5); report 2 of each in class 1 holds comments and a test.
inline void fillStandardSet(SetFixture& f) {
    // Slots are not filled in order, and class indices are zero-based, so classes 1 and 2 in the
    // description above are indices 0 and 1.
    f.addPupil(3, "Jane", "Smith", "G", 0);
    f.addPupil(1, "Tom", "Brown", "B", 0);
    f.addPupil(5, "Ann", "Able", "G", 1);
    // Each text sits at the same subject, section, item and alternative as one of the choices
    // below, so the chosen comments resolve to these texts.
    f.comment(0, 0, 0, 2, "X likes reading");
    f.comment(0, 0, 1, 0, "X is able to hold his pencil");
    f.comment(0, 0, 2, 0, "X's parent will help him");
    f.comment(2, 1, 4, 9, "When X reads, he says \"wow\"");
    // Only Jane and Tom get choices, a test and notes; Ann's records stay empty.
    for (int slot : {3, 1}) {
        f.choose(slot, 1, 0, 0, 0, 2);
        f.choose(slot, 1, 0, 0, 1, 0);
        f.choose(slot, 1, 0, 0, 2, 0);
        f.choose(slot, 1, 2, 1, 4, 9);
        f.records[slot].setTestScore(1, 0, 0, 0, 13);
        f.records[slot].setTestScore(1, 0, 0, 6, 1);
        f.records[slot].setNotes(1, "Settled well");
    }
    // Writes the tables to disk only after every change above.
    f.write();
}

}  // namespace tallowby::test
