#pragma once
// Reports that read alike: pairs of pupils of a class whose reports share
// most of their sentences, which parents notice when they compare reports.
//
// A sentence is one comment the report prints (a chosen cell of a printed
// section) with the pupil put back as "X" and the pronouns as "he": that is
// the comment's bank text, trimmed, with the full stop the composer adds. So
// "Jane likes reading." and "He likes reading." are the same sentence, and a
// boy's "help him" meets a girl's "help her". Test results are left out (they
// differ in their scores, not their wording), and a sentence counts once
// however often a report holds it.
//
// Two reports can also say nearly the same thing in the same place: a comment
// chosen in the same cell (subject, section, column) of both with a different
// one of its ten sentences ("reads some familiar words" and "reads most
// familiar words"). Such a place counts half a shared sentence.
//
// The figure: (shared sentences + half the places said differently) x 100 /
// the larger report's sentence count, rounded down, at most 100. Two reports
// of the same comments are 100 % alike; a short report wholly inside a long
// one is not. Pairs that share nothing are never reported.
#include <string>
#include <vector>

#include "app/app_state.h"

namespace tallowby {

inline constexpr int kDefaultAlikePercent = 80;

// A chosen cell: gridIndex(subject, section, item) and its sentence's place
// in PupilSentences::sentences.
struct ChosenPlace {
    int cell = 0;
    int sentence = 0;
};

struct PupilSentences {
    int slot = 0;
    std::vector<std::string> sentences;  // in report order, each once
    std::vector<ChosenPlace> places{};   // by cell; none: sentences alone are compared
};

inline constexpr const char* kAlikeRule =
    "Alike: the sentences two reports both print, out of the longer report's sentences. "
    "The same comment chosen with different wording (another of its ten sentences in the same place) counts half.";

struct AlikePair {
    int slotA = 0;  // the lower slot
    int slotB = 0;
    int percent = 0;
    std::size_t reportA = 0, reportB = 0;  // where slotA's and slotB's reports stand in the list searched
};

// The sentences of the report whose choices are in the grid.
std::vector<std::string> sentencesOfLoadedReport(const AppState& s);
// The same, with the cells that chose them.
PupilSentences placedSentencesOfLoadedReport(const AppState& s, int slot);

// Pairs at least minPercent alike, most alike first, then by slot.
std::vector<AlikePair> findAlike(const std::vector<PupilSentences>& reports, int minPercent);

// The sentences both reports hold, in the order of a's report. Asked for one
// pair at a time: a class of near copies has tens of thousands of pairs.
std::vector<std::string> sharedSentences(const PupilSentences& a, const PupilSentences& b);
// The places both chose with different wording, as (a's sentence, b's sentence), in cell order.
std::vector<std::pair<std::string, std::string>> sentencesSaidDifferently(const PupilSentences& a, const PupilSentences& b);

// The sentences of report 0..7 of each pupil of classIndex, in the order of
// the pupil list, read from the report store (see visitStoredReports).
std::vector<PupilSentences> classSentences(AppState& s, int classIndex, int report);

// findAlike over classSentences, holding each report's sentences only while it is numbered.
std::vector<AlikePair> reportsThatReadAlike(AppState& s, int classIndex, int report, int minPercent);

}  // namespace tallowby
