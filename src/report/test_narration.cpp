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

int scoreByte(const AppState& s, int r, int X, int sbj, int kind) {
    return s.session.reportBuffer.testScore(r, sbj, X, kind);
}

bool flagOn(const AppState& s, int place, int kind) { return s.settings.headings.testScoreFlags[place][kind] != 0; }

std::string heading(const AppState& s, int k) { return s.settings.headings.testHeadings[k].trimmed(); }

std::string number(int byte) { return std::to_string(byte - 1); }

std::string testName(const AppState& s, int X, int sbj) { return s.settings.testNames[sbj].testName[X].trimmed(); }

// A range byte above 10 can only come from a damaged record: it names no text.
std::string rangeText(const AppState& s, int byte) {
    if (byte < 1 || byte > static_cast<int>(s.settings.headings.testRanges.size())) return {};
    return s.settings.headings.testRanges[byte - 1].trimmed();
}

// "7y 3m ": each part present when its byte is set; always ends with a space.
std::string ageText(const AppState& s, int years, int months) {
    std::string text;
    if (years != 0) text += number(years) + heading(s, 5) + " ";
    if (months != 0) text += number(months) + heading(s, 6) + " ";
    return text;
}

bool ageShown(const AppState& s, int place, int years, int months) {
    return flagOn(s, place, kAgeYears) && (years != 0 || months != 0);
}

void lineStyles(AppState& s, int r, int X, int sbj, int place) {
    TestDisplay d;
    addtest(d, trimSpaces("Test Name: " + testName(s, X, sbj)));
    for (int k = 0; k <= 3; ++k) {
        const int v = scoreByte(s, r, X, sbj, k);
        if (v != 0 && flagOn(s, place, k)) addtest(d, heading(s, k) + ": " + number(v));
    }
    const int years = scoreByte(s, r, X, sbj, kAgeYears), months = scoreByte(s, r, X, sbj, kAgeMonths);
    if (ageShown(s, place, years, months)) addtest(d, heading(s, 4) + ": " + ageText(s, years, months));
    const int range = scoreByte(s, r, X, sbj, kRange);
    if (flagOn(s, place, kRange) && range != 0) addtest(d, heading(s, 7) + ": " + rangeText(s, range));
    if (s.settings.headings.testStyle[place] == 2) {
        for (const std::string& item : d.items) senpstr(s, item);
    } else {
        senpstr(s, d.oneLine);
    }
}

}  // namespace

bool anytest(const AppState& s, int r, int X, int sbj) {
    const int place = s.testPlace;
    if (!s.settings.headings.testDisplay[place]) return false;
    for (int k = 0; k < 7; ++k)
        if (scoreByte(s, r, X, sbj, k) != 0 && flagOn(s, place, k)) return true;
    return false;
}

void addtest(TestDisplay& d, const std::string& a) {
    d.items.push_back(a);
    d.oneLine += "   " + a;
}

std::string testd(const AppState& s, TestDisplay& d, int X, const std::string& extra) {
    std::string h = heading(s, X);
    if (s.settings.headings.testLowerCase[s.testPlace]) h = lowerCase(h);
    const char first = h.empty() ? 'A' : upperCase(h.substr(0, 1))[0];
    std::string article = std::string_view("AEIOUY").find(first) != std::string_view::npos ? " an " : " a ";
    if (d.narrated > 0) article = (X == d.lastKind ? " and" : ",") + article;
    ++d.narrated;
    return article + h + " of " + extra;
}

void narrtest(AppState& s, int r, int X, int sbj) {
    const int place = s.testPlace;
    TestDisplay d;
    for (int k = 0; k <= 5; ++k)
        if (scoreByte(s, r, X, sbj, k) != 0 && flagOn(s, place, k)) d.lastKind = k;
    if (d.lastKind == kAgeMonths) d.lastKind = kAgeYears;  // months belong to the age

    std::string sentence = trimSpaces("On the " + testName(s, X, sbj) + " " + s.pupilName + " achieved");
    for (int k = 0; k <= 3; ++k) {
        const int v = scoreByte(s, r, X, sbj, k);
        if (v != 0 && flagOn(s, place, k)) sentence += testd(s, d, k, "") + number(v);
    }
    const int years = scoreByte(s, r, X, sbj, kAgeYears), months = scoreByte(s, r, X, sbj, kAgeMonths);
    if (ageShown(s, place, years, months)) sentence += testd(s, d, kAgeYears, ageText(s, years, months));
    const int range = scoreByte(s, r, X, sbj, kRange);
    if (flagOn(s, place, kRange) && range != 0) {
        if (d.narrated == 0) sentence += " a score";
        std::string tail = rangeText(s, range) + " " + heading(s, 7);
        if (s.settings.headings.testLowerCase[place]) tail = lowerCase(tail);
        sentence += " which falls within the " + tail;
    }
    senpstr(s, sentence + ".");
}

void dotest(AppState& s, int r, int X, int sbj, int testsec) {
    s.testPlace = testsec;
    if (!s.settings.headings.testDisplay[testsec] || !anytest(s, r, X, sbj)) return;
    if (s.settings.headings.testStyle[testsec] == 0) {
        narrtest(s, r, X, sbj);
        return;
    }
    lineStyles(s, r, X, sbj, testsec);
}

void specialtest(AppState& s, int /*p*/, int r, int ss, int fs) {
    if (!s.settings.headings.testDisplay[1]) return;
    s.testPlace = 1;
    bool any = false;
    for (int b = ss; b <= fs && !any; ++b)
        for (int X = 0; X < kTests && !any; ++X) any = anytest(s, r, X, b);
    if (any) {
        hprint(s, s.settings.headings.testSectionHeading.str());
        for (int b = ss; b <= fs; ++b) {
            csvbegin(s);
            for (int X = 0; X < kTests; ++X) dotest(s, r, X, b, 1);
            csvend(s);
        }
        if (s.settings.headings.newParagraphPerSection) newpara(s);
    } else if (s.csvMode) {
        csvnowt(s);
        for (int b = ss; b <= fs; ++b) csvnowt(s);
    }
    s.testPlace = 0;
}

}  // namespace tallowby
