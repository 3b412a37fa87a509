/*
 * Names the place a character that could not be written came from, by searching the texts a report
 * draws on in a fixed order and taking the first that holds it. holds decodes UTF-8 and also
 * compares each code point's upper and lower case, because the composer may have changed the case.
 * whereInReport tries the pupil's fields, the class name, the report's notes and then the shared
 * headings and test names, and otherwise names a comment. whereInExport tries only the pupil's
 * fields and the test ranges. The notes are read from whatever record the report buffer holds at
 * the time.
 */
#include "app/printing/text_origin.h"

#include <optional>
#include <string_view>

#include "store/unicode_text.h"

namespace tallowby {

namespace {

// Whether text holds the character, also after the composer changed its case
// (a title is written in capitals, a lower-case heading option lowers it).
bool holds(std::string_view text, char32_t character) {
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        const std::size_t length = decodeUtf8At(text, i, cp);
        // Bytes that are not UTF-8 are stepped over one at a time and never match.
        if (length == 0) {
            ++i;
            continue;
        }
        // A title written in capitals can hold "Â" taken from "Siân": "â" matches because its
        // upper case is "Â".
        if (cp == character || upperCaseOf(cp) == character || lowerCaseOf(cp) == character) return true;
        i += length;
    }
    return false;
}

std::string pupilName(const AppState& s, int slot) {
    const PupilEntry& p = s.set.pupilTable[slot];
    std::string name = p.christianName.trimmed();
    const std::string surname = p.surname.trimmed();
    // The space goes only between two non-empty parts; with both empty, slot 7 is named "the pupil
    // in slot 7".
    if (!name.empty() && !surname.empty()) name += ' ';
    name += surname;
    return name.empty() ? "the pupil in slot " + std::to_string(slot) : name;
}

// The pupil's own fields that every output writes.
std::optional<std::string> pupilField(const AppState& s, int slot, char32_t c) {
    const PupilEntry& p = s.set.pupilTable[slot];
    const std::string of = " of " + pupilName(s, slot);
    // Checked in this order and the first hit wins, so a character in both names is put down to
    // the first name.
    if (holds(p.christianName.trimmed(), c)) return "the first name" + of;
    if (holds(p.surname.trimmed(), c)) return "the surname" + of;
    if (holds(p.gender.trimmed(), c)) return "the gender" + of;
    return std::nullopt;
}

std::optional<std::string> rangeText(const HeadingsRecord& h, char32_t c) {
    for (std::size_t k = 0; k < h.testRanges.size(); ++k)
        if (holds(h.testRanges[k].trimmed(), c)) return "the test range " + std::to_string(k + 1);
    return std::nullopt;
}

// The headings and names every report shares.
std::optional<std::string> sharedText(const AppState& s, char32_t c) {
    const HeadingsRecord& h = s.settings.headings;
    if (holds(h.reportTitle.trimmed(), c)) return "the report title";
    for (const auto& label : h.headerLabels)
        if (holds(label.trimmed(), c)) return "a label of the report header";
    for (int k = 0; k < kSections; ++k)
        if (holds(h.sectionHeadings[k].trimmed(), c)) return "the heading of section " + std::to_string(k + 1);
    for (int k = 0; k < kSubjects; ++k)
        if (holds(h.subjectHeadings[k].trimmed(), c)) return "the heading of subject " + std::to_string(k + 1);
    for (const auto& heading : h.testHeadings)
        if (holds(heading.trimmed(), c)) return "a heading of the test scores";
    if (holds(h.testSectionHeading.trimmed(), c)) return "the heading of the separate test section";
    if (auto range = rangeText(h, c)) return range;
    for (int subject = 0; subject < kSubjects; ++subject)
        for (int test = 0; test < kTests; ++test)
            if (holds(s.settings.testNames[subject].testName[test].trimmed(), c))
                return "the name of test " + std::to_string(test + 1) + " of subject " + std::to_string(subject + 1);
    return std::nullopt;
}

}  // namespace

std::string whereInReport(const AppState& s, int pupilSlot, int report, char32_t character) {
    if (auto field = pupilField(s, pupilSlot, character)) return *field;
    const PupilEntry& p = s.set.pupilTable[pupilSlot];
    // Reports are counted from 1 for the teacher: report index 1 is "report 2".
    const std::string ofReport = "report " + std::to_string(report + 1) + " of " + pupilName(s, pupilSlot);
    // The class table is indexed only when the pupil's classIndex is below kClassSlots.
    if (p.classIndex < kClassSlots && holds(s.set.classTable[p.classIndex].className.trimmed(), character))
        return "the class name of " + pupilName(s, pupilSlot);
    if (holds(s.session.reportBuffer.notes(report), character)) return "the notes of " + ofReport;
    if (auto shared = sharedText(s, character)) return *shared + " (" + ofReport + ")";
    // Anything not found in the texts searched above is put down to a comment.
    return "a comment in " + ofReport;
}

std::string whereInExport(const AppState& s, int pupilSlot, char32_t character) {
    if (auto field = pupilField(s, pupilSlot, character)) return *field;
    // An export line searches only the pupil's fields and the test ranges; otherwise the whole
    // line is named.
    if (auto range = rangeText(s.settings.headings, character)) return *range + " (the line of " + pupilName(s, pupilSlot) + ")";
    return "the line of " + pupilName(s, pupilSlot);
}

}  // namespace tallowby
