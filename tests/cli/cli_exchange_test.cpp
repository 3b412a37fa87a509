// The batch tool's export and import commands, run as a separate process on a
// fixture program folder.
#include <cstdlib>

#include "app/exchange/exchange_fixture.h"

namespace tallowby {
namespace {

// The fixture opens the set and turns on every export field, one test, three score kinds and the
// header row. It writes those headings to the folder so the separate CLI process reads them.
struct CliExchange : test::ExchangeProgram {
    CliExchange() {
        openSet();
        s.settings.headings.exportFields = {1, 1, 1, 1};
        s.settings.headings.exportTests[5] = 1;
        s.settings.headings.exportScoreKinds = {1, 0, 0, 0, 1, 1};
        s.settings.headings.exportHeader = 1;
        folder.writeHeadings(s.settings.headings);
    }
    // Runs the installed tool on this folder, with standard output and standard error sent to
    // files in the folder root. It returns the exit status, or -1 when the process did not exit
    // normally.
    int run(const std::string& args) {
        const std::string command = std::string("'") + TALLOWBY_APP_DIR + "/tallowby-cli' --program-dir '" +
                                    folder.root + "' " + args + " >'" + folder.root + "/stdout' 2>'" + folder.root +
                                    "/stderr'";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string out() { return fileText(folder.root + "/stdout"); }
    std::string err() { return fileText(folder.root + "/stderr"); }
};

TEST_F(CliExchange, ExportsAClassInListOrderAndImportsItIntoAnother) {
    const std::string file = folder.root + "/class1.csv";
    // In the bytes older copies wrote (UTF-8, the default, in cli_encoding_test.cpp).
    ASSERT_EQ(run("export --class 1 --report 2 --encoding windows-1252 --out '" + file + "'"), 0) << err();
    // The second row is in slot 0, as ExitCodes shows, yet it comes last, so rows follow the class
    // list and not slot order. An empty field is written as "".
    EXPECT_EQ(fileText(file),
              "\"cname\",\"sname\",\"sex\",\"dob\",\"stage\",\"Sub2T1S1\",\"Sub2T1S5\",\"Sub2T1S6\",\"Sub2T1S7\"\r\n"
              "\"Zo\xEB\",\"Brown\",\"\",\"\",\"0\",\"\",\"\",\"\",\"\"\r\n"
              "\"Ann\",\"Smith\",\"G\",\"5/3/92\",\"2\",\"10\",\"7\",\"3\",\"Average\"\r\n");

    // Class 6 on the command line is class index 5 in the table, as checked below. The import
    // prints one summary line per pupil, with "!" for each empty value.
    ASSERT_EQ(run("import --class 6 '" + file + "'"), 0) << err();
    EXPECT_EQ(out(),
              "Zoë Brown  dob: Stage:0 Scores: ! ! ! !\n"
              "Ann Smith G dob:5/3/92 Stage:2 Scores: 10 7 3 Average\n"
              "Pupils stored: 2.\n");
    // The import ran in another process, so the table is read again from disc before it is
    // checked.
    loadPupilTable(s);
    EXPECT_EQ(s.set.pupilTable[1].surname.trimmed(), "Brown");
    EXPECT_EQ(s.set.pupilTable[4].surname.trimmed(), "Smith");
    EXPECT_EQ(s.set.pupilTable[4].classIndex, 5);
    EXPECT_EQ(readRecord(s.set.reportStorePath, 4).testScore(0, 1, 0, 6), 2);
}

// Status 0 means success and 1 a failure about the data or a file. Status 2 is a usage error:
// giving both --class and --pupil, a report number out of range, or no file to import.
TEST_F(CliExchange, ExitCodes) {
    const std::string file = folder.root + "/one.csv";
    EXPECT_EQ(run("export --pupil 0 --report 2 --out '" + file + "'"), 0) << err();
    // Skipping past the first CRLF drops the header row, leaving only the pupil's row.
    EXPECT_EQ(fileText(file).substr(fileText(file).find("\r\n") + 2),
              "\"Ann\",\"Smith\",\"G\",\"5/3/92\",\"2\",\"10\",\"7\",\"3\",\"Average\"");
    EXPECT_EQ(run("export --pupil 1 --report 1 --out '" + file + "'"), 1);  // a free slot
    EXPECT_EQ(run("export --class 11 --report 1 --out '" + file + "'"), 1);
    EXPECT_EQ(run("export --class 1 --pupil 0 --report 1 --out x"), 2);
    EXPECT_EQ(run("export --class 1 --report 9 --out x"), 2);
    EXPECT_EQ(run("import --class 1"), 2);
    EXPECT_EQ(run("import --class 1 '" + folder.root + "/missing.csv'"), 1);
    EXPECT_NE(err().find("while reading file:"), std::string::npos);
}

TEST_F(CliExchange, EachProblemGoesToStandardErrorByFileLineAndColumn) {
    const std::string file = folder.root + "/from a spreadsheet.csv";
    const std::string text = "\xEF\xBB\xBF" "cname,sname,sex,dob,stage,Sub2T1S1,Sub2T1S5,Sub2T1S6,Sub2T1S7\r\n"
                                     "\"Łucja\",\"Wiśniewska\",G,2016-07-02,2,10,7,3,Average\r\n"
                                     "\"Ann\nMarie\",Smith,G,01/23/16,2,,,,\r\n"
                                     "Bo,Li,B,5/3/92,2,,,,\r\n";
    test::ProgramFolder::write(file, std::vector<uint8_t>(text.begin(), text.end()));
    EXPECT_EQ(run("import --class 6 '" + file + "'"), 1);
    const std::string prefix = "tallowby-cli: " + file + ":";
    // Everything before the summary line must be exactly these three messages, in file order.
    EXPECT_EQ(err().substr(0, err().find("tallowby-cli: Pupils stored")),
              prefix + "3: cname: \"Ann↵Marie\" holds a line break\n" +
              prefix + "3: dob: \"01/23/16\" is a date only month first; dates are read day/month/year\n" +
              prefix + "5: dob: could be day or month first, and this file has dates written month first\n");
    // Only the first pupil row is stored. The last row's date could be read either way, and
    // because the file already holds a month-first date it is refused rather than guessed.
    EXPECT_NE(err().find("Pupils stored: 1. Lines refused: 2,"), std::string::npos) << err();
    // One summary a line, the line break in a name shown, not written.
    EXPECT_EQ(out(), "Łucja Wiśniewska G dob:2/7/16 Stage:2 Scores: 10 7 3 Average\n"
                     "Ann↵Marie Smith G dob:! Stage:2 Scores: ! ! ! !\n"
                     "Bo Li B dob:5/3/92 Stage:2 Scores: ! ! ! !\n");
    loadPupilTable(s);
    EXPECT_EQ(s.set.pupilTable[1].christianName.trimmed() + " " + s.set.pupilTable[1].surname.trimmed(),
              "Łucja Wiśniewska");
    // The year-first date is read as 2 July 2016, the same day the summary shows as 2/7/16.
    EXPECT_EQ(s.set.pupilTable[1].dateOfBirth, dateValue(2016, 7, 2));
    // Slot 4 stays free, because no refused row is stored.
    EXPECT_EQ(s.set.pupilTable[4].inUse, 0);
}

}  // namespace
}  // namespace tallowby
