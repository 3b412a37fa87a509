/*
 * Finds reports of a class that read alike by the sentences they print.
 * placedSentencesOfLoadedReport turns the loaded grid into a report's distinct sentences plus the
 * cell that chose each; Interner numbers sentences across reports so alikePairs compares integers,
 * counting per pair the sentences shared and the cells filled with different sentences. findAlike
 * works on reports already in hand, while reportsThatReadAlike visits stored reports one at a time
 * and keeps only numbers. sharedSentences and sentencesSaidDifferently give, for one pair, the
 * text behind those counts.
 */
#include "aids/similar_reports.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include "aids/stored_reports.h"
#include "app/window/main_lists.h"
#include "store/fixed_text.h"

namespace tallowby {

namespace {

// Each distinct sentence gets a number; reports become sorted number lists,
// and their chosen cells lists of (cell, number).
struct Interned {
    // Deduplicated per report, so a sentence a report holds twice is shared only once.
    std::vector<std::vector<int>> ids;                     // per report, sorted
    std::vector<std::vector<std::pair<int, int>>> places;  // per report, by cell
    std::size_t distinct = 0;                              // numbers 0 .. distinct - 1
};

// Numbers the sentences of one report after another: each distinct sentence
// is held once, however many reports hold it.
class Interner {
public:
    // try_emplace gives an unseen sentence the next number and leaves a known one's number, so
    // equal text in any report maps to one number; places pointing outside the report's sentences
    // are dropped.
    void add(const PupilSentences& report) {
        std::vector<int> local;
        for (const std::string& sentence : report.sentences)
            local.push_back(numbers_.try_emplace(sentence, static_cast<int>(numbers_.size())).first->second);
        std::vector<std::pair<int, int>> places;
        for (const ChosenPlace& place : report.places)
            if (place.sentence >= 0 && place.sentence < static_cast<int>(local.size()))
                places.emplace_back(place.cell, local[place.sentence]);
        std::sort(places.begin(), places.end());
        std::sort(local.begin(), local.end());
        // Removing duplicates needs the sort just before it, since std::unique only drops
        // neighbours.
        local.erase(std::unique(local.begin(), local.end()), local.end());
        interned_.ids.push_back(std::move(local));
        interned_.places.push_back(std::move(places));
        interned_.distinct = numbers_.size();
    }
    const Interned& interned() const { return interned_; }

private:
    std::unordered_map<std::string, int> numbers_;
    Interned interned_;
};

// The pairs of reports (slots[r] the pupil of report r) at least minPercent alike.
std::vector<AlikePair> alikePairs(const Interned& interned, const std::vector<int>& slots, int minPercent) {
    // Reports are indexed by their order of adding, and slots[r] is the pupil of report r.
    const std::size_t n = slots.size();
    // Which reports hold each sentence; every pair of them shares it.
    std::vector<std::vector<int>> holders(interned.distinct);
    for (std::size_t r = 0; r < n; ++r)
        for (int id : interned.ids[r]) holders[id].push_back(static_cast<int>(r));
    // Each holders list is in ascending report order, so list[i] < list[j] and a pair always lands
    // at a * n + b with a < b; the table takes n * n entries, 360,000 for 600 reports.
    std::vector<uint32_t> sharedCount(n * n, 0);  // [a * n + b], a < b
    for (const std::vector<int>& list : holders)
        for (std::size_t i = 0; i < list.size(); ++i)
            for (std::size_t j = i + 1; j < list.size(); ++j) ++sharedCount[list[i] * n + list[j]];
    // Which reports chose each cell, and with which sentence; a pair that
    // chose it with different sentences said the same thing differently.
    std::vector<std::vector<std::pair<int, int>>> cellHolders(kSubjects * kSections * kItems);
    // Cells outside the grid are dropped; lists fill in report order, so first < second here too.
    for (std::size_t r = 0; r < n; ++r)
        for (const auto& [cell, id] : interned.places[r])
            if (cell >= 0 && cell < static_cast<int>(cellHolders.size())) cellHolders[cell].emplace_back(static_cast<int>(r), id);
    std::vector<uint32_t> differentCount(n * n, 0);
    for (const auto& list : cellHolders)
        for (std::size_t i = 0; i < list.size(); ++i)
            for (std::size_t j = i + 1; j < list.size(); ++j)
                if (list[i].second != list[j].second && list[i].first != list[j].first)
                    ++differentCount[list[i].first * n + list[j].first];

    std::vector<AlikePair> pairs;
    for (std::size_t a = 0; a < n; ++a)
        for (std::size_t b = a + 1; b < n; ++b) {
            // Skipping pairs with no counts also guards the division: a differing cell means both
            // reports hold a sentence, so larger is at least 1.
            const uint64_t shared = sharedCount[a * n + b], different = differentCount[a * n + b];
            if (shared == 0 && different == 0) continue;
            const uint64_t larger = std::max(interned.ids[a].size(), interned.ids[b].size());
            // A cell said differently weighs half a shared sentence: shared 3, different 2, larger
            // 5 gives (6 + 2) * 100 / 10 = 80, capped at 100.
            const int percent = static_cast<int>(std::min<uint64_t>(100, (2 * shared + different) * 100 / (2 * larger)));
            if (percent < minPercent) continue;
            // first is the report with the lower slot, so slotA <= slotB; a + b - first is the
            // other index.
            const std::size_t first = slots[a] <= slots[b] ? a : b, second = a + b - first;
            pairs.push_back({slots[first], slots[second], percent, first, second});
        }
    // Highest percent first, then by slots, so equal percentages come in a fixed order.
    std::sort(pairs.begin(), pairs.end(), [](const AlikePair& x, const AlikePair& y) {
        if (x.percent != y.percent) return x.percent > y.percent;
        if (x.slotA != y.slotA) return x.slotA < y.slotA;
        return x.slotB < y.slotB;
    });
    return pairs;
}

}  // namespace

// Only sections marked for printing count. Each chosen comment is trimmed and given a final full
// stop; equal sentences share one index, so "Works hard" chosen in two cells gives one sentence
// "Works hard." and two places pointing at 0.
PupilSentences placedSentencesOfLoadedReport(const AppState& s, int slot) {
    PupilSentences report{slot, {}, {}};
    std::unordered_map<std::string, int> seen;
    for (int section = 0; section < kSections; ++section) {
        if (!s.settings.headings.printSection[section]) continue;
        for (int subject = 0; subject < kSubjects; ++subject)
            for (int item = 0; item < kItems; ++item) {
                const int cell = gridIndex(subject, section, item);
                const int v = s.session.selectionGrid[cell];
                if (v < 1 || v > kAlternatives) continue;
                std::string sentence = trimSpaces(s.commentBank.text(subject, section, item, v - 1));
                if (sentence.empty()) continue;  // prints as a lone "." and says nothing
                if (sentence.back() != '.') sentence += '.';
                const auto [at, added] = seen.try_emplace(sentence, static_cast<int>(report.sentences.size()));
                if (added) report.sentences.push_back(std::move(sentence));
                report.places.push_back({cell, at->second});
            }
    }
    return report;
}

// The slot goes into the result's slot field, which is not part of what is returned here.
std::vector<std::string> sentencesOfLoadedReport(const AppState& s) { return placedSentencesOfLoadedReport(s, 0).sentences; }

std::vector<AlikePair> findAlike(const std::vector<PupilSentences>& reports, int minPercent) {
    Interner interner;
    std::vector<int> slots;
    for (const PupilSentences& report : reports) {
        interner.add(report);
        slots.push_back(report.slot);
    }
    return alikePairs(interner.interned(), slots, minPercent);
}

// In a's order, each shared sentence once, even when a holds it twice.
std::vector<std::string> sharedSentences(const PupilSentences& a, const PupilSentences& b) {
    const std::unordered_set<std::string> inB(b.sentences.begin(), b.sentences.end());
    std::vector<std::string> shared;
    std::unordered_set<std::string> seen;
    for (const std::string& sentence : a.sentences)
        if (inB.contains(sentence) && seen.insert(sentence).second) shared.push_back(sentence);
    return shared;
}

// Only cells both reports filled are compared, in a's cell order; if b lists a cell twice, emplace
// keeps its first sentence.
std::vector<std::pair<std::string, std::string>> sentencesSaidDifferently(const PupilSentences& a, const PupilSentences& b) {
    std::unordered_map<int, int> inB;  // cell -> b's sentence
    for (const ChosenPlace& place : b.places) inB.emplace(place.cell, place.sentence);
    std::vector<std::pair<std::string, std::string>> different;
    std::vector<ChosenPlace> byCell = a.places;
    std::sort(byCell.begin(), byCell.end(), [](const ChosenPlace& x, const ChosenPlace& y) { return x.cell < y.cell; });
    for (const ChosenPlace& place : byCell) {
        const auto other = inB.find(place.cell);
        if (other == inB.end() || place.sentence < 0 || place.sentence >= static_cast<int>(a.sentences.size()) ||
            other->second < 0 || other->second >= static_cast<int>(b.sentences.size()))
            continue;
        const std::string& mine = a.sentences[place.sentence];
        const std::string& theirs = b.sentences[other->second];
        if (mine != theirs) different.emplace_back(mine, theirs);
    }
    return different;
}

// Holds every report's sentence text at once; reportsThatReadAlike keeps only numbers.
std::vector<PupilSentences> classSentences(AppState& s, int classIndex, int report) {
    std::vector<PupilSentences> reports;
    const std::vector<int> pupils = pupilsOfClassInListOrder(s, classIndex);
    visitStoredReports(s, pupils, report, [&](int pupil) { reports.push_back(placedSentencesOfLoadedReport(s, pupil)); });
    return reports;
}

std::vector<AlikePair> reportsThatReadAlike(AppState& s, int classIndex, int report, int minPercent) {
    // One report's sentences at a time, kept only as numbers: a class of 600
    // long reports never holds every report's text at once.
    Interner interner;
    std::vector<int> slots;
    const std::vector<int> pupils = pupilsOfClassInListOrder(s, classIndex);
    visitStoredReports(s, pupils, report, [&](int pupil) {
        interner.add(placedSentencesOfLoadedReport(s, pupil));
        // slots grows in step with the interner, so slots[r] stays the pupil of report r.
        slots.push_back(pupil);
    });
    return alikePairs(interner.interned(), slots, minPercent);
}

}  // namespace tallowby
