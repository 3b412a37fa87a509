#include "aids/pupil_names.h"

#include <algorithm>

#include "aids/text_words.h"
#include "store/unicode_text.h"

namespace tallowby {

namespace {

// A word in capitals with ’ written as ', so that "O'Brien" typed in a
// comment finds the pupil stored as "O’Brien", and the other way round.
std::string comparable(std::string_view word) {
    constexpr std::string_view kRightQuote = "\u2019";
    const std::string upper = upperCase(word);
    std::string out;
    out.reserve(upper.size());
    for (std::size_t at = 0; at < upper.size();) {
        if (upper.compare(at, kRightQuote.size(), kRightQuote) == 0) {
            out += '\'';
            at += kRightQuote.size();
        } else {
            out += upper[at++];
        }
    }
    return out;
}

bool nameHolds(const std::string& name, const std::string& upperWord) {
    for (const WordSpan& part : wordsOf(name))
        if (comparable(std::string_view(name).substr(part.start, part.length)) == upperWord) return true;
    return false;
}

}  // namespace

bool isPupilNameWord(const AppState& s, std::string_view word) {
    const std::string upperWord = comparable(word);
    const int last = std::min(s.set.maxPupilIndex, kPupilSlots - 1);
    for (int slot = 0; slot <= last; ++slot) {
        const PupilEntry& pupil = s.set.pupilTable[slot];
        if (pupil.inUse == 0) continue;
        if (nameHolds(pupil.christianName.padded(), upperWord) || nameHolds(pupil.surname.padded(), upperWord)) return true;
    }
    return false;
}

}  // namespace tallowby
