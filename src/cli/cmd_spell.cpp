// spell [--notes]: every unknown word of the comment bank with where it
// stands; with --notes, or with --set, the notes of the set's pupils too.
// Exit 1 when any word is unknown.
#include <iostream>

#include "aids/program_speller.h"
#include "aids/spelling_report.h"
#include "app/startup/comment_bank_files.h"
#include "cli/cli_support.h"
#include "store/file_io.h"

namespace tallowby::cli {

int cmdSpell(CliContext& ctx, const std::vector<std::string>& args) {
    const Options options(args, {}, {"--notes"});
    const bool withNotes = options.flag("--notes") || !ctx.setFolder.empty();
    openProgram(ctx);
    AppState& s = *ctx.state;
    requireCommentFolder(s);  // the bank's words are what is checked
    loadAllCommentFiles(s);
    if (!Dictionary::british()) {
        std::cerr << "tallowby-cli: " << missingDictionaryMessage() << "\n";
        return kExitDataProblem;
    }
    if (withNotes && !s.dataFilesValid) {
        std::cerr << setCheckMessage(ctx) << "\n";
        return kExitDataProblem;
    }
    const std::string wordList = wordListPath(s.files.folder);
    std::optional<Speller> speller;
    try {
        speller.emplace(programSpeller(s));
    } catch (const IoError& error) {
        std::cerr << "tallowby-cli: the word list " << wordList << " could not be read: " << error.description << "\n";
        return kExitDataProblem;
    }
    std::string out;
    int unknown = 0;
    for (const BankWord& found : unknownBankWords(s.commentBank, *speller)) {
        out += describe(found) + "\n";
        ++unknown;
    }
    if (withNotes) {
        for (const NotesWord& found : unknownNotesWords(s, *speller)) {
            out += describe(found) + "\n";
            ++unknown;
        }
    }
    writeOutput(s, std::nullopt, out);
    return unknown == 0 ? kExitOk : kExitDataProblem;
}

}  // namespace tallowby::cli
