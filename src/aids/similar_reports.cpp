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

// Each distinct sentence gets a number; reports become sorted number lists.
struct Interned {
    std::vector<std::vector<int>> ids;  // per report, sorted
    std::size_t distinct = 0;           // numbers 0 .. distinct - 1
};

Interned intern(const std::vector<PupilSentences>& reports) {
    std::unordered_map<std::string, int> numbers;
    Interned out;
    for (const PupilSentences& report : reports) {
        std::vector<int> ids;
        for (const std::string& sentence : report.sentences)
            ids.push_back(numbers.try_emplace(sentence, static_cast<int>(numbers.size())).first->second);
        std::sort(ids.begin(), ids.end());
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
        out.ids.push_back(std::move(ids));
    }
    out.distinct = numbers.size();
    return out;
}

}  // namespace

std::vector<std::string> sentencesOfLoadedReport(const AppState& s) {
    std::vector<std::string> sentences;
    std::unordered_set<std::string> seen;
    for (int section = 0; section < kSections; ++section) {
        if (!s.settings.headings.printSection[section]) continue;
        for (int subject = 0; subject < kSubjects; ++subject)
            for (int item = 0; item < kItems; ++item) {
                const int v = s.session.selectionGrid[gridIndex(subject, section, item)];
                if (v < 1 || v > kAlternatives) continue;
                std::string sentence = trimSpaces(s.commentBank.text(subject, section, item, v - 1));
                if (sentence.empty()) continue;  // prints as a lone "." and says nothing
                if (sentence.back() != '.') sentence += '.';
                if (seen.insert(sentence).second) sentences.push_back(std::move(sentence));
            }
    }
    return sentences;
}

std::vector<AlikePair> findAlike(const std::vector<PupilSentences>& reports, int minPercent) {
    const Interned interned = intern(reports);
    const std::size_t n = reports.size();
    // Which reports hold each sentence; every pair of them shares it.
    std::vector<std::vector<int>> holders(interned.distinct);
    for (std::size_t r = 0; r < n; ++r)
        for (int id : interned.ids[r]) holders[id].push_back(static_cast<int>(r));
    std::vector<uint32_t> sharedCount(n * n, 0);  // [a * n + b], a < b
    for (const std::vector<int>& list : holders)
        for (std::size_t i = 0; i < list.size(); ++i)
            for (std::size_t j = i + 1; j < list.size(); ++j) ++sharedCount[list[i] * n + list[j]];

    std::vector<AlikePair> pairs;
    for (std::size_t a = 0; a < n; ++a)
        for (std::size_t b = a + 1; b < n; ++b) {
            const int shared = sharedCount[a * n + b];
            if (shared == 0) continue;
            const std::size_t larger = std::max(interned.ids[a].size(), interned.ids[b].size());
            const int percent = static_cast<int>(shared * 100 / larger);
            if (percent < minPercent) continue;
            const std::size_t first = reports[a].slot <= reports[b].slot ? a : b, second = a + b - first;
            pairs.push_back({reports[first].slot, reports[second].slot, percent, first, second});
        }
    std::sort(pairs.begin(), pairs.end(), [](const AlikePair& x, const AlikePair& y) {
        if (x.percent != y.percent) return x.percent > y.percent;
        if (x.slotA != y.slotA) return x.slotA < y.slotA;
        return x.slotB < y.slotB;
    });
    return pairs;
}

std::vector<std::string> sharedSentences(const PupilSentences& a, const PupilSentences& b) {
    const std::unordered_set<std::string> inB(b.sentences.begin(), b.sentences.end());
    std::vector<std::string> shared;
    std::unordered_set<std::string> seen;
    for (const std::string& sentence : a.sentences)
        if (inB.contains(sentence) && seen.insert(sentence).second) shared.push_back(sentence);
    return shared;
}

std::vector<PupilSentences> classSentences(AppState& s, int classIndex, int report) {
    std::vector<PupilSentences> reports;
    const std::vector<int> pupils = pupilsOfClassInListOrder(s, classIndex);
    visitStoredReports(s, pupils, report, [&](int pupil) { reports.push_back({pupil, sentencesOfLoadedReport(s)}); });
    return reports;
}

std::vector<AlikePair> reportsThatReadAlike(AppState& s, int classIndex, int report, int minPercent) {
    return findAlike(classSentences(s, classIndex, report), minPercent);
}

}  // namespace tallowby
