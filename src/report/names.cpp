// Name and pronoun substitution. The rules work on exact character sequences;
// they do not parse grammar.
#include "report/names.h"

#include "store/unicode_text.h"

namespace tallowby {

namespace {

char asciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

// Whether t holds word right after the space at i: compared without regard
// to case when asked, and followed by a space when asked.
bool wordAfter(std::string_view t, std::size_t i, std::string_view word, bool ignoreCase, bool trailingSpace) {
    const std::size_t matchLength = 1 + word.size() + (trailingSpace ? 1 : 0);
    if (i + matchLength > t.size()) return false;
    if (trailingSpace && t[i + matchLength - 1] != ' ') return false;
    for (std::size_t k = 0; k < word.size(); ++k) {
        const char c = t[i + 1 + k];
        if ((ignoreCase ? asciiLower(c) : c) != word[k]) return false;
    }
    return true;
}

bool turnsPronouns(const CommentPupil& pupil) { return pupil.genderIndex == 1 && pupil.pronouns; }

// Each " he ", " his " (any case) and " him" of b becomes the feminine form,
// capital when the matched word starts with "H"; b so turned is appended to
// out. One walk over the spaces does what a pass for each word in turn would:
// no two of the words match at the same space, and a feminine form (she, her)
// holds no space and is none of the words, so a replacement makes or breaks
// no other match. The trailing space of one match may start the next.
void appendFeminised(std::string& out, const PronounTable& p, std::string_view b) {
    struct Rule {
        std::string_view word;
        bool ignoreCase, trailingSpace;
        PronounForm lower, capital;
    };
    static constexpr Rule kRules[] = {{"he", true, true, kSubject, kSubjectCapital},
                                      {"his", true, true, kPossessive, kPossessiveCapital},
                                      {"him", false, false, kObject, kObject}};
    std::size_t from = 0;
    for (std::size_t i = b.find(' '); i != std::string_view::npos && i + 1 < b.size(); i = b.find(' ', i + 1)) {
        if (asciiLower(b[i + 1]) != 'h') continue;  // every word starts with h: most spaces pass at once
        for (const Rule& rule : kRules) {
            if (!wordAfter(b, i, rule.word, rule.ignoreCase, rule.trailingSpace)) continue;
            out.append(b, from, i + 1 - from);
            out += p[b[i + 1] == 'H' ? rule.capital : rule.lower][1];
            from = i + 1 + rule.word.size();
            break;
        }
    }
    out.append(b.substr(from));
}

// t becomes b with each placeholder replaced. The text is copied once: each
// placeholder's rule looks back at what has been written so far (as if
// replaced in place) and ahead at the text still to come, so long texts cost
// time in proportion to their length.
void nameInto(std::string& t, const CommentPupil& pupil, std::string_view b, std::string_view inserts) {
    t.clear();
    std::size_t from = 0;
    for (std::size_t at = b.find('X'); at != std::string_view::npos; at = b.find('X', from)) {
        t.append(b, from, at - from);
        // The placeholder is the first or second character of the text as
        // replaced so far (a character is at most four bytes).
        const bool nearStart = t.size() <= 1 || (t.size() <= 4 && characterCount(t) <= 1);
        std::size_t length = 1;                // characters replaced
        if (at + 2 < b.size() && b.compare(at + 1, 2, "'s") == 0) {
            t += pupil.name;
            // "Tess' parent": a name ending in s takes the apostrophe alone.
            if (!pupil.name.empty() && pupil.name.back() == 's') {
                t += '\'';
                length = 3;
            }
        } else if (inserts == "she" && nearStart) {
            t += "She";
        } else if (inserts == "he" && nearStart) {
            t += "He";
        } else if (t.size() >= 2 && t.compare(t.size() - 2, 2, ". ") == 0) {
            t += pupil.name;
        } else {
            t += inserts;
        }
        from = at + length;
    }
    t.append(b.substr(from));
}

}  // namespace

std::string feminisePronouns(const CommentPupil& pupil, std::string b) {
    if (!turnsPronouns(pupil)) return b;
    std::string out;
    out.reserve(b.size() + b.size() / 8);
    appendFeminised(out, *pupil.pronouns, b);
    return out;
}

std::string putPupilInComment(const CommentPupil& pupil, std::string_view b, std::string_view inserts) {
    CommentWording wording;
    return std::move(wording.put(pupil, b, inserts));
}

std::string& CommentWording::put(const CommentPupil& pupil, std::string_view b, std::string_view inserts) {
    nameInto(named_, pupil, b, inserts);
    if (!turnsPronouns(pupil)) return named_;
    feminised_.clear();
    appendFeminised(feminised_, *pupil.pronouns, named_);
    return feminised_;
}

}  // namespace tallowby
