// import --class N FILE: reads an exchange file under the exchange options
// stored in the headings file, prints each line's summary, and stores the
// pupils in free slots of class N. Each problem goes to standard error as
// "tallowby-cli: FILE:LINE: COLUMN: problem"; a line with one is not stored.
// Lines that were refused or could not be stored make the exit code 1.
#include <iostream>

#include "app/app_state.h"
#include "app/exchange/import_store.h"
#include "app/exchange/import_table.h"
#include "app/fatal_error.h"
#include "cli/cli_support.h"
#include "cli/safety.h"
#include "store/dates.h"
#include "store/file_io.h"

namespace tallowby::cli {

int cmdImport(CliContext& ctx, const std::vector<std::string>& args) {
    const Options options(args, {"--class"}, {}, 1);
    const auto classText = options.value("--class");
    if (!classText || options.positionals().size() != 1) throw UsageError{"import needs --class N and a FILE"};
    const int classNumber = numberOption("--class", *classText, 1, kClassSlots);
    const std::string file = options.positionals()[0];

    // The lock before the set is read: two imports at once would each find the same slots free.
    openSetPaths(ctx);
    const auto safety = holdSetForRun(ctx);
    openProgram(ctx);
    AppState& s = *ctx.state;
    if (!s.dataFilesValid) {
        std::cerr << setCheckMessage(ctx) << "\n";
        return kExitDataProblem;
    }
    if (classNumber > s.set.maxClassIndex + 1) {
        std::cerr << "tallowby-cli: " << ctx.state->set.classTablePath << ": the set has no class " << classNumber << "\n";
        return kExitDataProblem;
    }
    ImportTable table;
    try {
        table = readImportFileFromDisc(s.settings.headings, file, kImportDelimiter,
                                       [](std::string_view summary) { std::cout << summary << '\n'; });
    } catch (const IoError& error) {
        throw FatalError("Unexpected error :" + signPadded(error.code) + " occurred: " + error.description +
                         " while reading file: '" + file + "'");
    }

    s.session.currentClass = classNumber - 1;
    for (const ImportProblem& problem : table.problems) {
        std::cerr << "tallowby-cli: " << file << ":" << problem.line << ": "
                  << (problem.column.empty() ? "" : problem.column + ": ") << problem.text << "\n";
    }
    const ImportStoreResult result = storeImportTable(s, table);
    const std::string message = importStoredMessage(result);
    if (result.notStored > 0 || result.refused > 0 || !table.problems.empty()) {
        std::cerr << "tallowby-cli: " << message << "\n";
        return kExitDataProblem;
    }
    std::cout << message << "\n";
    return kExitOk;
}

}  // namespace tallowby::cli
