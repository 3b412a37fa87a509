// Report composition: header, then section by section and subject by subject
// the chosen comments and the tests, with headings and paragraph breaks as
// the layout settings say.
#include "report/composer.h"

#include "app/ui_port.h"
#include "report/csv_writer.h"
#include "report/names.h"
#include "report/test_narration.h"
#include "report/text_case.h"
#include "store/dates.h"

namespace tallowby {

namespace {

void storeLine(AppState& s, std::string line) {
    s.reportLines.push_back(std::move(line));
    csvprint(s);
}

// A header item: label and value on one line, or an empty CSV field alone.
void headerItem(AppState& s, const std::string& label, const std::string& value) {
    if (value.empty()) {
        csvnowt(s);
        return;
    }
    csvbegin(s);
    senpstr(s, label + value);
    csvend(s);
}

std::string className(const AppState& s, int classIndex) {
    if (classIndex < 0 || classIndex >= kClassSlots) return {};
    return s.set.classTable[classIndex].className.trimmed();
}

}  // namespace

int chosenAlternative(const AppState& s, int subject, int section, int item) {
    const int v = s.session.selectionGrid[gridIndex(subject, section, item)];
    return (v >= 1 && v <= kAlternatives) ? v - 1 : -1;
}

void senpstr(AppState& s, const std::string& a) { storeLine(s, trimSpaces(a)); }

void newpara(AppState& s) {
    if (s.csvMode) return;
    s.reportLines.emplace_back();
}

void hprint(AppState& s, const std::string& a) {
    csvbegin(s);
    senpstr(s, upperCase(a));
    csvend(s);
}

void printcom(AppState& s, int sc, int it, int sec, int sbj) {
    const std::string text = trimSpaces(s.commentBank.text(sbj, sec, it, sc));
    const std::string& word = s.commentsSinceName == 0 ? s.pupilName : s.pronouns[kSubject][s.genderIndex];
    std::string t = doname(s, text, word);
    ++s.commentsSinceName;
    if (t.empty() || t.back() != '.') t += '.';
    storeLine(s, std::move(t));
}

bool anyscore(AppState& s, int r, int it, int sec, int sbj) {
    if (chosenAlternative(s, sbj, sec, it) >= 0) return true;
    if (sec == 0 && it >= 25) return anytest(s, r, it - 25, sbj);
    return false;
}

bool anysub(AppState& s, int r, int sec, int sbj) {
    for (int it = 0; it < kItems; ++it)
        if (anyscore(s, r, it, sec, sbj)) return true;
    return false;
}

bool anysec(AppState& s, int r, int sec, int ssbj, int fsbj) {
    for (int b = ssbj; b <= fsbj; ++b)
        if (anysub(s, r, sec, b)) return true;
    return false;
}

void senheader(AppState& s, int p, int r) {
    const HeadingsRecord& h = s.settings.headings;
    const PupilEntry& pupil = s.set.pupilTable[p];
    if (h.headerPrint[0]) hprint(s, h.reportTitle.str());
    const std::string values[6] = {
        makedate(pupil.reportDates[r]),
        pupil.christianName.trimmed() + " " + pupil.surname.trimmed(),
        makedate(pupil.dateOfBirth),
        className(s, pupil.classIndex),
        std::to_string(pupil.senStage),
        trimSpaces(s.session.reportBuffer.notes(r)),
    };
    bool anyItem = false;
    for (int k = 1; k < 7; ++k) {
        if (!h.headerPrint[k]) continue;
        anyItem = true;
        const std::string label = k < 6 ? h.headerLabels[k - 1].trimmed() : std::string();
        headerItem(s, label, values[k - 1]);
    }
    if (anyItem && h.newParagraphPerSection) newpara(s);
}

void senreport(AppState& s, int p, int r, int ssec, int fsec, int ssbj, int fsbj, bool doscr) {
    const HeadingsRecord& h = s.settings.headings;
    s.reportLines.clear();
    s.csvFieldCount = 0;
    s.commentsSinceName = 0;
    if (p < 0 || p >= kPupilSlots || r < 0 || r >= kReports) return;
    const PupilEntry& pupil = s.set.pupilTable[p];
    s.pupilName = pupil.christianName.trimmed();
    s.genderIndex = pupil.gender.trimmed() == "B" ? 0 : 1;

    senheader(s, p, r);
    for (int sec = ssec; sec <= fsec; ++sec) {
        if (h.testPosition == sec) specialtest(s, p, r, ssbj, fsbj);
        if (h.nameAtSectionStart) s.commentsSinceName = 0;
        if (!h.printSection[sec]) continue;
        bool sectionHasContent = false;
        if (h.printSectionHeading[sec]) {
            sectionHasContent = anysec(s, r, sec, ssbj, fsbj);
            if (sectionHasContent)
                hprint(s, h.sectionHeadings[sec].str());
            else
                csvnowt(s);
        }
        for (int b = ssbj; b <= fsbj; ++b) {
            bool subjectHasContent = false;
            if (h.printSubjectHeadings[sec]) {
                subjectHasContent = anysub(s, r, sec, b);
                if (subjectHasContent)
                    hprint(s, h.subjectHeadings[b].str());
                else
                    csvnowt(s);
            }
            csvbegin(s);
            if (h.nameAtSubjectStart) s.commentsSinceName = 0;
            for (int it = 0; it < kItems; ++it) {
                if (h.testDisplay[0] && sec == 0 && it >= 25) dotest(s, r, it - 25, b, 0);
                const int alternative = chosenAlternative(s, b, sec, it);
                if (alternative >= 0) printcom(s, alternative, it, sec, b);
            }
            csvend(s);
            if (subjectHasContent && h.newParagraphPerSubject) newpara(s);
        }
        if (sectionHasContent && h.newParagraphPerSection) newpara(s);
    }
    if (h.testPosition == 6) specialtest(s, p, r, ssbj, fsbj);
    if (doscr && s.view) s.view->showReportLines(s.reportLines);
}

}  // namespace tallowby
