// find WORDS...: the comment bank's sentences that hold every word, in any
// order and whatever their case, one per line in the bank's order, placed as
// spell places a word: subject N TAB section N TAB column N TAB alternative N
// TAB the sentence.
#include <iostream>

#include "app/startup/comment_bank_files.h"
#include "cli/cli_support.h"
#include "comments/sentence_search.h"

namespace tallowby::cli {

namespace {

constexpr std::size_t kMostWords = 20;
constexpr std::size_t kMostMatches = 27000;  // every sentence of the bank

}  // namespace

int cmdFind(CliContext& ctx, const std::vector<std::string>& args) {
    const Options options(args, {}, {}, kMostWords);
    std::string query;
    for (const std::string& word : options.positionals()) query += (query.empty() ? "" : " ") + word;
    if (lowerCaseWords(query).empty()) throw UsageError{"find needs a word to look for"};
    openProgram(ctx);
    AppState& s = *ctx.state;
    requireCommentFolder(s);
    loadAllCommentFiles(s);
    std::string out;
    for (const SentenceMatch& m : findSentences(s.commentBank, query, kMostMatches)) {
        out += "subject " + std::to_string(m.subject + 1) + "\tsection " + std::to_string(m.section + 1) + "\tcolumn " +
               std::to_string(m.item + 1) + "\talternative " + std::to_string(m.alternative + 1) + "\t" +
               asField(std::string(s.commentBank.text(m.subject, m.section, m.item, m.alternative))) + "\n";
    }
    if (out.empty()) {
        std::cerr << "No sentence of the comment bank holds every one of: " << query << "\n";
        return kExitOk;
    }
    writeOutput(s, std::nullopt, out);
    return kExitOk;
}

}  // namespace tallowby::cli
