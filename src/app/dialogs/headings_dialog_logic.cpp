// The headings dialog: filled from the headings record, stored back on "OK".
#include "app/dialogs/headings_dialog_logic.h"

#include <vector>

#include "app/data_files.h"
#include "app/editing/editing_dialogs.h"
#include "app/ui_port.h"
#include "app/window/main_lists.h"

namespace tallowby {

namespace {

// The name of heading box k as the dialog's frames show it.
std::string headingBoxName(int k) {
    // Heading boxes run as subjects, sections, test headings, then test ranges, each group
    // numbered from 1: k = kSectionBoxes + 2 gives "Section Heading 3".
    const auto numbered = [](const char* group, int n) { return std::string(group) + " " + std::to_string(n + 1); };
    if (k < kSectionBoxes) return numbered("Subject Heading", k - kSubjectBoxes);
    if (k < kTestHeadingBoxes) return numbered("Section Heading", k - kSectionBoxes);
    if (k < kTestRangeBoxes) return numbered("Test Heading", k - kTestHeadingBoxes);
    return numbered("Test Range", k - kTestRangeBoxes);
}

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

struct HeadingChange {
    int box;
    std::string words;
};

// What storing `form` would change, box by box, in words.
std::vector<HeadingChange> headingChanges(const HeadingsRecord& stored, const HeadingsForm& form) {
    // Both sides go through the form and storeHeadingsForm, so a change only in surrounding
    // spaces, or any text that storing does not keep, counts as no change.
    HeadingsRecord changed = stored;
    storeHeadingsForm(changed, form);
    const HeadingsForm before = headingsFormFrom(stored), after = headingsFormFrom(changed);
    std::vector<HeadingChange> changes;
    for (int k = 0; k < 6; ++k)
        if (before.reportText[k] != after.reportText[k])
            changes.push_back({k, (k == 0 ? std::string("Report Title") : "Report Header " + std::to_string(k + 1)) +
                                      ": " + quoted(before.reportText[k]) + " becomes " + quoted(after.reportText[k])});
    // Heading-box changes are offset by kFirstHeadingBox, so report boxes and heading boxes share
    // one numbering for the dialog to return to.
    for (int k = 0; k < 37; ++k)
        if (before.headingText[k] != after.headingText[k])
            changes.push_back({kFirstHeadingBox + k, headingBoxName(k) + ": " + quoted(before.headingText[k]) +
                                                         " becomes " + quoted(after.headingText[k])});
    return changes;
}

}  // namespace

// Each record field is trimmed into its box; storeHeadingsForm reverses this mapping box for box.
HeadingsForm headingsFormFrom(const HeadingsRecord& h) {
    HeadingsForm form;
    form.reportText[0] = h.reportTitle.trimmed();
    for (int k = 0; k < 5; ++k) form.reportText[k + 1] = h.headerLabels[k].trimmed();
    for (int k = 0; k < kSubjects; ++k) form.headingText[kSubjectBoxes + k] = h.subjectHeadings[k].trimmed();
    for (int k = 0; k < kSections; ++k) form.headingText[kSectionBoxes + k] = h.sectionHeadings[k].trimmed();
    for (int k = 0; k < 8; ++k) form.headingText[kTestHeadingBoxes + k] = h.testHeadings[k].trimmed();
    for (int k = 0; k < 8; ++k) form.headingText[kTestRangeBoxes + k] = h.testRanges[k].trimmed();
    return form;
}

void storeHeadingsForm(HeadingsRecord& h, const HeadingsForm& form) {
    h.reportTitle.set(trimSpaces(form.reportText[0]));
    for (int k = 0; k < 5; ++k) h.headerLabels[k].set(trimSpaces(form.reportText[k + 1]));
    for (int k = 0; k < kSubjects; ++k) h.subjectHeadings[k].set(trimSpaces(form.headingText[kSubjectBoxes + k]));
    for (int k = 0; k < kSections; ++k) h.sectionHeadings[k].set(trimSpaces(form.headingText[kSectionBoxes + k]));
    for (int k = 0; k < 8; ++k) h.testHeadings[k].set(trimSpaces(form.headingText[kTestHeadingBoxes + k]));
    for (int k = 0; k < 8; ++k) h.testRanges[k].set(trimSpaces(form.headingText[kTestRangeBoxes + k]));
}

// Returns nullopt when nothing changed or the teacher says Yes; after a No, it returns the first
// changed box.
std::optional<int> headingsChangeRefused(AppState& s, const HeadingsForm& typed) {
    const std::vector<HeadingChange> changes = headingChanges(s.settings.headings, typed);
    if (changes.empty()) return std::nullopt;
    std::string words = changes.front().words;
    // With three changes, the first is described, followed by " (and 2 more)".
    if (changes.size() > 1) words += " (and " + std::to_string(changes.size() - 1) + " more)";
    if (s.ui->askYesNo("The headings are shared: they change in the report of every pupil, in every class and "
                       "pupil file set.\n\n" + words + ".\n\nSave the new headings?",
                       MessageIcon::None))
        return std::nullopt;
    return changes.front().box;
}

void headingsClick(AppState& s, EditingDialogs& dialogs) {
    HeadingsForm form = headingsFormFrom(s.settings.headings);
    std::optional<HeadingsForm> agreed;  // the texts the teacher said yes to
    // The check remembers each form the teacher agreed to, so the final texts are asked about
    // again only if they differ from the last agreed form.
    const HeadingsCheck check = [&](const HeadingsForm& typed) {
        const std::optional<int> refused = headingsChangeRefused(s, typed);
        if (!refused) agreed = typed;
        return refused;
    };
    // Cancelling leaves the headings record and the file untouched.
    if (!dialogs.showHeadingsForm(form, check)) return;
    // Texts that closed the dialog without passing the check are asked about here.
    if (agreed != form && check(form)) return;
    // The record is stored before saveHeadings writes the file, and the headings shown are
    // refreshed only after that.
    storeHeadingsForm(s.settings.headings, form);
    saveHeadings(s);
    showSubjectHeadings(s);
}

}  // namespace tallowby
