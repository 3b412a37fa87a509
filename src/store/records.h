#pragma once
// The fixed-length records of the data files, as held in memory. The byte
// layouts live in records_codec.cpp; nothing here is ever cast to bytes.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "store/fixed_text.h"

namespace tallowby {

inline constexpr int kSubjects = 15;
inline constexpr int kSections = 6;
inline constexpr int kItems = 30;
inline constexpr int kAlternatives = 10;
inline constexpr int kReports = 8;
inline constexpr int kTests = 5;
inline constexpr int kTestValues = 7;
inline constexpr int kMaxSelections = 349;  // stored per report (the arrays have 350 places)
inline constexpr int kClassSlots = 61;
inline constexpr int kPupilSlots = 601;

inline constexpr std::size_t kReportRecordLength = 12200;
inline constexpr std::size_t kPupilRecordLength = 119;
inline constexpr std::size_t kClassRecordLength = 26;
inline constexpr std::size_t kTestRecordLength = 400;
inline constexpr std::size_t kHeadingsRecordLength = 2016;

inline constexpr double kNoDate = 11323.0;  // 31 December 1930, "12/31/30"

struct ClassEntry {
    FixedText<24> className;
    int16_t classSpare = 0;
};

struct PupilEntry {
    int16_t inUse = 0;  // 0 free, -1 holds a pupil
    FixedText<16> christianName;
    FixedText<16> surname;
    FixedText<1> gender;
    double dateOfBirth = kNoDate;
    uint8_t classIndex = 0;
    uint8_t senStage = 0;
    int16_t pupilSpare = 0;
    std::array<double, kReports> reportDates{};
    std::array<uint8_t, kReports> reportStages{};
};

// One pupil's eight reports. Held as the record's own bytes, since everything
// but the counts and notes is single bytes; the accessors know the layout.
class PupilReports {
public:
    static constexpr std::size_t kNotesWidth = 298;
    // Where each part of the record starts: the eight selection counts at 0,
    // then the notes, the two selection arrays and the test values.
    static constexpr std::size_t kNotesStart = 16;
    static constexpr std::size_t kSelectionsStart = 2400;      // byte A of each entry
    static constexpr std::size_t kSelectionPlacesStart = 5200;  // byte B of each entry
    static constexpr std::size_t kTestsStart = 8000;
    std::array<uint8_t, kReportRecordLength> bytes{};

    int16_t selectionCount(int report) const;
    void setSelectionCount(int report, int16_t count);
    std::string notes(int report) const;  // UTF-8, the padding included
    bool setNotes(int report, std::string_view text);  // padded to 298 bytes; false when cut
    std::span<const char> notesField(int report) const;  // the stored bytes
    uint8_t selSubjectChoice(int report, int k) const { return bytes[kSelectionsStart + report + 8 * k]; }
    uint8_t selItemSection(int report, int k) const { return bytes[kSelectionPlacesStart + report + 8 * k]; }
    void setSelection(int report, int k, uint8_t a, uint8_t b) {
        bytes[kSelectionsStart + report + 8 * k] = a;
        bytes[kSelectionPlacesStart + report + 8 * k] = b;
    }
    static constexpr std::size_t testOffset(int report, int subject, int test, int value) {
        return kTestsStart + report + 8 * test + 40 * value + 280 * subject;
    }
    uint8_t testScore(int report, int subject, int test, int value) const {
        return bytes[testOffset(report, subject, test, value)];
    }
    void setTestScore(int report, int subject, int test, int value, uint8_t v) {
        bytes[testOffset(report, subject, test, value)] = v;
    }
};

struct TestNames {
    std::array<FixedText<80>, kTests> testName;
};

struct HeadingsRecord {
    std::array<FixedText<40>, kSubjects> subjectHeadings;
    std::array<FixedText<40>, kSections> sectionHeadings;
    std::array<FixedText<40>, 8> testHeadings;
    std::array<FixedText<40>, 10> testRanges;
    std::array<int16_t, 2> testStyle{};
    std::array<int16_t, 2> testLowerCase{};
    std::array<std::array<int16_t, 7>, 2> testScoreFlags{};  // [place][kind]
    std::array<int16_t, 2> testDisplay{};
    int16_t testPosition = 0;
    FixedText<40> testSectionHeading;
    std::array<int16_t, kSections> printSectionHeading{};
    std::array<int16_t, kSections> printSubjectHeadings{};
    std::array<int16_t, kSections> printSection{};
    int16_t headingsSpare = 0;
    int16_t newParagraphPerSection = 0;
    int16_t newParagraphPerSubject = 0;
    int16_t charsPerLine = 0;
    int16_t linesPerPage = 0;
    FixedText<60> reportTitle;
    std::array<FixedText<30>, 5> headerLabels;
    std::array<int16_t, 7> headerPrint{};
    std::array<uint8_t, 4> exportFields{};
    std::array<uint8_t, 6> exportScoreKinds{};
    std::array<uint8_t, 75> exportTests{};
    std::array<uint8_t, kSections> linkFlags{};
    int16_t nameAtSectionStart = 0;
    int16_t nameAtSubjectStart = 0;
    std::array<int16_t, 4> listOrder{};
    uint8_t exportHeader = 0;
};

}  // namespace tallowby
