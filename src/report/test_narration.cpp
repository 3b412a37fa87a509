// Test result narration. Score bytes hold the score + 1 (0 = nothing entered);
// the range byte v = 1..10 names testRanges[v - 1].
#include "report/test_narration.h"

#include <charconv>

#include "report/composer.h"
#include "report/csv_writer.h"
#include "store/unicode_text.h"
#include "store/fixed_text.h"

namespace tallowby {

namespace {

// Score kinds by index: 0..3 are plain scores, 4 and 5 the age's years and months, 6 the range.
constexpr int kAgeYears = 4, kAgeMonths = 5, kRange = 6;

// The stored byte is the score plus one, so byte 13 is written as "12".
std::string number(int byte) { return std::to_string(byte - 1); }

// The same as number, written straight into out without a temporary string; 12 chars hold any int
// with its sign.
void appendNumber(std::string& out, int byte) {
    char digits[12];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, byte - 1).ptr);
}

// "an" before a heading whose first letter, in capitals, is a vowel or Y, and
// where there is no heading at all.
bool takesAn(const std::string& heading) {
    // With no heading there is no word to look at, so "an" is chosen.
    if (heading.empty()) return true;
    char32_t first = 0;
    // A first character that cannot be decoded takes "a".
    if (decodeUtf8At(heading, 0, first) == 0) return false;
    first = upperCaseOf(first);
    // Only ASCII vowels and Y count, so a heading starting with an accented capital such as É
    // takes "a".
    return first < 0x80 && std::string_view("AEIOUY").find(static_cast<char>(first)) != std::string_view::npos;
}

}  // namespace

ReportComposer::TestWords ReportComposer::testWords(const HeadingsRecord& h, bool lowerCased) {
    // Each heading and range is trimmed, and lowercased when lowerCased is set; takesAn is worked
    // out from the final word.
    const auto worded = [&](const auto& field) { return lowerCased ? lowerCase(field.trimmed()) : field.trimmed(); };
    TestWords words;
    for (std::size_t k = 0; k < words.headings.size(); ++k) {
        words.headings[k] = worded(h.testHeadings[k]);
        words.takesAn[k] = takesAn(words.headings[k]);
    }
    for (std::size_t k = 0; k < words.ranges.size(); ++k) words.ranges[k] = worded(h.testRanges[k]);
    return words;
}

const ReportComposer::TestWords& ReportComposer::sentenceWords() const {
    // The setting of the current place decides whether sentences use the lowercased or the typed
    // words.
    return headings_.testLowerCase[testPlace_] ? lowerTestWords_ : typedTestWords_;
}

int ReportComposer::scoreByte(int test, int subject, int kind) const {
    return current_.record->testScore(current_.report, subject, test, kind);
}

// A range byte above 10 can only come from a damaged record: it names no text.
const std::string& ReportComposer::rangeText(const TestWords& words, int byte) {
    static const std::string none;
    // Byte 0 (nothing entered) or a byte past the ranges gives the empty text; the static keeps
    // the returned reference valid.
    if (byte < 1 || byte > static_cast<int>(words.ranges.size())) return none;
    return words.ranges[byte - 1];
}

// "7y 3m ": each part present when its byte is set; always ends with a space.
void ReportComposer::appendAgeText(std::string& out, int years, int months) const {
    // Years byte 8 and months byte 4 give "7", heading 5, " ", "3", heading 6, " "; a zero byte
    // leaves its part out.
    if (years != 0) {
        appendNumber(out, years);
        out += testHeading(5);
        out += ' ';
    }
    if (months != 0) {
        appendNumber(out, months);
        out += testHeading(6);
        out += ' ';
    }
}

bool ReportComposer::testHasValues(int test, int subject) const {
    const int place = testPlace_;
    if (!headings_.testDisplay[place]) return false;
    // Only kinds 0..6 with their flag on count, so a test whose entered values are all switched
    // off is not shown.
    for (int k = 0; k < 7; ++k)
        if (scoreByte(test, subject, k) != 0 && headings_.testScoreFlags[place][k] != 0) return true;
    return false;
}

// ", a Raw Score of " and the like: the joining word, the article and the heading.
void ReportComposer::appendValuePhrase(std::string& out, TestDisplay& d, int kind) const {
    const TestWords& words = sentenceWords();
    // The first value gets no joiner, the value of lastKind gets " and", and others a comma. With
    // kinds 0, 1 and 3, this gives "a … of 12, a … of 4 and a … of 9".
    if (d.narrated > 0) out += kind == d.lastKind ? " and" : ",";
    out += words.takesAn[kind] ? " an " : " a ";
    out += words.headings[kind];
    out += " of ";
    ++d.narrated;
}

void ReportComposer::testLines(int test, int subject, int place) {
    const auto flagOn = [&](int kind) { return headings_.testScoreFlags[place][kind] != 0; };
    TestDisplay d;
    // Trimmed so an empty or padded test name leaves no trailing spaces.
    d.add(trimSpaces("Test Name: " + testNameTexts_[subject][test]));
    for (int k = 0; k <= 3; ++k) {
        const int v = scoreByte(test, subject, k);
        if (v != 0 && flagOn(k)) d.add(testHeading(k) + ": " + number(v));
    }
    const int years = scoreByte(test, subject, kAgeYears), months = scoreByte(test, subject, kAgeMonths);
    // Only the years flag decides whether the age is shown; either byte being set is enough.
    if (flagOn(kAgeYears) && (years != 0 || months != 0)) {
        std::string age = testHeading(4) + ": ";
        appendAgeText(age, years, months);
        d.add(age);
    }
    const int range = scoreByte(test, subject, kRange);
    // The line styles always use the range as typed, never lowercased.
    if (flagOn(kRange) && range != 0) d.add(testHeading(7) + ": " + rangeText(typedTestWords_, range));
    // Style 2 puts each item on its own line. Any other style gives one line, each item after
    // three spaces.
    if (headings_.testStyle[place] == 2) {
        for (const std::string& item : d.items) line(item, LineKind::TestLine);
    } else {
        line(d.oneLine, LineKind::TestLine);
    }
}

// Built in place in the draft line, a run narrating tens of thousands of tests.
void ReportComposer::testSentence(int test, int subject) {
    const int place = testPlace_;
    const auto flagOn = [&](int kind) { return headings_.testScoreFlags[place][kind] != 0; };
    TestDisplay d;
    // Finds the value that will take " and". Months are folded into years because the whole age is
    // one phrase under kind 4. The range is never a value phrase.
    for (int k = 0; k <= 5; ++k)
        if (scoreByte(test, subject, k) != 0 && flagOn(k)) d.lastKind = k;
    if (d.lastKind == kAgeMonths) d.lastKind = kAgeYears;  // months belong to the age

    std::string& sentence = startDraft();
    sentence += "On the ";
    sentence += testNameTexts_[subject][test];
    sentence += ' ';
    sentence += pupilWords_.name;
    sentence += " achieved";
    for (int k = 0; k <= 3; ++k) {
        const int v = scoreByte(test, subject, k);
        if (v == 0 || !flagOn(k)) continue;
        appendValuePhrase(sentence, d, k);
        appendNumber(sentence, v);
    }
    const int years = scoreByte(test, subject, kAgeYears), months = scoreByte(test, subject, kAgeMonths);
    if (flagOn(kAgeYears) && (years != 0 || months != 0)) {
        appendValuePhrase(sentence, d, kAgeYears);
        appendAgeText(sentence, years, months);
    }
    const int range = scoreByte(test, subject, kRange);
    if (flagOn(kRange) && range != 0) {
        // When the range is the only value, " a score" gives "achieved" its object: "… Jane
        // achieved a score which falls within the …".
        if (d.narrated == 0) sentence += " a score";
        const TestWords& words = sentenceWords();
        sentence += " which falls within the ";
        sentence += rangeText(words, range);
        sentence += ' ';
        sentence += words.headings[7];
    }
    sentence += '.';
    storeLine(sentence, LineKind::Sentence);  // from "On" to ".": nothing to trim
}

void ReportComposer::writeTest(int test, int subject, int place) {
    testPlace_ = place;
    // Nothing is written, not even an empty line, when the place's display is off or no value
    // would be shown.
    if (!headings_.testDisplay[place] || !testHasValues(test, subject)) return;
    // Style 0 narrates a sentence; the other styles give labelled lines.
    if (headings_.testStyle[place] == 0) {
        testSentence(test, subject);
        return;
    }
    testLines(test, subject, place);
}

void ReportComposer::separateTestSection(int firstSubject, int lastSubject) {
    // With the separate section switched off, no heading and no CSV fields are written.
    if (!headings_.testDisplay[1]) return;
    testPlace_ = 1;
    bool any = false;
    // The scan stops at the first test with something to show.
    for (int b = firstSubject; b <= lastSubject && !any; ++b)
        for (int X = 0; X < kTests && !any; ++X) any = testHasValues(X, b);
    if (any) {
        heading(headings_.testSectionHeading.trimmed());
        for (int b = firstSubject; b <= lastSubject; ++b) {
            // Each subject's tests go into one field of their own.
            openField();
            for (int X = 0; X < kTests; ++X) writeTest(X, b, 1);
            closeField();
        }
        if (headings_.newParagraphPerSection) paragraphBreak();
    } else if (csv_) {
        // With nothing to show, CSV still gets one empty field and then one for each subject,
        // matching the heading and per-subject fields of the other branch.
        emptyField();
        for (int b = firstSubject; b <= lastSubject; ++b) emptyField();
    }
    // Resets the place so later tests in the main body use place 0's settings.
    testPlace_ = 0;
}

}  // namespace tallowby
