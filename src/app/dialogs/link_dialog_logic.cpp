// The comment linking dialog: paging through the alternatives of one item in
// each section, altering their texts after a question, and choosing with
// linked sections.
#include "app/dialogs/link_dialog_logic.h"

#include "app/dialogs/selection_dialog_logic.h"
#include "app/report_buffer.h"
#include "app/ui_port.h"
#include "comments/comment_files.h"

namespace tallowby {

namespace {

uint8_t& cellOf(AppState& s, int section) {
    return s.session.selectionGrid[gridIndex(s.session.currentSubject, section, s.session.currentItem)];
}

bool hasText(const AppState& s, int section, int alternative) {
    return !trimSpaces(s.commentBank.text(s.session.currentSubject, section, s.session.currentItem, alternative)).empty();
}

bool validSection(int section) { return section >= 0 && section < kSections; }

// The sections a choice in `section` sets: itself, and when it is the first
// linked section (and not the last section) every later linked one.
std::vector<int> sectionsReached(const LinkDialog& d, int section) {
    std::vector<int> reached{section};
    if (!d.linked[section] || section == kSections - 1) return reached;
    for (int j = 0; j < section; ++j)
        if (d.linked[j]) return reached;
    for (int j = section + 1; j < kSections; ++j)
        if (d.linked[j]) reached.push_back(j);
    return reached;
}

}  // namespace

void setupLinkDialog(AppState& s, LinkDialog& d, int alternative) {
    for (int sec = 0; sec < kSections; ++sec) {
        d.captions[sec] = s.settings.headings.sectionHeadings[sec].trimmed();
        d.isCurrentSection[sec] = sec == s.session.currentSection;
        d.shownAlt[sec] = alternative;
        showAlternative(s, d, alternative, sec, true);
        d.linked[sec] = s.settings.headings.linkFlags[sec] == 1;
    }
    s.trackBankEdits = true;
}

void showAlternative(const AppState& s, LinkDialog& d, int alternative, int section, bool withText) {
    const int value = s.session.selectionGrid[gridIndex(s.session.currentSubject, section, s.session.currentItem)];
    d.highlighted[section] = value == alternative + 1;
    d.brickCell[section] = stripCell(alternative + 1, section);
    d.choosable[section] = d.highlighted[section] || hasText(s, section, alternative);
    if (withText) d.texts[section] = s.commentBank.text(s.session.currentSubject, section, s.session.currentItem, alternative);
}

void upClicked(AppState& s, LinkDialog& d, int section) {
    if (validSection(section) && d.shownAlt[section] < kAlternatives - 1) stepAlternative(s, d, +1, section);
}

void downClicked(AppState& s, LinkDialog& d, int section) {
    if (validSection(section) && d.shownAlt[section] > 0) stepAlternative(s, d, -1, section);
}

void stepAlternative(AppState& s, LinkDialog& d, int step, int section) {
    d.shownAlt[section] += step;
    showAlternative(s, d, d.shownAlt[section], section, true);
}

void handClick(AppState& s, LinkDialog& d, int section, bool checked) {
    if (!validSection(section)) return;
    d.linked[section] = checked;
    s.settings.headings.linkFlags[section] = checked ? 1 : 0;
}

std::vector<int> chooseWithLinks(AppState& s, LinkDialog& d, int section) {
    if (!validSection(section)) return {};
    const int alternative = d.shownAlt[section];
    const uint8_t value = cellOf(s, section) == alternative + 1 ? 0 : static_cast<uint8_t>(alternative + 1);
    std::vector<int> reached = sectionsReached(d, section);

    // A comment without text would put a lone full stop into the report: it
    // is not chosen, here or in a linked section. (Its brick is disabled; a
    // click on its empty sentence gets this word.)
    if (value != 0 && !hasText(s, section, alternative)) {
        s.ui->showMessage("Comment " + std::to_string(alternative + 1) + " of " + d.captions[section] +
                              " has no text, so it cannot be chosen. \"Edit sentence...\" beside it gives it one.",
                          kProgramTitle, MessageIcon::Information);
        return {};
    }
    if (value != 0) std::erase_if(reached, [&](int sec) { return !hasText(s, sec, alternative); });

    // A report stores at most 349 choices; more would be lost at the next fold.
    int added = 0;
    for (int sec : reached) added += value != 0 && cellOf(s, sec) == 0;
    if (added > 0 && chosenCellCount(s.session.selectionGrid) + added > kMaxSelections) {
        s.ui->showMessage(kReportFullMessage, kProgramTitle, MessageIcon::Information);
        return {};
    }

    for (int sec : reached) {
        cellOf(s, sec) = value;
        showAlternative(s, d, d.shownAlt[sec], sec, false);
    }
    return reached;
}

bool editShownSentence(AppState& s, LinkDialog& d, int section, const std::string& typed) {
    if (!validSection(section)) return false;
    if (!changeSharedSentence(s, section, d.shownAlt[section], typed)) return false;
    showAlternative(s, d, d.shownAlt[section], section, true);
    return true;
}

}  // namespace tallowby
