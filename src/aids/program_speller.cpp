/*
 * Builds the shared speller from the British dictionary, the settings folder's word list and a
 * pupil-name check.
 */
#include "aids/program_speller.h"

#include "aids/pupil_names.h"

namespace tallowby {

// The name check captures s by reference, so s must outlive the Speller.
Speller programSpeller(const AppState& s) {
    return Speller(Dictionary::british(), WordList::read(wordListPath(s.files.settingsFolder())),
                   [&s](std::string_view word) { return isPupilNameWord(s, word); });
}

}  // namespace tallowby
