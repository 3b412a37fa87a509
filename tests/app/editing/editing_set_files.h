#pragma once
// A small pupil file set written into a program folder: 10 classes, 20 pupil
// slots, four pupils (Ann Smith, Bob Jones and Cat Brown in class 1, Dee Lone
// in class 2), headings that list pupils by surname then Christian name, and
// the test names file. Used by the core tests and by the window tests.
#include <filesystem>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "store/file_io.h"
#include "store/records_codec.h"

namespace tallowby::test {

struct SmallSet {
    static constexpr int kPupils = 20;
    static constexpr int kClasses = 10;

    std::array<ClassEntry, kClassSlots> classes{};
    std::array<PupilEntry, kPupilSlots> pupils{};
    HeadingsRecord headings{};

    SmallSet() {
        for (int c = 0; c < kClasses; ++c) classes[c].className.set("Form " + std::to_string(c + 1));
        addPupil(0, "Ann", "Smith", "G", 0);
        addPupil(1, "Bob", "Jones", "B", 0);
        addPupil(2, "Cat", "Brown", "G", 0);
        addPupil(3, "Dee", "Lone", "G", 1);
        for (int k = 0; k < kSubjects; ++k) headings.subjectHeadings[k].set("Subject " + std::to_string(k + 1));
        for (int k = 0; k < kSections; ++k) headings.sectionHeadings[k].set("Section " + std::to_string(k + 1));
        headings.listOrder = {2, 1, -1, -1};  // surname, Christian name
        headings.charsPerLine = 70;
        headings.linesPerPage = 60;
        for (int k = 0; k < kSections; ++k) headings.printSection[k] = 1;
    }

    void addPupil(int slot, const std::string& first, const std::string& last, const std::string& gender, int cls) {
        PupilEntry& p = pupils[slot];
        p.inUse = -1;
        p.christianName.set(first);
        p.surname.set(last);
        p.gender.set(gender);
        p.classIndex = static_cast<uint8_t>(cls);
    }

    // A record as clearing leaves it: no choices, no test values, notes all spaces.
    static PupilReports clearedRecord() {
        PupilReports r;
        for (int report = 0; report < kReports; ++report) r.setNotes(report, "");
        return r;
    }

    void write(const std::string& programFolder) const {
        const std::string data = programFolder + "/SENDATA/";
        std::filesystem::create_directories(data);
        std::vector<uint8_t> classBytes, pupilBytes, records, testBytes;
        for (int c = 0; c < kClasses; ++c) append(classBytes, encodeClass(classes[c]));
        for (int p = 0; p < kPupils; ++p) append(pupilBytes, encodePupil(pupils[p]));
        const PupilReports cleared = clearedRecord();
        for (int p = 0; p < kPupils; ++p) append(records, cleared.bytes);
        for (int subject = 0; subject < kSubjects; ++subject) append(testBytes, encodeTestNames(TestNames{}));
        std::vector<uint8_t> headingBytes;
        append(headingBytes, encodeHeadings(headings));
        fileio::replaceFile(data + "sentname", classBytes);
        fileio::replaceFile(data + "senpname", pupilBytes);
        fileio::replaceFile(data + "senchild", records);
        fileio::replaceFile(data + "testname", testBytes);
        fileio::replaceFile(data + "headname", headingBytes);
    }

private:
    template <typename Bytes>
    static void append(std::vector<uint8_t>& out, const Bytes& bytes) {
        out.insert(out.end(), bytes.begin(), bytes.end());
    }
};

}  // namespace tallowby::test
