// The batch tool's spell, overview and similar commands, run as a program.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "aids/word_list.h"
#include "cli/cli_run.h"

namespace tallowby {
namespace {

using test::CliRun;

struct CliAids : ::testing::Test {
    test::SetFixture set;
    CliRun run(const std::string& args) { return test::runCli(args, set.root); }
    // The program folder the build installs, left untouched.
    CliRun runInstalled(const std::string& args) { return test::runCli(args, TALLOWBY_APP_DIR, "", set.root); }
};

TEST_F(CliAids, SpellListsThePlantedMisspellingUntilTheWordListKnowsIt) {
    test::fillStandardSet(set);
    set.comment(2, 1, 4, 9, "X beleives in himself");
    set.write();
    const CliRun found = run("spell");
    EXPECT_EQ(found.status, 1) << found.err;
    EXPECT_EQ(found.out, "subject 3\tsection 2\tcolumn 5\talternative 10\tbeleives\n");

    test::SetFixture::writeFile(wordListPath(set.root), "beleives\r\n");
    const CliRun known = run("spell");
    EXPECT_EQ(known.status, 0) << known.err;
    EXPECT_EQ(known.out, "");
}

TEST_F(CliAids, SpellWithASetChecksTheNotesToo) {
    test::fillStandardSet(set);
    set.records[1].setNotes(4, "Tom's reading has improoved");
    set.writeSet(set.root + "/extra/SENDATA");
    EXPECT_EQ(run("spell").status, 0);  // the bank alone
    const CliRun notes = run("--set '" + set.root + "/extra/SENDATA' spell");
    EXPECT_EQ(notes.status, 1) << notes.err;
    EXPECT_EQ(notes.out, "pupil 1\treport 5\timprooved\n");
    EXPECT_EQ(run("spell --notes").status, 0);  // the main set's notes hold no such word
}

TEST_F(CliAids, FindListsThePlantedSentenceByTwoOfItsWordsInAnyOrder) {
    test::fillStandardSet(set);
    set.comment(3, 2, 11, 6, "X enjoys reading picture books with an adult");
    set.write();
    const CliRun found = run("find BOOKS enjoy");
    EXPECT_EQ(found.status, 0) << found.err;
    EXPECT_EQ(found.out, "subject 4\tsection 3\tcolumn 12\talternative 7\tX enjoys reading picture books with an adult\n");
    const CliRun none = run("find books dragons");
    EXPECT_EQ(none.status, 0);
    EXPECT_EQ(none.out, "");
    EXPECT_NE(none.err.find("No sentence"), std::string::npos);
    EXPECT_EQ(run("find").status, 2);
}

TEST_F(CliAids, TheInstalledBankPassesSpell) {
    const CliRun installed = runInstalled("spell");
    EXPECT_EQ(installed.status, 0) << installed.err;
    EXPECT_EQ(installed.out, "");
}

TEST_F(CliAids, OverviewOfTheDemonstrationClass) {
    const CliRun r = runInstalled("--set '" TALLOWBY_APP_DIR "/examples/SENDATA' overview --class 1 --report 1");
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::vector<std::string>> rows;
    std::size_t at = 0;
    for (std::size_t end; (end = r.out.find('\n', at)) != std::string::npos; at = end + 1) {
        std::vector<std::string> cells;
        const std::string line = r.out.substr(at, end - at);
        for (std::size_t from = 0, tab;; from = tab + 1) {
            tab = line.find('\t', from);
            cells.push_back(line.substr(from, tab - from));
            if (tab == std::string::npos) break;
        }
        rows.push_back(cells);
    }
    ASSERT_EQ(rows.size(), 7u);  // the titles and the six pupils of Oak Class
    for (const auto& row : rows) ASSERT_EQ(row.size(), 22u);
    EXPECT_EQ(rows[0][18], "No comments in");
    // Tom's first report has comments in Reading, Phonics and Spelling only.
    EXPECT_EQ((std::vector<std::string>(rows[1].begin(), rows[1].begin() + 3)),
              (std::vector<std::string>{"0", "Tom Atkins", "14/10/24"}));
    EXPECT_EQ(rows[1][18], "3 5 6 7 8 9 10 11 12 13 14 15");
    // Amara has no first report yet: every subject is without comments.
    EXPECT_EQ(rows[5][1], "Amara Okafor");
    EXPECT_EQ(rows[5][18], "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15");
}

TEST_F(CliAids, SimilarPrintsMostAlikeFirst) {
    test::fillStandardSet(set);  // Tom (slot 1) and Jane (slot 3) hold the same comments in report 2
    const CliRun alike = run("similar --class 1 --report 2");
    EXPECT_EQ(alike.status, 0) << alike.err;
    EXPECT_EQ(alike.out, "1\t3\t100\n");
    EXPECT_EQ(run("similar --class 1 --report 1 --min 0").out, "");
    EXPECT_EQ(run("similar --class 1 --report 2 --min 101").status, 2);
    EXPECT_EQ(run("similar --report 2").status, 2);
}

// The largest memory a run of the batch tool took, in KB; -1 when it failed.
long peakMemoryOfRun(const std::vector<std::string>& args) {
    const pid_t child = fork();
    if (child == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        std::vector<char*> argv;
        const std::string cli = test::cliPath();
        argv.push_back(const_cast<char*>(cli.c_str()));
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(cli.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    struct rusage usage {};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return usage.ru_maxrss;
}

// 600 pupils whose reports each print 300 comments of 2,000 characters: some
// 360 MB of text if every report's sentences were held at once. Only the
// distinct comments (900 of them) need be.
TEST_F(CliAids, SimilarOverALargeClassHoldsEachDistinctSentenceOnce) {
#ifdef TALLOWBY_SANITIZED
    GTEST_SKIP() << "the sanitizers' own memory would be measured";
#endif
    set.records.resize(600);
    for (int slot = 0; slot < 600; ++slot) {
        set.addPupil(slot, "Pupil" + std::to_string(slot), "Long", slot % 2 ? "B" : "G", 0);
        for (int cell = 0; cell < 300; ++cell) set.choose(slot, 0, cell % kSubjects, 0, cell / kSubjects, slot % 3);
    }
    for (int cell = 0; cell < 300; ++cell)
        for (int alternative = 0; alternative < 3; ++alternative)
            set.comment(cell % kSubjects, 0, cell / kSubjects, alternative,
                        "X " + std::to_string(cell) + "/" + std::to_string(alternative) + std::string(1990, 'w'));
    set.write();
    const long peak = peakMemoryOfRun({"--program-dir", set.root, "similar", "--class", "1", "--report", "1"});
    ASSERT_GT(peak, 0);
    EXPECT_LT(peak, 150 * 1024) << "KB";
    const CliRun alike = run("similar --class 1 --report 1 --min 100");
    EXPECT_EQ(alike.status, 0) << alike.err;
    EXPECT_TRUE(alike.out.starts_with("0\t3\t100\n")) << alike.out.substr(0, 40);  // pupils 0, 3, 6 ... alike
}

}  // namespace
}  // namespace tallowby
