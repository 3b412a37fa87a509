/*
 * Tests the record codec. For every record kind, decoding a fixed-size byte block and encoding it
 * again must give the same bytes back. Named fields must sit at fixed offsets. The report-record
 * accessors must read and write their own byte positions. Clearing reports one at a time must
 * match clearing them all at once. codecKind turns each encode and decode pair into a single
 * function over a vector, so one loop can feed every kind each byte pattern.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

#include "store/records_codec.h"
#include "store/selection_grid.h"

using namespace tallowby;

namespace {

// A record kind's bytes decoded and encoded again.
struct CodecKind {
    const char* kind;
    std::size_t length;
    std::function<std::vector<uint8_t>(const std::vector<uint8_t>&)> reencode;
};

// N is deduced from the array that encode returns, so each kind's record length comes from the
// codec itself and is not written out in the test.
template <std::size_t N, class Record>
CodecKind codecKind(const char* kind, std::array<uint8_t, N> (*encode)(const Record&),
                    Record (*decode)(std::span<const uint8_t, N>)) {
    return {kind, N, [=](const std::vector<uint8_t>& bytes) {
                // The fixed-extent span assumes the vector holds at least N bytes. The loop below
                // always sizes it to kind.length, which equals N.
                const auto again = encode(decode(std::span<const uint8_t, N>(bytes.data(), N)));
                return std::vector<uint8_t>(again.begin(), again.end());
            }};
}

}  // namespace

// Whatever a file holds comes back byte for byte when a record is read and
// written again: no field is dropped, narrowed, moved or sign-mangled, and
// every byte of the record belongs to a field. The patterns give the bytes of
// a field values of their own, set and clear the top bit in turn, and set or
// clear every bit (all set: every date a NaN, every integer -1).
TEST(RecordsCodec, EveryRecordKindWritesBackTheBytesItRead) {
    const CodecKind kinds[] = {
        codecKind("class", encodeClass, decodeClass),
        codecKind("pupil", encodePupil, decodePupil),
        codecKind("test names", encodeTestNames, decodeTestNames),
        codecKind("headings", encodeHeadings, decodeHeadings),
    };
    const struct {
        const char* name;
        uint8_t (*byte)(std::size_t k);
    } patterns[] = {
        {"counting", [](std::size_t k) { return static_cast<uint8_t>(k * 7 + 1); }},
        {"top bit in turn", [](std::size_t k) { return static_cast<uint8_t>(k % 2 ? 0x80 : 0x7F); }},
        {"all set", [](std::size_t) { return uint8_t{0xFF}; }},
        {"all clear", [](std::size_t) { return uint8_t{0}; }},
    };
    for (const CodecKind& kind : kinds)
        for (const auto& pattern : patterns) {
            std::vector<uint8_t> bytes(kind.length);
            for (std::size_t k = 0; k < bytes.size(); ++k) bytes[k] = pattern.byte(k);
            const std::vector<uint8_t> again = kind.reencode(bytes);
            ASSERT_EQ(again.size(), bytes.size()) << kind.kind;
            // mismatch returns the first position where the two differ, which lets the message
            // report the byte index and both values.
            const auto differs = std::mismatch(bytes.begin(), bytes.end(), again.begin());
            EXPECT_TRUE(differs.first == bytes.end())
                << kind.kind << " record, " << pattern.name << " bytes: byte " << (differs.first - bytes.begin())
                << " comes back as " << int(*differs.second) << ", not " << int(*differs.first);
        }
}

TEST(RecordsCodec, ClassNameIsPaddedAndSpareFollows) {
    ClassEntry c;
    c.className.set("Year 3");
    const auto bytes = encodeClass(c);
    // A name of 6 characters is padded with 18 spaces to fill the 24-byte field. The two bytes
    // after it stay zero.
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 24), "Year 3" + std::string(18, ' '));
    EXPECT_EQ(bytes[24], 0);
    EXPECT_EQ(bytes[25], 0);
}

TEST(RecordsCodec, PupilFieldsLandAtTheirOffsets) {
    PupilEntry p;
    p.inUse = -1;
    p.christianName.set("Christopherandrew");  // 17 characters: cut to 16
    p.surname.set("Smith");
    p.gender.set("B");
    p.dateOfBirth = 36590.0;
    p.classIndex = 59;
    p.senStage = 5;
    p.reportDates[7] = 1.5;
    p.reportStages[5] = 4;
    const auto b = encodePupil(p);
    // inUse of -1 is stored in two bytes, both 0xFF. The 16-byte Christian name follows at bytes 2
    // to 17, and gender at byte 34.
    EXPECT_EQ(b[0], 0xFF);
    EXPECT_EQ(b[1], 0xFF);
    EXPECT_EQ(std::string(b.begin() + 2, b.begin() + 18), "Christopherandre");
    EXPECT_EQ(b[34], 'B');
    double dob;
    // memcpy reads the double at an unaligned offset in the host's byte order, just as the encoder
    // wrote it.
    std::memcpy(&dob, b.data() + 35, 8);
    EXPECT_EQ(dob, 36590.0);
    EXPECT_EQ(b[43], 59);
    EXPECT_EQ(b[44], 5);
    double last;
    // reportDates[7] is at 47 + 56 = 103. It ends at byte 111, where reportStages begins, so stage
    // 5 is at 116.
    std::memcpy(&last, b.data() + 47 + 8 * 7, 8);
    EXPECT_EQ(last, 1.5);
    EXPECT_EQ(b[111 + 5], 4);
}

TEST(RecordsCodec, HeadingsOffsetsOfLateFields) {
    HeadingsRecord h;
    h.testScoreFlags[1][6] = 1;  // (place 1, kind 6) at 1568 + 2 * (1 + 12)
    h.linkFlags[5] = 1;
    h.nameAtSectionStart = 0x0102;
    h.listOrder[3] = -1;
    h.exportHeader = 1;
    h.charsPerLine = 80;
    const auto b = encodeHeadings(h);
    EXPECT_EQ(b[1568 + 26], 1);
    EXPECT_EQ(b[1997 + 5], 1);
    // 0x0102 is stored low byte first: 0x02 at 2003 and 0x01 at 2004.
    EXPECT_EQ(b[2003], 0x02);
    EXPECT_EQ(b[2004], 0x01);
    // listOrder[3] = -1 fills both bytes of its field with 0xFF.
    EXPECT_EQ(b[2013], 0xFF);
    EXPECT_EQ(b[2014], 0xFF);
    EXPECT_EQ(b[2015], 1);
    EXPECT_EQ(b[1684], 80);
}

TEST(RecordsCodec, ReportRecordAccessors) {
    PupilReports r;
    r.setSelection(3, 2, 39, 35);
    EXPECT_EQ(r.bytes[2400 + 3 + 8 * 2], 39);
    EXPECT_EQ(r.bytes[5200 + 3 + 8 * 2], 35);
    EXPECT_EQ(PupilReports::testOffset(0, 14, 4, 6), 12192u);
    r.setSelectionCount(7, 349);
    // 349 is 0x015D, stored low byte first at 2 × 7 = 14: 0x5D at byte 14 and 0x01 at byte 15.
    EXPECT_EQ(r.bytes[14], 349 & 0xFF);
    EXPECT_EQ(r.bytes[15], 349 >> 8);
    EXPECT_EQ(r.selectionCount(7), 349);
    r.setNotes(1, "Good term");
    // Notes are 298 bytes whatever text is set. Note 1 therefore begins at 16 + 298.
    EXPECT_EQ(r.notes(1).size(), 298u);
    EXPECT_EQ(r.bytes[16 + 298], 'G');
}

TEST(RecordsCodec, ClearingAllReportsLeavesWhatClearingEachDoes) {
    PupilReports everyOne, all;
    // The counting pattern makes every byte distinct from its neighbours, so a byte cleared
    // differently, or missed, by either path shows up.
    for (std::size_t k = 0; k < everyOne.bytes.size(); ++k) everyOne.bytes[k] = static_cast<uint8_t>(k * 7 + 1);
    all = everyOne;
    PupilEntry pupil;
    pupil.reportDates.fill(40000.0);
    pupil.reportStages.fill(3);
    PupilEntry pupilToo = pupil;
    for (int report = 0; report < kReports; ++report) clearReport(everyOne, pupil, report);
    clearAllReports(all, pupilToo);
    EXPECT_EQ(all.bytes, everyOne.bytes);
    EXPECT_EQ(pupilToo.reportDates, pupil.reportDates);
    EXPECT_EQ(pupilToo.reportStages, pupil.reportStages);
}
