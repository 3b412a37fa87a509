// Name and pronoun substitution. The rules work on exact character sequences;
// they do not parse grammar.
#include "report/names.h"



namespace tallowby {

namespace {

char asciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

// Replaces each " <word> " (word compared without regard to case, spaces
// around it required unless trailingSpace is false); the matched first
// letter's case picks between the lower and the capital replacement.
void replaceWord(std::string& t, std::string_view word, bool ignoreCase, bool trailingSpace,
                 const std::string& lowerForm, const std::string& capitalForm) {
    const std::size_t matchLength = 1 + word.size() + (trailingSpace ? 1 : 0);
    for (std::size_t i = t.find(' '); i != std::string::npos && i + matchLength <= t.size(); i = t.find(' ', i)) {
        bool match = !trailingSpace || t[i + matchLength - 1] == ' ';
        for (std::size_t k = 0; match && k < word.size(); ++k) {
            const char c = t[i + 1 + k];
            match = ignoreCase ? asciiLower(c) == word[k] : c == word[k];
        }
        if (!match) {
            ++i;
            continue;
        }
        const bool capital = t[i + 1] == 'H';
        t.replace(i + 1, word.size(), capital ? capitalForm : lowerForm);
        // Text before i is unchanged and cannot form a new match with the
        // replacement, so searching on from here equals searching from the start.
        ++i;
    }
}

}  // namespace

std::string feminisePronouns(const CommentPupil& pupil, const std::string& b) {
    if (pupil.genderIndex != 1 || !pupil.pronouns) return b;
    const PronounTable& p = *pupil.pronouns;
    std::string t = b;
    replaceWord(t, "he", true, true, p[kSubject][1], p[kSubjectCapital][1]);
    replaceWord(t, "his", true, true, p[kPossessive][1], p[kPossessiveCapital][1]);
    replaceWord(t, "him", false, false, p[kObject][1], p[kObject][1]);
    return t;
}

std::string putPupilInComment(const CommentPupil& pupil, const std::string& b, const std::string& inserts) {
    std::string t = b;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = t.find('X', from);
        if (at == std::string::npos) break;
        const std::size_t pos = at + 1;  // 1 = first character
        std::string word;
        std::size_t length = 1;  // characters replaced
        if (at + 2 < t.size() && t.compare(at + 1, 2, "'s") == 0) {
            word = pupil.name;
            // "Tess' parent": a name ending in s takes the apostrophe alone.
            if (!word.empty() && word.back() == 's') {
                word += '\'';
                length = 3;
            }
        } else if (inserts == "she" && pos <= 2) {
            word = "She";
        } else if (inserts == "he" && pos <= 2) {
            word = "He";
        } else if (pos >= 3 && t.compare(at - 2, 2, ". ") == 0) {
            word = pupil.name;
        } else {
            word = inserts;
        }
        t.replace(at, length, word);
        from = at + (length == 3 ? word.size() - 1 : word.size());
    }
    return feminisePronouns(pupil, t);
}

}  // namespace tallowby
