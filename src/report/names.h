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

// The pupil a comment is about.
struct CommentPupil {
    std::string name;                        // pupilName: the Christian name, trimmed
    int genderIndex = 0;                     // 0 boy, 1 girl
    const PronounTable* pronouns = nullptr;  // never null when a girl's pronouns are turned
};

// inserts: the word due for the placeholder (the name, or "he"/"she").
std::string putPupilInComment(const CommentPupil& pupil, std::string_view b, const std::string& inserts);  // doname
std::string feminisePronouns(const CommentPupil& pupil, std::string b);                                   // heshe

}  // namespace tallowby
