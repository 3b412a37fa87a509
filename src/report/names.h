#pragma once
// Putting the pupil into a comment: the placeholder "X" becomes the name or a
// pronoun, and for a girl the masculine pronouns become feminine.
#include <array>
#include <string>
#include <string_view>

namespace tallowby {

// Pronoun forms by row (see PronounForm), boy in column 0, girl in column 1.
using PronounTable = std::array<std::array<std::string, 2>, 6>;
enum PronounForm { kSubject = 0, kSubjectCapital, kPossessive, kObject, kReflexive, kPossessiveCapital };
inline const PronounTable kPronouns{{{"he", "she"}, {"He", "She"}, {"his", "her"}, {"him", "her"}, {"himself", "herself"}, {"His", "Her"}}};

// The pupil a comment is about.
struct CommentPupil {
    std::string name;                        // pupilName: the Christian name, trimmed
    int genderIndex = 0;                     // 0 boy, 1 girl
    const PronounTable* pronouns = nullptr;  // never null when a girl's pronouns are turned
};

// inserts: the word due for the placeholder (the name, or "he"/"she").
std::string putPupilInComment(const CommentPupil& pupil, std::string_view b, std::string_view inserts);
std::string feminisePronouns(const CommentPupil& pupil, std::string b);

// The same wording for comment after comment of a run, in buffers kept from
// one comment to the next: a run of a class words hundreds of thousands of
// comments, and so allocates nothing for each.
class CommentWording {
public:
    // The worded comment, in a buffer the next call reuses; the caller may
    // add to it until then.
    std::string& put(const CommentPupil& pupil, std::string_view b, std::string_view inserts);

private:
    std::string named_;      // the placeholders replaced
    std::string feminised_;  // and then a girl's pronouns turned
};

}  // namespace tallowby
