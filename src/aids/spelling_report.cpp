/*
 * Gathers the unknown words that the batch tool's spell listing prints. unknownOnce asks the
 * speller for the unknown spans of one text and keeps each word once, in the order first met.
 * unknownBankWords runs it over every text of the comment bank. unknownNotesWords runs it over the
 * notes of each report of every pupil in use, borrowing each stored record in turn through
 * visitStoredReports. The describe overloads turn each find into one tab-separated line.
 */
#include "aids/spelling_report.h"

#include <set>

#include "aids/stored_reports.h"
#include "store/fixed_text.h"

namespace tallowby {

namespace {

// The unknown words of one text, each once, in the order they stand.
std::vector<std::string> unknownOnce(Speller& speller, std::string_view text) {
    std::vector<std::string> words;
    // The set only filters repeats and the vector keeps first-met order, so the spans "teh",
    // "tehh", "teh" give teh, tehh.
    std::set<std::string> seen;
    for (const WordSpan& span : speller.unknownWords(text)) {
        std::string word(text.substr(span.start, span.length));
        if (seen.insert(word).second) words.push_back(std::move(word));
    }
    return words;
}

}  // namespace

std::vector<BankWord> unknownBankWords(const CommentBank& bank, Speller& speller) {
    std::vector<BankWord> found;
    for (int subject = 0; subject < kSubjects; ++subject)
        for (int section = 0; section < kSections; ++section)
            for (int item = 0; item < kItems; ++item)
                for (int alternative = 0; alternative < kAlternatives; ++alternative)
                    for (std::string& word : unknownOnce(speller, bank.text(subject, section, item, alternative)))
                        found.push_back({subject, section, item, alternative, std::move(word)});
    return found;
}

std::vector<NotesWord> unknownNotesWords(AppState& s, Speller& speller) {
    std::vector<int> pupils;
    // Both bounds keep the slot inside the open set and inside pupilTable; free slots (inUse 0)
    // are left out.
    for (int slot = 0; slot <= s.set.maxPupilIndex && slot < kPupilSlots; ++slot)
        if (s.set.pupilTable[slot].inUse != 0) pupils.push_back(slot);
    std::vector<NotesWord> found;
    // Report 0 only chooses which report's choices are unfolded into the grid; the notes of all
    // kReports reports are read from the loaded buffer.
    visitStoredReports(s, pupils, 0, [&](int pupil) {
        for (int report = 0; report < kReports; ++report)
            for (std::string& word : unknownOnce(speller, trimSpaces(s.session.reportBuffer.notes(report))))
                found.push_back({pupil, report, std::move(word)});
    });
    return found;
}

std::string describe(const BankWord& f) {
    // Each 0-based index gains 1, so subject 2, section 1, item 11, alternative 3 reads "subject
    // 3\tsection 2\tcolumn 12\talternative 4".
    return "subject " + std::to_string(f.subject + 1) + "\tsection " + std::to_string(f.section + 1) + "\tcolumn " +
           std::to_string(f.item + 1) + "\talternative " + std::to_string(f.alternative + 1) + "\t" + f.word;
}

std::string describe(const NotesWord& f) {
    // The slot is printed as stored and only the report gains 1, so pupil 16 with report 1 gives
    // "pupil 16\treport 2".
    return "pupil " + std::to_string(f.pupil) + "\treport " + std::to_string(f.report + 1) + "\t" + f.word;
}

}  // namespace tallowby
