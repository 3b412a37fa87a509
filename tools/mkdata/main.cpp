// mkdata: turns the readable sources in data/ and examples/ into the files
// installed with the program.
//   mkdata settings <headings.txt> <testnames.txt> <SENDATA folder>
//   mkdata bank <comments folder> <SENTEXT folder>
//   mkdata demo <demo-set.txt> <comments folder> <demo SENDATA folder>
// A malformed source stops it with "file:line: problem" and exit status 1.
#include <iostream>
#include <string>
#include <vector>

#include "bank_source.h"
#include "demo_source.h"
#include "output_files.h"
#include "settings_source.h"
#include "source_text.h"
#include "store/records_codec.h"

namespace {

using namespace mkdata;

void makeSettings(const std::string& headingsPath, const std::string& testNamesPath, const std::string& folder) {
    const auto headings = tallowby::encodeHeadings(readHeadings(headingsPath));
    std::vector<uint8_t> testNames;
    for (const auto& subject : readTestNames(testNamesPath)) {
        const auto bytes = tallowby::encodeTestNames(subject);
        testNames.insert(testNames.end(), bytes.begin(), bytes.end());
    }
    makeFolder(folder);
    writeFile(folder + "/headname", headings);
    writeFile(folder + "/testname", testNames);
}

int usage() {
    std::cerr << "usage: mkdata settings <headings.txt> <testnames.txt> <SENDATA folder>\n"
                 "       mkdata bank <comments folder> <SENTEXT folder>\n"
                 "       mkdata demo <demo-set.txt> <comments folder> <demo SENDATA folder>\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.size() == 4 && args[0] == "settings") makeSettings(args[1], args[2], args[3]);
        else if (args.size() == 3 && args[0] == "bank") writeCommentFiles(readCommentSources(args[1]), args[2]);
        else if (args.size() == 4 && args[0] == "demo") writeDemoSet(readDemoSet(args[1], readCommentSources(args[2])), args[3]);
        else return usage();
    } catch (const std::exception& e) {
        std::cerr << "mkdata: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
