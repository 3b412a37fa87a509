// Test result narration. Score bytes hold the score + 1 (0 = nothing entered);
// the range byte v = 1..10 names testRanges[v - 1].
#include "report/test_narration.h"

#include "report/composer.h"
#include "report/csv_writer.h"
#include "report/text_case.h"
#include "store/fixed_text.h"

namespace tallowby {

namespace {

constexpr int kAgeYears = 4, kAgeMonths = 5, kRange = 6;

std::string number(int byte) { return std::to_string(byte - 1); }

}  // namespace

int ReportComposer::scoreByte(int test, int subject, int kind) const {
    return current_.record->testScore(current_.report, subject, test, kind);
}

// A range byte above 10 can only come from a damaged record: it names no text.
const std::string& ReportComposer::rangeText(int byte) const {
    static const std::string none;
    if (byte < 1 || byte > static_cast<int>(ranges_.size())) return none;
    return ranges_[byte - 1];
}

// "7y 3m ": each part present when its byte is set; always ends with a space.
std::string ReportComposer::ageText(int years, int months) const {
    std::string text;
    if (years != 0) text += number(years) + testHeading(5) + " ";
    if (months != 0) text += number(months) + testHeading(6) + " ";
    return text;
}

bool ReportComposer::testHasValues(int test, int subject) const {
    const int place = testPlace_;
    if (!headings_.testDisplay[place]) return false;
    for (int k = 0; k < 7; ++k)
        if (scoreByte(test, subject, k) != 0 && headings_.testScoreFlags[place][k] != 0) return true;
    return false;
}

std::string ReportComposer::valuePhrase(TestDisplay& d, int kind, const std::string& extra) const {
    std::string h = testHeading(kind);
    if (headings_.testLowerCase[testPlace_]) h = lowerCase(h);
    const char first = h.empty() ? 'A' : upperCase(h.substr(0, 1))[0];
    std::string article = std::string_view("AEIOUY").find(first) != std::string_view::npos ? " an " : " a ";
    if (d.narrated > 0) article = (kind == d.lastKind ? " and" : ",") + article;
    ++d.narrated;
    return article + h + " of " + extra;
}

void ReportComposer::testLines(int test, int subject, int place) {
    const auto flagOn = [&](int kind) { return headings_.testScoreFlags[place][kind] != 0; };
    TestDisplay d;
    d.add(trimSpaces("Test Name: " + testNameTexts_[subject][test]));
    for (int k = 0; k <= 3; ++k) {
        const int v = scoreByte(test, subject, k);
        if (v != 0 && flagOn(k)) d.add(testHeading(k) + ": " + number(v));
    }
    const int years = scoreByte(test, subject, kAgeYears), months = scoreByte(test, subject, kAgeMonths);
    if (flagOn(kAgeYears) && (years != 0 || months != 0)) d.add(testHeading(4) + ": " + ageText(years, months));
    const int range = scoreByte(test, subject, kRange);
    if (flagOn(kRange) && range != 0) d.add(testHeading(7) + ": " + rangeText(range));
    if (headings_.testStyle[place] == 2) {
        for (const std::string& item : d.items) line(item);
    } else {
        line(d.oneLine);
    }
}

void ReportComposer::testSentence(int test, int subject) {
    const int place = testPlace_;
    const auto flagOn = [&](int kind) { return headings_.testScoreFlags[place][kind] != 0; };
    TestDisplay d;
    for (int k = 0; k <= 5; ++k)
        if (scoreByte(test, subject, k) != 0 && flagOn(k)) d.lastKind = k;
    if (d.lastKind == kAgeMonths) d.lastKind = kAgeYears;  // months belong to the age

    std::string sentence =
        trimSpaces("On the " + testNameTexts_[subject][test] + " " + pupilWords_.name + " achieved");
    for (int k = 0; k <= 3; ++k) {
        const int v = scoreByte(test, subject, k);
        if (v != 0 && flagOn(k)) sentence += valuePhrase(d, k, "") + number(v);
    }
    const int years = scoreByte(test, subject, kAgeYears), months = scoreByte(test, subject, kAgeMonths);
    if (flagOn(kAgeYears) && (years != 0 || months != 0))
        sentence += valuePhrase(d, kAgeYears, ageText(years, months));
    const int range = scoreByte(test, subject, kRange);
    if (flagOn(kRange) && range != 0) {
        if (d.narrated == 0) sentence += " a score";
        std::string tail = rangeText(range) + " " + testHeading(7);
        if (headings_.testLowerCase[place]) tail = lowerCase(tail);
        sentence += " which falls within the " + tail;
    }
    line(sentence + ".");
}

void ReportComposer::writeTest(int test, int subject, int place) {
    testPlace_ = place;
    if (!headings_.testDisplay[place] || !testHasValues(test, subject)) return;
    if (headings_.testStyle[place] == 0) {
        testSentence(test, subject);
        return;
    }
    testLines(test, subject, place);
}

void ReportComposer::separateTestSection(int firstSubject, int lastSubject) {
    if (!headings_.testDisplay[1]) return;
    testPlace_ = 1;
    bool any = false;
    for (int b = firstSubject; b <= lastSubject && !any; ++b)
        for (int X = 0; X < kTests && !any; ++X) any = testHasValues(X, b);
    if (any) {
        heading(headings_.testSectionHeading.str());
        for (int b = firstSubject; b <= lastSubject; ++b) {
            openField();
            for (int X = 0; X < kTests; ++X) writeTest(X, b, 1);
            closeField();
        }
        if (headings_.newParagraphPerSection) paragraphBreak();
    } else if (csv_) {
        emptyField();
        for (int b = firstSubject; b <= lastSubject; ++b) emptyField();
    }
    testPlace_ = 0;
}

}  // namespace tallowby
