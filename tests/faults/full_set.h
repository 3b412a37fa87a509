/*
 * Builds a temporary program folder on construction and removes it on destruction. writeShared
 * writes the test-name and headings files, and writeSet writes the class, pupil and report-store
 * files. writeBank writes the comment text files. Records are built with the encode functions and
 * concatenated in index order. Copying is deleted, so only one object removes a given folder.
 */
#pragma once
// A program folder at the limit, for the kill test and the benchmarks: 600
// pupils (all in class 1, so one class run covers them) and 60 classes,
// every report of every pupil dated and holding 349 chosen comments, notes
// and test scores, and all 27,000 comment texts in their 450 files.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "store/dates.h"
#include "store/records_codec.h"
#include "support/whole_file.h"

namespace tallowby::test {

class FullSet {
public:
    // kPupils is both the number of pupil records written and the default size of class 1.
    static constexpr int kPupils = 600, kClasses = 60;

    // classOneSize pupils in class 1 and the others in class 2.
    explicit FullSet(int classOneSize = kPupils) : classOneSize_(classOneSize) {
        // mkdtemp replaces the trailing XXXXXX in place, so it needs the writable buffer of
        // pattern.
        std::string pattern = (std::filesystem::temp_directory_path() / "tallowby-full-XXXXXX").string();
        root = mkdtemp(pattern.data());
        std::filesystem::create_directories(root + "/SENDATA");
        std::filesystem::create_directories(root + "/MailMerge");
        writeShared();
        writeSet();
        writeBank();
    }
    // Removes the whole tree, including any output a test wrote into MailMerge.
    ~FullSet() { std::filesystem::remove_all(root); }
    FullSet(const FullSet&) = delete;
    FullSet& operator=(const FullSet&) = delete;

    std::string data(const std::string& name) const { return root + "/SENDATA/" + name; }

    static std::string readFile(const std::string& path) { return readWholeFile(path); }  // "" when there is none

    std::string root;

private:
    // Pupils whose index is below this go to class index 0 and the rest to index 1. FullSet(40)
    // puts pupils 0–39 in class 1 and 40–599 in class 2.
    int classOneSize_;
    // Binary and truncating, so the CRLF bytes are kept and any earlier file is replaced.
    static void writeFile(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    template <std::size_t N>
    static void append(std::string& out, const std::array<uint8_t, N>& bytes) {
        out.append(bytes.begin(), bytes.end());
    }

    void writeShared() const {
        std::string names;
        // One TestNames record per subject, in subject order, so the file is kSubjects records
        // back to back.
        for (int s = 0; s < kSubjects; ++s) {
            TestNames t;
            for (int k = 0; k < kTests; ++k) t.testName[k].set("Test " + std::to_string(k + 1) + " of subject " + std::to_string(s + 1));
            append(names, encodeTestNames(t));
        }
        writeFile(data("testname"), names);

        // Every print, export and score switch is on, so runs and exports produce every section
        // and column.
        HeadingsRecord h;
        for (int s = 0; s < kSubjects; ++s) h.subjectHeadings[s].set("Subject " + std::to_string(s + 1));
        for (int c = 0; c < kSections; ++c) h.sectionHeadings[c].set("Section " + std::to_string(c + 1));
        for (int k = 0; k < 8; ++k) h.testHeadings[k].set("Score kind " + std::to_string(k + 1));
        for (int d = 0; d < 8; ++d) h.testRanges[d].set("Range " + std::to_string(d + 1));
        h.testDisplay = {1, 1};
        for (auto& place : h.testScoreFlags) place.fill(1);
        h.testSectionHeading.set("Test results");
        h.printSectionHeading.fill(1);
        h.printSubjectHeadings.fill(1);
        h.printSection.fill(1);
        h.newParagraphPerSection = 1;
        h.charsPerLine = 80;
        h.linesPerPage = 60;
        h.reportTitle.set("Annual review");
        const char* labels[5] = {"Date:", "Name:", "Born:", "Class:", "Stage:"};
        for (int k = 0; k < 5; ++k) h.headerLabels[k].set(labels[k]);
        h.headerPrint.fill(1);
        h.exportFields.fill(1);
        h.exportScoreKinds.fill(1);
        h.exportTests.fill(1);
        h.nameAtSectionStart = 1;
        h.listOrder = {2, 1, -1, -1};
        // Assigning {} clears the string left over from the test names before the single headings
        // record goes in.
        append(names = {}, encodeHeadings(h));
        writeFile(data("headname"), names);
    }

    void writeSet() const {
        std::string classes, pupils, store;
        for (int c = 0; c < kClasses; ++c) {
            ClassEntry entry;
            entry.className.set("Class " + std::to_string(c + 1));
            append(classes, encodeClass(entry));
        }
        for (int p = 0; p < kPupils; ++p) {
            PupilEntry pupil;
            // Any non-zero inUse marks the slot as taken. Readers of senpname skip slots holding
            // 0.
            pupil.inUse = -1;
            pupil.christianName.set("Pupil" + std::to_string(p));
            // p % 97 makes many pupils share a surname, so sorting by surname meets ties.
            pupil.surname.set("Surname" + std::to_string(p % 97));
            pupil.gender.set(p % 2 ? "B" : "G");
            // The day stays at or below 28 so every month is valid. For pupil 30 this gives 2012,
            // month 7, day 3.
            pupil.dateOfBirth = dateValue(2012 + p % 6, 1 + p % 12, 1 + p % 28);
            pupil.classIndex = p < classOneSize_ ? 0 : 1;  // by default one class of 600: a run over all of them
            pupil.senStage = static_cast<uint8_t>(p % 6);
            PupilReports record;
            for (int r = 0; r < kReports; ++r) {
                pupil.reportDates[r] = dateValue(2024, 1 + r, 10);
                pupil.reportStages[r] = static_cast<uint8_t>((p + r) % 6);
                record.setNotes(r, "Notes on report " + std::to_string(r + 1) + " of pupil " + std::to_string(p));
                for (int k = 0; k < kMaxSelections; ++k) {
                    // The cell spreads selections over the 180 subject-section-item cells of each
                    // subject. For p=1, r=0, k=0 the cell is 31, which gives subject 0, section 1
                    // and item 1.
                    const int cell = (p * 31 + r * 101 + k * 7) % (kSubjects * kSections * kItems);
                    const int subject = cell / 180, section = cell / 30 % 6, item = cell % 30;
                    // The first byte packs subject * 16 plus an alternative from 1 to
                    // kAlternatives. The second packs item * 8 + section, so item 1, section 1
                    // gives 9.
                    record.setSelection(r, k, static_cast<uint8_t>(subject * 16 + 1 + (k + p) % kAlternatives),
                                        static_cast<uint8_t>(item * 8 + section));
                }
                // Every report is filled to kMaxSelections, the most a report can hold.
                record.setSelectionCount(r, kMaxSelections);
                for (int s = 0; s < kSubjects; ++s)
                    for (int t = 0; t < kTests; ++t) {
                        // The first six values range from 1 to 120. The seventh ranges from 1 to
                        // 8, as many as the range names set in writeShared.
                        for (int v = 0; v < 6; ++v) record.setTestScore(r, s, t, v, static_cast<uint8_t>(1 + (p + s + t + v) % 120));
                        record.setTestScore(r, s, t, 6, static_cast<uint8_t>(1 + (p + t) % 8));
                    }
            }
            append(pupils, encodePupil(pupil));
            // The report store is the raw records back to back in pupil order, so pupil p's record
            // starts at p times the record length.
            store.append(record.bytes.begin(), record.bytes.end());
        }
        writeFile(data("sentname"), classes);
        writeFile(data("senpname"), pupils);
        writeFile(data("senchild"), store);
    }

    void writeBank() const {
        for (int s = 0; s < kSubjects; ++s) {
            const std::string folder = root + "/SENTEXT/Sub" + std::to_string(s + 1);
            std::filesystem::create_directories(folder);
            for (int i = 0; i < kItems; ++i) {
                std::string file;
                for (int a = 0; a < kAlternatives; ++a)
                    for (int c = 0; c < kSections; ++c)
                        file += std::to_string(a + 1) + static_cast<char>('a' + c) + "\r\nX shows that he can manage task " +
                                std::to_string(i + 1) + " of his work in area " + std::to_string(c + 1) +
                                ", level " + std::to_string(a + 1) + "\r\n";
                // Files are named S<subject>C<item>.txt inside Sub<subject>, with both numbers
                // one-based.
                writeFile(folder + "/S" + std::to_string(s + 1) + "C" + std::to_string(i + 1) + ".txt", file);
            }
        }
    }
};

}  // namespace tallowby::test
