// Report composition: header, then section by section and subject by subject
// the chosen comments and the tests, with headings and paragraph breaks as
// the layout settings say.
#include "report/composer.h"

#include "report/csv_writer.h"
#include "store/unicode_text.h"
#include "store/dates.h"

namespace tallowby {

ReportComposer::ReportComposer(const HeadingsRecord& headings, const std::array<TestNames, kSubjects>& testNames,
                               const CommentBank& bank, const std::array<ClassEntry, kClassSlots>& classTable,
                               const PronounTable& pronouns)
    : headings_(headings), testNames_(testNames), bank_(bank), classTable_(classTable), pronouns_(pronouns) {
    pupilWords_.pronouns = &pronouns_;
    typedTestWords_ = testWords(headings_, false);
    lowerTestWords_ = testWords(headings_, true);
    for (int b = 0; b < kSubjects; ++b)
        for (int X = 0; X < kTests; ++X) testNameTexts_[b][X] = testNames_[b].testName[X].trimmed();
}

int ReportComposer::chosenAlternative(const SelectionGrid& grid, int subject, int section, int item) {
    const int v = grid[gridIndex(subject, section, item)];
    return (v >= 1 && v <= kAlternatives) ? v - 1 : -1;
}

void ReportComposer::openField() {
    if (csv_) csv_->openField();
}

void ReportComposer::closeField() {
    if (csv_) csv_->closeField();
}

void ReportComposer::emptyField() {
    if (csv_) csv_->emptyField();
}

// Each report's lines reuse the strings of the last report's, line by line:
// a run composes hundreds of lines a report, and so allocates for hardly any
// of them after its first reports.
void ReportComposer::startLines() {
    for (auto old = lines_.rbegin(); old != lines_.rend(); ++old) {
        old->clear();
        spareLines_.push_back(std::move(*old));
    }
    lines_.clear();
    commentLines_.clear();
    kinds_.clear();
}

std::string& ReportComposer::nextLine(LineKind kind) {
    kinds_.push_back(kind);
    if (spareLines_.empty()) return lines_.emplace_back();
    lines_.push_back(std::move(spareLines_.back()));
    spareLines_.pop_back();
    return lines_.back();
}

void ReportComposer::storeLine(std::string_view text, LineKind kind) {
    nextLine(kind).assign(text);
    if (csv_) csv_->appendLine(text);
}

std::string& ReportComposer::startDraft() {
    draft_.clear();
    return draft_;
}

void ReportComposer::line(std::string_view a, LineKind kind) { storeLine(trimmedView(a), kind); }

void ReportComposer::paragraphBreak() {
    if (csv_) return;
    nextLine(LineKind::Break);
}

void ReportComposer::heading(std::string_view a, LineKind kind) {
    openField();
    std::string& text = startDraft();
    appendUpperCase(text, trimmedView(a));
    storeLine(text, kind);  // upper case makes no spaces: nothing to trim
    closeField();
}

// A header item: label and value on one line, or an empty CSV field alone.
void ReportComposer::headerItem(const std::string& label, const std::string& value, LineKind kind) {
    if (value.empty()) {
        emptyField();
        return;
    }
    openField();
    line(label + value, kind);
    closeField();
}

void ReportComposer::comment(int alternative, int item, int section, int subject) {
    const std::string_view text = trimmedView(bank_.text(subject, section, item, alternative));
    const std::string& word =
        commentsSinceName_ == 0 ? pupilWords_.name : pronouns_[kSubject][pupilWords_.genderIndex];
    std::string& t = wording_.put(pupilWords_, text, word);
    ++commentsSinceName_;
    if (t.empty() || t.back() != '.') t += '.';
    storeLine(t, LineKind::Sentence);
    commentLines_.push_back({lines_.size() - 1, subject, section, item, alternative});
}

bool ReportComposer::cellHasContent(int item, int section, int subject) const {
    if (chosenAlternative(*current_.grid, subject, section, item) >= 0) return true;
    if (section == 0 && item >= 25) return testHasValues(item - 25, subject);
    return false;
}

bool ReportComposer::subjectHasContent(int section, int subject) const {
    for (int it = 0; it < kItems; ++it)
        if (cellHasContent(it, section, subject)) return true;
    return false;
}

bool ReportComposer::sectionHasContent(int section, int firstSubject, int lastSubject) const {
    for (int b = firstSubject; b <= lastSubject; ++b)
        if (subjectHasContent(section, b)) return true;
    return false;
}

void ReportComposer::writeHeader() {
    const HeadingsRecord& h = headings_;
    const PupilEntry& pupil = *current_.pupil;
    const int r = current_.report;
    if (h.headerPrint[0]) heading(h.reportTitle.trimmed(), LineKind::Title);
    const int classIndex = pupil.classIndex;
    const std::string className =
        (classIndex >= 0 && classIndex < kClassSlots) ? classTable_[classIndex].className.trimmed() : std::string();
    const std::string values[6] = {
        dateText(pupil.reportDates[r]),
        pupil.christianName.trimmed() + " " + pupil.surname.trimmed(),
        dateText(pupil.dateOfBirth),
        className,
        std::to_string(pupil.senStage),
        trimSpaces(current_.record->notes(r)),
    };
    bool anyItem = false;
    for (int k = 1; k < 7; ++k) {
        if (!h.headerPrint[k]) continue;
        anyItem = true;
        const std::string label = k < 6 ? h.headerLabels[k - 1].trimmed() : std::string();
        headerItem(label, values[k - 1], k == 6 ? LineKind::Notes : LineKind::HeaderItem);
    }
    if (anyItem && h.newParagraphPerSection) paragraphBreak();
}

const std::vector<std::string>& ReportComposer::compose(const PupilEntry& pupil, const PupilReports& record,
                                                        const SelectionGrid& grid, int r, const ReportScope& scope,
                                                        CsvRowWriter* csvRow) {
    const HeadingsRecord& h = headings_;
    startLines();
    csv_ = csvRow;
    if (csv_) csv_->startRow();
    commentsSinceName_ = 0;
    testPlace_ = 0;
    if (r < 0 || r >= kReports) return lines_;
    current_ = {&pupil, &record, &grid, r};
    pupilWords_.name = pupil.christianName.trimmed();
    pupilWords_.genderIndex = pupil.gender.trimmed() == "B" ? 0 : 1;
    const int firstSubject = scope.firstSubject, lastSubject = scope.lastSubject;

    writeHeader();
    for (int sec = scope.firstSection; sec <= scope.lastSection; ++sec) {
        if (h.testPosition == sec) separateTestSection(firstSubject, lastSubject);
        if (h.nameAtSectionStart) commentsSinceName_ = 0;
        if (!h.printSection[sec]) continue;
        bool sectionShown = false;
        if (h.printSectionHeading[sec]) {
            sectionShown = sectionHasContent(sec, firstSubject, lastSubject);
            if (sectionShown)
                heading(h.sectionHeadings[sec].trimmed());
            else
                emptyField();
        }
        for (int b = firstSubject; b <= lastSubject; ++b) {
            bool subjectShown = false;
            if (h.printSubjectHeadings[sec]) {
                subjectShown = subjectHasContent(sec, b);
                if (subjectShown)
                    heading(h.subjectHeadings[b].trimmed());
                else
                    emptyField();
            }
            openField();
            // One pupil's chosen texts lie scattered over the bank's megabytes,
            // and a run writes far more than the processor's caches hold between
            // one pupil and the next. Asking for the subject's texts together,
            // before writing them, lets their fetches from memory overlap instead
            // of waiting for each in turn: about a tenth off a class's run. Kept
            // here, not in a function: the compiler drops a call that only
            // prefetches, as it changes no result. A compiler without the
            // hint simply writes the texts as they come.
#if defined(__GNUC__) || defined(__clang__)
            for (int it = 0; it < kItems; ++it)
                if (const int alternative = chosenAlternative(grid, b, sec, it); alternative >= 0)
                    __builtin_prefetch(bank_.text(b, sec, it, alternative).data());
#endif
            if (h.nameAtSubjectStart) commentsSinceName_ = 0;
            for (int it = 0; it < kItems; ++it) {
                if (h.testDisplay[0] && sec == 0 && it >= 25) writeTest(it - 25, b, 0);
                const int alternative = chosenAlternative(grid, b, sec, it);
                if (alternative >= 0) comment(alternative, it, sec, b);
            }
            closeField();
            if (subjectShown && h.newParagraphPerSubject) paragraphBreak();
        }
        if (sectionShown && h.newParagraphPerSection) paragraphBreak();
    }
    if (h.testPosition == 6) separateTestSection(firstSubject, lastSubject);
    csv_ = nullptr;
    return lines_;
}

}  // namespace tallowby
