// Name and pronoun substitution. The rules work on exact character sequences;
// they do not parse grammar.
#include "report/names.h"

namespace tallowby {

namespace {

char asciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

// Copies t with each " <word> " replaced (word compared without regard to
// case, spaces around it required unless trailingSpace is false); the matched
// first letter's case picks between the lower and the capital replacement.
// One pass over t: a replacement never forms a new match with the text before
// it, and the trailing space of one match may start the next.
std::string replaceWord(const std::string& t, std::string_view word, bool ignoreCase, bool trailingSpace,
                        const std::string& lowerForm, const std::string& capitalForm) {
    const std::size_t matchLength = 1 + word.size() + (trailingSpace ? 1 : 0);
    std::string out;
    out.reserve(t.size() + t.size() / 8);
    std::size_t from = 0;
    for (std::size_t i = t.find(' '); i != std::string::npos && i + matchLength <= t.size(); i = t.find(' ', i + 1)) {
        bool match = !trailingSpace || t[i + matchLength - 1] == ' ';
        for (std::size_t k = 0; match && k < word.size(); ++k) {
            const char c = t[i + 1 + k];
            match = ignoreCase ? asciiLower(c) == word[k] : c == word[k];
        }
        if (!match) continue;
        out.append(t, from, i + 1 - from);
        out += t[i + 1] == 'H' ? capitalForm : lowerForm;
        from = i + 1 + word.size();
        i = from - 1;  // the space after the word may begin the next match
    }
    out.append(t, from, std::string::npos);
    return out;
}

}  // namespace

std::string feminisePronouns(const CommentPupil& pupil, const std::string& b) {
    if (pupil.genderIndex != 1 || !pupil.pronouns) return b;
    const PronounTable& p = *pupil.pronouns;
    std::string t = replaceWord(b, "he", true, true, p[kSubject][1], p[kSubjectCapital][1]);
    t = replaceWord(t, "his", true, true, p[kPossessive][1], p[kPossessiveCapital][1]);
    return replaceWord(t, "him", false, false, p[kObject][1], p[kObject][1]);
}

// The text is copied once: each placeholder's rule looks back at what has
// been written so far (as if replaced in place) and ahead at the text still
// to come, so long texts cost time in proportion to their length.
std::string putPupilInComment(const CommentPupil& pupil, const std::string& b, const std::string& inserts) {
    std::string t;
    t.reserve(b.size() + b.size() / 4);
    std::size_t from = 0;
    for (std::size_t at = b.find('X'); at != std::string::npos; at = b.find('X', from)) {
        t.append(b, from, at - from);
        const std::size_t pos = t.size() + 1;  // 1 = first character of the text as replaced so far
        std::size_t length = 1;                // characters replaced
        if (at + 2 < b.size() && b.compare(at + 1, 2, "'s") == 0) {
            t += pupil.name;
            // "Tess' parent": a name ending in s takes the apostrophe alone.
            if (!pupil.name.empty() && pupil.name.back() == 's') {
                t += '\'';
                length = 3;
            }
        } else if (inserts == "she" && pos <= 2) {
            t += "She";
        } else if (inserts == "he" && pos <= 2) {
            t += "He";
        } else if (pos >= 3 && t.compare(t.size() - 2, 2, ". ") == 0) {
            t += pupil.name;
        } else {
            t += inserts;
        }
        from = at + length;
    }
    t.append(b, from, std::string::npos);
    return feminisePronouns(pupil, t);
}

}  // namespace tallowby
