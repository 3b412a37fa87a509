// The comment linking dialog: paging through the alternatives of one item in
// each section, altering their texts, and choosing with linked sections.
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

// An altered text is shared by every pupil's report that has it chosen: it is
// stored only when the teacher says yes; No (the default) keeps the old text.
void storeShownText(AppState& s, LinkDialog& d, int section) {
    const std::string text = storeDialogText(d.texts[section]);
    if (text == s.commentBank.text(s.session.currentSubject, section, s.session.currentItem, d.shownAlt[section])) return;
    if (!s.ui->askYesNo(sharedSentenceQuestion(text), MessageIcon::None)) return;
    s.commentBank.setText(s.session.currentSubject, section, s.session.currentItem, d.shownAlt[section], text);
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
    d.sectionEdited.fill(false);
}

void showAlternative(const AppState& s, LinkDialog& d, int alternative, int section, bool withText) {
    const int value = s.session.selectionGrid[gridIndex(s.session.currentSubject, section, s.session.currentItem)];
    d.highlighted[section] = value == alternative + 1;
    d.brickCell[section] = stripCell(alternative + 1, section);
    if (withText) d.texts[section] = s.commentBank.text(s.session.currentSubject, section, s.session.currentItem, alternative);
}

void linkTextChanged(AppState& s, LinkDialog& d, int section, const std::string& text) {
    if (!validSection(section)) return;
    d.texts[section] = text;
    if (!s.trackBankEdits) return;
    s.bankChanged = true;
    d.sectionEdited[section] = true;
}

void upClicked(AppState& s, LinkDialog& d, int section) {
    if (validSection(section) && d.shownAlt[section] < kAlternatives - 1) stepAlternative(s, d, +1, section);
}

void downClicked(AppState& s, LinkDialog& d, int section) {
    if (validSection(section) && d.shownAlt[section] > 0) stepAlternative(s, d, -1, section);
}

void stepAlternative(AppState& s, LinkDialog& d, int step, int section) {
    s.trackBankEdits = false;
    if (d.sectionEdited[section]) storeShownText(s, d, section);
    d.sectionEdited[section] = false;
    d.shownAlt[section] += step;
    showAlternative(s, d, d.shownAlt[section], section, true);
    s.trackBankEdits = true;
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

    // A comment without (stored) text would put a lone full stop into the
    // report: it is not chosen, here or in a linked section.
    const auto hasText = [&](int sec) {
        return !trimSpaces(s.commentBank.text(s.session.currentSubject, sec, s.session.currentItem, alternative)).empty();
    };
    if (value != 0 && !hasText(section)) {
        s.ui->showMessage("Comment " + std::to_string(alternative + 1) + " of " + d.captions[section] +
                              " has no text, so it cannot be chosen.",
                          kProgramTitle, MessageIcon::Information);
        return {};
    }
    if (value != 0) std::erase_if(reached, [&](int sec) { return !hasText(sec); });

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

void linkOk(AppState& s, LinkDialog& d) {
    for (int sec = 0; sec < kSections; ++sec)
        if (d.sectionEdited[sec]) storeShownText(s, d, sec);
}

}  // namespace tallowby
