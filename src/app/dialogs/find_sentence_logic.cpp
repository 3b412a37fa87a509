/*
 * Turns sentence-search matches into labelled rows for the Find a Sentence list. Choosing a row
 * points the session at the sentence's subject, section and item, then picks the alternative
 * through the same selection-dialog logic a click in that cell uses.
 */
#include "app/dialogs/find_sentence_logic.h"

#include "app/dialogs/selection_dialog_logic.h"
#include "app/safety/set_guard.h"
#include "app/ui_port.h"
#include "app/window/main_lists.h"

namespace tallowby {

std::vector<FoundSentence> foundSentences(const AppState& s, std::string_view words) {
    std::vector<FoundSentence> found;
    const HeadingsRecord& h = s.settings.headings;
    // No more than kMostFoundSentences matches are asked for.
    for (const SentenceMatch& m : findSentences(s.commentBank, words, kMostFoundSentences)) {
        // Test cells are labelled "Test Results" instead of their section heading.
        const std::string section = isTestCell(m.section, m.item) ? std::string("Test Results") : h.sectionHeadings[m.section].trimmed();
        found.push_back({m, h.subjectHeadings[m.subject].trimmed() + " - " + section + " - Column " + std::to_string(m.item + 1),
                         std::string(s.commentBank.text(m.subject, m.section, m.item, m.alternative))});
    }
    return found;
}

bool chooseFoundSentence(AppState& s, const SentenceMatch& at) {
    if (setIsReadOnly(s)) {
        s.ui->showMessage("This set is open to be read only, so no sentence can be chosen.", kProgramTitle,
                          MessageIcon::Information);
        return false;
    }
    // -1 means no pupil or no report is chosen.
    if (s.session.currentPupil == -1 || s.session.currentReport == -1) {
        s.ui->showMessage("Please choose a pupil and a report first: the sentence goes into that report.", kProgramTitle,
                          MessageIcon::Information);
        return false;
    }
    subjectChosen(s, at.subject);
    s.session.currentSection = at.section;
    s.session.currentItem = at.item;
    SelectionDialog d;
    if (!openSelectionDialog(s, d)) return false;
    // The dialog numbers alternatives from 1, so alternative 0 is choice 1.
    const bool chosen = chooseAlternative(s, d, at.alternative + 1);
    // The grid is redrawn even when the choice is refused, because the subject has already
    // changed.
    drawSubjectGrid(s, false);
    return chosen;
}

}  // namespace tallowby
