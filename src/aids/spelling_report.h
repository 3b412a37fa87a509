#pragma once
// Every unknown word of the comment bank, and of the pupils' report notes,
// with where it stands: what the batch tool's spell command lists. A word
// is listed once for each text that holds it.
#include <string>
#include <vector>

#include "aids/speller.h"
#include "app/app_state.h"

namespace tallowby {

struct BankWord {
    int subject = 0, section = 0, item = 0, alternative = 0;  // 0-based
    std::string word;
    bool operator==(const BankWord&) const = default;
};

struct NotesWord {
    int pupil = 0, report = 0;  // slot, 0..7
    std::string word;
    bool operator==(const NotesWord&) const = default;
};

// In the order subject, section, column, alternative.
std::vector<BankWord> unknownBankWords(const CommentBank& bank, Speller& speller);
// The notes of all eight reports of every pupil of the open set, by slot,
// read from the report store (see visitStoredReports).
std::vector<NotesWord> unknownNotesWords(AppState& s, Speller& speller);

// One line each, numbers as the window shows them (from 1):
// "subject 3\tsection 2\tcolumn 12\talternative 4\tbeleive"
// "pupil 17\treport 2\tbeleive"
std::string describe(const BankWord& found);
std::string describe(const NotesWord& found);

}  // namespace tallowby
