#include "aids/pupil_names.h"

#include <algorithm>

#include "aids/text_words.h"
#include "store/unicode_text.h"

namespace tallowby {

namespace {

bool nameHolds(const std::string& name, const std::string& upperWord) {
    for (const WordSpan& part : wordsOf(name))
        if (upperCase(std::string_view(name).substr(part.start, part.length)) == upperWord) return true;
    return false;
}

}  // namespace

bool isPupilNameWord(const AppState& s, std::string_view word) {
    const std::string upperWord = upperCase(word);
    const int last = std::min(s.set.maxPupilIndex, kPupilSlots - 1);
    for (int slot = 0; slot <= last; ++slot) {
        const PupilEntry& pupil = s.set.pupilTable[slot];
        if (pupil.inUse == 0) continue;
        if (nameHolds(pupil.christianName.padded(), upperWord) || nameHolds(pupil.surname.padded(), upperWord)) return true;
    }
    return false;
}

}  // namespace tallowby
