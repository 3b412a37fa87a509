// Byte layouts of the data file records: fields follow one another with no
// gaps, integers are 16-bit little-endian, dates 8-byte little-endian doubles.
#include "store/records_codec.h"

#include <bit>
#include <cassert>
#include <cstring>

namespace tallowby {
namespace {

// Appends fields one after another into a fixed span. It keeps no bound of its own; each encode
// function sizes the output array and asserts the end position.
class Writer {
public:
    explicit Writer(std::span<uint8_t> out) : out_(out) {}
    // Two's complement, low byte first: -1 becomes FF FF, and 308 becomes 34 01.
    void i16(int16_t v) {
        const auto u = static_cast<uint16_t>(v);
        out_[pos_++] = static_cast<uint8_t>(u & 0xFF);
        out_[pos_++] = static_cast<uint8_t>(u >> 8);
    }
    void u8(uint8_t v) { out_[pos_++] = v; }
    // bit_cast keeps the exact double bits, so kNoDate round-trips unchanged. Byte i holds bits 8i
    // to 8i+7.
    void date(double v) {
        auto u = std::bit_cast<uint64_t>(v);
        for (int i = 0; i < 8; ++i) out_[pos_++] = static_cast<uint8_t>(u >> (8 * i));
    }
    // All N bytes are copied, padding included, with no terminator added or expected.
    template <std::size_t N>
    void text(const FixedText<N>& t) {
        std::memcpy(out_.data() + pos_, t.chars.data(), N);
        pos_ += N;
    }
    std::size_t pos() const { return pos_; }

private:
    std::span<uint8_t> out_;
    std::size_t pos_ = 0;
};

// Mirrors Writer. Each decode must read the same fields in the same order as its encode, so a
// layout change has to be made in both.
class Reader {
public:
    explicit Reader(std::span<const uint8_t> in) : in_(in) {}
    int16_t i16() {
        // The value is assembled as unsigned and then cast, so FF FF reads back as -1.
        const auto u = static_cast<uint16_t>(in_[pos_] | (in_[pos_ + 1] << 8));
        pos_ += 2;
        return static_cast<int16_t>(u);
    }
    uint8_t u8() { return in_[pos_++]; }
    double date() {
        uint64_t u = 0;
        for (int i = 0; i < 8; ++i) u |= static_cast<uint64_t>(in_[pos_++]) << (8 * i);
        return std::bit_cast<double>(u);
    }
    template <std::size_t N>
    void text(FixedText<N>& t) {
        std::memcpy(t.chars.data(), in_.data() + pos_, N);
        pos_ += N;
    }
    std::size_t pos() const { return pos_; }

private:
    std::span<const uint8_t> in_;
    std::size_t pos_ = 0;
};

}  // namespace

// 24 name bytes plus the 2-byte spare make the 26-byte record.
std::array<uint8_t, kClassRecordLength> encodeClass(const ClassEntry& entry) {
    std::array<uint8_t, kClassRecordLength> out{};
    Writer w(out);
    w.text(entry.className);
    w.i16(entry.classSpare);
    assert(w.pos() == kClassRecordLength);
    return out;
}

ClassEntry decodeClass(std::span<const uint8_t, kClassRecordLength> bytes) {
    ClassEntry e;
    Reader r(bytes);
    r.text(e.className);
    e.classSpare = r.i16();
    return e;
}

// 2 + 16 + 16 + 1 + 8 + 1 + 1 + 2 + 8 × 8 + 8 = 119 bytes, with classIndex at byte 43 and senStage
// at byte 44.
std::array<uint8_t, kPupilRecordLength> encodePupil(const PupilEntry& e) {
    std::array<uint8_t, kPupilRecordLength> out{};
    Writer w(out);
    w.i16(e.inUse);
    w.text(e.christianName);
    w.text(e.surname);
    w.text(e.gender);
    w.date(e.dateOfBirth);
    w.u8(e.classIndex);
    w.u8(e.senStage);
    w.i16(e.pupilSpare);
    for (double d : e.reportDates) w.date(d);
    for (uint8_t st : e.reportStages) w.u8(st);
    assert(w.pos() == kPupilRecordLength);
    return out;
}

// No range checks happen here; loadPupilTable runs validatePupilEntry on classIndex, senStage and
// reportStages afterwards.
PupilEntry decodePupil(std::span<const uint8_t, kPupilRecordLength> bytes) {
    PupilEntry e;
    Reader r(bytes);
    e.inUse = r.i16();
    r.text(e.christianName);
    r.text(e.surname);
    r.text(e.gender);
    e.dateOfBirth = r.date();
    e.classIndex = r.u8();
    e.senStage = r.u8();
    e.pupilSpare = r.i16();
    for (double& d : e.reportDates) d = r.date();
    for (uint8_t& st : e.reportStages) st = r.u8();
    return e;
}

// Five 80-byte names fill all 400 bytes.
std::array<uint8_t, kTestRecordLength> encodeTestNames(const TestNames& names) {
    std::array<uint8_t, kTestRecordLength> out{};
    Writer w(out);
    for (const auto& n : names.testName) w.text(n);
    return out;
}

TestNames decodeTestNames(std::span<const uint8_t, kTestRecordLength> bytes) {
    TestNames names;
    Reader r(bytes);
    for (auto& n : names.testName) r.text(n);
    return names;
}

// The headings reach 1560 bytes after testRanges, and the test styles and lower-case flags bring
// that to 1568. Every field after that adds up to exactly 2016, which the final assert checks.
std::array<uint8_t, kHeadingsRecordLength> encodeHeadings(const HeadingsRecord& h) {
    std::array<uint8_t, kHeadingsRecordLength> out{};
    Writer w(out);
    for (const auto& t : h.subjectHeadings) w.text(t);
    for (const auto& t : h.sectionHeadings) w.text(t);
    for (const auto& t : h.testHeadings) w.text(t);
    for (const auto& t : h.testRanges) w.text(t);
    for (int16_t v : h.testStyle) w.i16(v);
    for (int16_t v : h.testLowerCase) w.i16(v);
    // Score flags interleave the two places: element (place p, kind k) at 1568 + 2(p + 2k).
    for (int k = 0; k < 7; ++k)
        for (int p = 0; p < 2; ++p) w.i16(h.testScoreFlags[p][k]);
    for (int16_t v : h.testDisplay) w.i16(v);
    w.i16(h.testPosition);
    w.text(h.testSectionHeading);
    for (int16_t v : h.printSectionHeading) w.i16(v);
    for (int16_t v : h.printSubjectHeadings) w.i16(v);
    for (int16_t v : h.printSection) w.i16(v);
    w.i16(h.headingsSpare);
    w.i16(h.newParagraphPerSection);
    w.i16(h.newParagraphPerSubject);
    w.i16(h.charsPerLine);
    w.i16(h.linesPerPage);
    w.text(h.reportTitle);
    for (const auto& t : h.headerLabels) w.text(t);
    for (int16_t v : h.headerPrint) w.i16(v);
    for (uint8_t v : h.exportFields) w.u8(v);
    for (uint8_t v : h.exportScoreKinds) w.u8(v);
    for (uint8_t v : h.exportTests) w.u8(v);
    for (uint8_t v : h.linkFlags) w.u8(v);
    w.i16(h.nameAtSectionStart);
    w.i16(h.nameAtSubjectStart);
    for (int16_t v : h.listOrder) w.i16(v);
    w.u8(h.exportHeader);
    assert(w.pos() == kHeadingsRecordLength);
    return out;
}

HeadingsRecord decodeHeadings(std::span<const uint8_t, kHeadingsRecordLength> bytes) {
    HeadingsRecord h;
    Reader r(bytes);
    for (auto& t : h.subjectHeadings) r.text(t);
    for (auto& t : h.sectionHeadings) r.text(t);
    for (auto& t : h.testHeadings) r.text(t);
    for (auto& t : h.testRanges) r.text(t);
    for (int16_t& v : h.testStyle) v = r.i16();
    for (int16_t& v : h.testLowerCase) v = r.i16();
    // The loop must walk kind-major, as encodeHeadings writes it: the value at byte 1582 is place
    // 1, kind 3.
    for (int k = 0; k < 7; ++k)
        for (int p = 0; p < 2; ++p) h.testScoreFlags[p][k] = r.i16();
    for (int16_t& v : h.testDisplay) v = r.i16();
    h.testPosition = r.i16();
    r.text(h.testSectionHeading);
    for (int16_t& v : h.printSectionHeading) v = r.i16();
    for (int16_t& v : h.printSubjectHeadings) v = r.i16();
    for (int16_t& v : h.printSection) v = r.i16();
    h.headingsSpare = r.i16();
    h.newParagraphPerSection = r.i16();
    h.newParagraphPerSubject = r.i16();
    h.charsPerLine = r.i16();
    h.linesPerPage = r.i16();
    r.text(h.reportTitle);
    for (auto& t : h.headerLabels) r.text(t);
    for (int16_t& v : h.headerPrint) v = r.i16();
    for (uint8_t& v : h.exportFields) v = r.u8();
    for (uint8_t& v : h.exportScoreKinds) v = r.u8();
    for (uint8_t& v : h.exportTests) v = r.u8();
    for (uint8_t& v : h.linkFlags) v = r.u8();
    h.nameAtSectionStart = r.i16();
    h.nameAtSubjectStart = r.i16();
    for (int16_t& v : h.listOrder) v = r.i16();
    // The last field is the single byte at 2015.
    h.exportHeader = r.u8();
    return h;
}

}  // namespace tallowby
