#include "store/stored_text.h"

#include <gtest/gtest.h>

#include "store/fixed_text.h"
#include "store/records.h"
#include "store/records_codec.h"

namespace tallowby {
namespace {

TEST(StoredText, TextThatFitsWindows1252KeepsTodaysBytes) {
    FixedText<16> name;
    EXPECT_TRUE(name.set("Renée O’Brien"));
    EXPECT_EQ(name.storedBytes(), std::string("Ren\xe9" "e O\x92" "Brien   "));
    EXPECT_EQ(name.trimmed(), "Renée O’Brien");
    EXPECT_EQ(name.padded(), "Renée O’Brien   ");
}

TEST(StoredText, OtherTextIsMarkedUtf8AndReadsBackUnchanged) {
    for (const char* text : {"Łucja", "Wiśniewska", "Dvořák", "Yılmaz", "Ștefan", "Nguyễn", "😀 Zoë"}) {
        FixedText<16> name;
        EXPECT_TRUE(name.set(text)) << text;
        EXPECT_EQ(name.storedBytes().front(), kUtf8FieldMark) << text;
        EXPECT_EQ(name.trimmed(), text);
        FixedText<16> reread;
        reread.chars = name.chars;
        EXPECT_EQ(reread.trimmed(), text);
    }
}

TEST(StoredText, CutsByWholeCharactersAndSaysSo) {
    FixedText<8> field;
    EXPECT_FALSE(field.set("Łłłłłłłł"));  // 16 bytes of UTF-8 for an 8-byte field
    EXPECT_EQ(field.trimmed(), "Łłł");     // mark + 3 × 2 bytes; a fourth would split
    EXPECT_FALSE(FixedText<8>::fits("Łłłł"));
    EXPECT_TRUE(FixedText<8>::fits("Łłł"));
    EXPECT_TRUE(FixedText<8>::fits("abcdefgh"));
    EXPECT_FALSE(FixedText<8>::fits("abcdefghi"));
    // What was cut away was all that needed UTF-8: the field keeps eight
    // Windows-1252 characters rather than seven of UTF-8.
    EXPECT_FALSE(field.set("abcdefghŁ"));
    EXPECT_EQ(field.storedBytes(), "abcdefgh");
}

TEST(StoredText, OldFieldsReadAsBeforeEvenWhenTheyStartWithEsc) {
    // Fields of the old kind are Windows-1252 whatever their bytes.
    const std::pair<std::string, std::string> cases[] = {
        {std::string("\x1b" "abc    "), "\x1b" "abc"},             // ESC then plain text
        {std::string("\x1b" "Ren\xe9" "e  "), "\x1bRenée"},          // ESC then no UTF-8
        {std::string("\x1b\xc3\xa9" "     "), "\x1b" "Ã©"},          // ESC then UTF-8 that Windows-1252 could write
        {std::string("\xc5\x81" "ucja  "), "Å\xc2\x81" "ucja"},    // valid UTF-8 without the mark
    };
    for (const auto& [bytes, text] : cases) {
        FixedText<8> field;
        ASSERT_EQ(bytes.size(), field.chars.size()) << text;
        std::copy(bytes.begin(), bytes.end(), field.chars.begin());
        EXPECT_EQ(trimSpaces(textOfField(field.chars)), text);
    }
}

// Every kind of text field, through the records' own encoding and back.
TEST(StoredText, EveryFieldKindRoundTripsThroughItsRecord) {
    const char* const names[] = {"Łucja", "Wiśniewska", "Antonín", "Dvořák", "Elif Yılmaz", "Ștefan", "Nguyễn Văn",
                                 "Siân", "Ní Bhriain", "O’Brien", "Zoë", "Renée"};
    for (const char* name : names) {
        ClassEntry klass;
        klass.className.set(std::string("Year 3 ") + name);
        EXPECT_EQ(decodeClass(encodeClass(klass)).className.trimmed(), std::string("Year 3 ") + name);
        PupilEntry pupil;
        pupil.christianName.set(name);
        pupil.surname.set(name);
        const PupilEntry back = decodePupil(encodePupil(pupil));
        EXPECT_EQ(back.christianName.trimmed(), name);
        EXPECT_EQ(back.surname.trimmed(), name);
        TestNames tests;
        tests.testName[4].set(std::string("Reading test of ") + name);
        EXPECT_EQ(decodeTestNames(encodeTestNames(tests)).testName[4].trimmed(), std::string("Reading test of ") + name);
        HeadingsRecord h;
        h.reportTitle.set(std::string("Report on ") + name);
        h.subjectHeadings[14].set(name);
        h.headerLabels[4].set(name);
        h.testSectionHeading.set(name);
        const HeadingsRecord hb = decodeHeadings(encodeHeadings(h));
        EXPECT_EQ(hb.reportTitle.trimmed(), std::string("Report on ") + name);
        EXPECT_EQ(hb.subjectHeadings[14].trimmed(), name);
        EXPECT_EQ(hb.headerLabels[4].trimmed(), name);
        EXPECT_EQ(hb.testSectionHeading.trimmed(), name);
    }
}

// A field read and stored again is the same bytes, whatever they were: so
// storing a record never alters a field the teacher did not touch.
TEST(StoredText, AnyFieldReadAndStoredAgainKeepsItsBytes) {
    const std::string fields[] = {
        std::string("Ren\xe9" "e   "), std::string("\x1b" "abc    "), std::string("\x1b\xc3\xa9" "     "),
        std::string("\x1b\xc5\x81" "ucja  "), std::string("\x1b\xc5\x81\xc5\x81\xc5\x81\xc5"),  // a cut sequence
        std::string("\0\x81\x8d\xff\x1b\x1b  ", 8), std::string("\xc5\x81" "ucja   ")};
    for (const std::string& bytes : fields) {
        std::vector<char> again(bytes.size());
        fillField(again, textOfField(bytes));
        EXPECT_EQ(std::string(again.begin(), again.end()), bytes);
    }
}

TEST(StoredText, NotesKeepLineBreaksAndAnyCharacter) {
    PupilReports reports;
    const std::string notes = "Łucja read\r\nwith Siân.";
    EXPECT_TRUE(reports.setNotes(2, notes));
    EXPECT_EQ(trimSpaces(reports.notes(2)), notes);
    EXPECT_TRUE(reports.setNotes(3, "plain"));
    EXPECT_EQ(std::string(reports.notesField(3).data(), 5), "plain");
    EXPECT_FALSE(reports.setNotes(4, std::string(300, 'x')));
}

}  // namespace
}  // namespace tallowby
