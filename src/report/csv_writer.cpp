// CSV fields of the report output. A double quote inside a field is doubled,
// so a comment quoting a pupil's words cannot end the field early; nothing
// else of the bytes differs from the plain field-by-field form.
#include "report/csv_writer.h"

#include "store/fixed_text.h"

namespace tallowby {

namespace {

bool writing(const AppState& s) { return s.csvMode && s.csvOut != nullptr; }

void appendQuoted(std::string& out, std::string_view text) {
    for (std::size_t quote; (quote = text.find('"')) != std::string_view::npos; text.remove_prefix(quote + 1)) {
        out.append(text.substr(0, quote + 1));
        out += '"';
    }
    out.append(text);
}

}  // namespace

void lp(AppState& s, int a) {
    if (!s.csvOut) return;
    if (a == 0 && s.csvFieldCount > 0) *s.csvOut += ',';
    ++s.csvFieldCount;
    *s.csvOut += '"';
}

void csvbegin(AppState& s) {
    if (writing(s)) lp(s, 0);
}

void csvend(AppState& s) {
    if (writing(s)) lp(s, 1);
}

void csvnowt(AppState& s) {
    if (!writing(s)) return;
    lp(s, 0);
    lp(s, 1);
}

void csvprint(AppState& s) {
    if (!writing(s) || s.reportLines.empty()) return;
    appendQuoted(*s.csvOut, s.reportLines.back());
    *s.csvOut += ' ';
}

void csv(AppState& s, const std::string& a) {
    if (!writing(s)) return;
    csvbegin(s);
    appendQuoted(*s.csvOut, trimSpaces(a));
    csvend(s);
}

void csvspecialtest(AppState& s, int ss, int fs) {
    if (!s.settings.headings.testDisplay[1]) return;
    csv(s, "testitle");
    for (int b = ss; b <= fs; ++b) csv(s, "testsub" + std::to_string(b + 1));
}

void newrecord(AppState& s) {
    if (s.csvOut) *s.csvOut += "\r\n";
}

void sencsvheads(AppState& s, int ssec, int fsec, int ssbj, int fsbj) {
    const HeadingsRecord& h = s.settings.headings;
    s.csvFieldCount = 0;
    static const char* const kHeaderNames[7] = {"title", "date", "name", "birthdate", "class", "stage", "notes"};
    for (int k = 0; k < 7; ++k)
        if (h.headerPrint[k]) csv(s, kHeaderNames[k]);
    for (int sec = ssec; sec <= fsec; ++sec) {
        if (h.testPosition == sec) csvspecialtest(s, ssbj, fsbj);
        if (!h.printSection[sec]) continue;
        const std::string section = "sec" + std::to_string(sec + 1);
        if (h.printSectionHeading[sec]) csv(s, section + "head");
        for (int b = ssbj; b <= fsbj; ++b) {
            const std::string subject = section + "sub" + std::to_string(b + 1);
            if (h.printSubjectHeadings[sec]) csv(s, subject + "head");
            csv(s, subject);
        }
    }
    if (h.testPosition == 6) csvspecialtest(s, ssbj, fsbj);
    newrecord(s);
}

}  // namespace tallowby
