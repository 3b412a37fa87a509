// The batch tool's part of the safety net and the faults found by trying it
// with bad input: backups and restore, one writer per set, output that would
// replace the program's own files, and odd files where data files belong.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <tuple>

#include "cli/cli_run.h"
#include "store/own_files.h"
#include "store/safety/set_backups.h"
#include "store/safety/set_lock.h"

namespace tallowby {
namespace {

namespace fs = std::filesystem;
using test::CliRun;

struct CliSafety : ::testing::Test {
    test::SetFixture set;
    void SetUp() override { test::fillStandardSet(set); }
    CliRun run(const std::string& args, const std::string& before = "") { return test::runCli(args, set.root, before); }

    std::string data(const std::string& name = "") const {
        return set.root + "/SENDATA" + (name.empty() ? "" : "/" + name);
    }
    std::string setFiles() const {
        std::string bytes;
        for (const char* name : {"senchild", "senpname", "sentname"}) bytes += test::SetFixture::readFile(data(name));
        return bytes;
    }
    // Every file the program reads, by path below the program folder.
    std::map<std::string, std::string> programFiles() const {
        std::map<std::string, std::string> files;
        for (const char* folder : {"/SENDATA", "/SENTEXT", "/MailMerge", "/examples"}) {
            if (!fs::exists(set.root + folder)) continue;
            for (const auto& entry : fs::recursive_directory_iterator(set.root + folder))
                if (entry.is_regular_file()) files[entry.path().string()] = test::SetFixture::readFile(entry.path());
        }
        return files;
    }
};

TEST_F(CliSafety, BackupsAndRestoreGiveBackEveryByteAfterASetup) {
    const std::string filled = setFiles();
    const CliRun made = run("backup");
    ASSERT_EQ(made.status, 0) << made.err;
    const std::string name = made.out.substr(0, made.out.size() - 1);
    EXPECT_EQ(run("backups").out.substr(0, name.size() + 1), name + "\t");
    EXPECT_NE(run("backups").out.find("\t3\n"), std::string::npos);  // three pupils in use

    ASSERT_EQ(run("setup --classes 10 --pupils 40 --yes").status, 0);
    EXPECT_EQ(run("pupils").out, "");
    const std::string newest = run("backups").out.substr(0, name.size());
    EXPECT_EQ(newest, name);  // unchanged since the backup, so setup needed no second one

    const CliRun unasked = run("restore " + newest);
    EXPECT_EQ(unasked.status, 1);
    EXPECT_NE(unasked.err.find("give --yes"), std::string::npos) << unasked.err;
    EXPECT_EQ(run("pupils").out, "");
    EXPECT_EQ(run("restore 2001-01-01_00-00-00 --yes").status, 1);

    const CliRun restored = run("restore " + newest + " --yes");
    ASSERT_EQ(restored.status, 0) << restored.err;
    EXPECT_TRUE(restored.out.starts_with("The pupil files have been restored from the backup of ")) << restored.out;
    EXPECT_TRUE(setFiles() == filled);
    const std::string list = run("backups").out;
    EXPECT_EQ(std::count(list.begin(), list.end(), '\n'), 2);  // the set up one as well
}

// Restoring the oldest of twenty backups: it is read before anything is let
// go, and the backup of the set as it is now lets go of none.
TEST_F(CliSafety, RestoringTheOldestOfTwentyBackupsKeepsIt) {
    const std::string filled = setFiles();
    for (int k = 0; k < 20; ++k) {
#ifdef TALLOWBY_SANITIZED
        // A run of the sanitized tool costs a tenth of a second: there the
        // first nineteen are made here as its backup command makes them.
        if (k < 19) {
            const SetFiles files{data(), data("senchild"), data("senpname"), data("sentname"), data("headname"),
                                 data("testname")};
            ASSERT_FALSE(makeBackup(files, std::time(nullptr), false).empty());
            continue;
        }
#endif
        ASSERT_EQ(run("backup").status, 0);
    }
    std::string list = run("backups").out;
    ASSERT_EQ(std::count(list.begin(), list.end(), '\n'), 20);
    const std::string last = list.substr(list.rfind('\n', list.size() - 2) + 1);
    const std::string oldest = last.substr(0, last.find('\t'));
    ASSERT_EQ(run("setup --classes 10 --pupils 40 --yes").status, 0);

    const CliRun restored = run("restore " + oldest + " --yes");
    ASSERT_EQ(restored.status, 0) << restored.err;
    EXPECT_TRUE(setFiles() == filled);
    list = run("backups").out;
    EXPECT_NE(list.find(oldest + "\t"), std::string::npos) << list;
    EXPECT_EQ(std::count(list.begin(), list.end(), '\n'), 21);  // and the set up one
}

// The moment a backup is needed most: a set too damaged to open is restored
// by the batch tool all the same.
TEST_F(CliSafety, ASetWithADamagedPupilEntryIsRestored) {
    const CliRun made = run("backup");
    ASSERT_EQ(made.status, 0) << made.err;
    const std::string name = made.out.substr(0, made.out.size() - 1);
    const std::string filled = setFiles();
    set.pupils[3].classIndex = 200;
    set.write();
    const CliRun pupils = run("pupils");
    ASSERT_EQ(pupils.status, 1);
    EXPECT_NE(pupils.err.find("Damaged record: pupil slot 3 names class 201"), std::string::npos) << pupils.err;

    const CliRun restored = run("restore " + name + " --yes");
    ASSERT_EQ(restored.status, 0) << restored.err;
    EXPECT_TRUE(setFiles() == filled);
    EXPECT_EQ(run("check").status, 0);
}

// A backup that holds a report record the check rejects is refused whole.
TEST_F(CliSafety, ABackupTheCheckWouldRejectIsNotRestored) {
    for (const auto& [what, offset, value] : std::vector<std::tuple<const char*, int, int>>{
             {"claims 5000 chosen comments", 0, 5000}, {"names a range that does not exist", 8000 + 240, 77}}) {
        SCOPED_TRACE(what);
        test::SetFixture damaged;
        test::fillStandardSet(damaged);
        const std::string store = damaged.root + "/SENDATA/senchild";
        const std::string before = test::SetFixture::readFile(store);
        damaged.records[3].bytes[offset] = static_cast<uint8_t>(value & 0xff);
        if (value > 255) damaged.records[3].bytes[offset + 1] = static_cast<uint8_t>(value >> 8);
        damaged.write();
        EXPECT_EQ(test::runCli("check", damaged.root).status, 1);
        const CliRun made = test::runCli("backup", damaged.root);
        ASSERT_EQ(made.status, 0) << made.err;
        test::SetFixture::writeFile(store, before);  // sound again
        const CliRun restored = test::runCli("restore " + made.out.substr(0, made.out.size() - 1) + " --yes", damaged.root);
        EXPECT_EQ(restored.status, 1);
        EXPECT_NE(restored.err.find(what), std::string::npos) << restored.err;
        EXPECT_EQ(test::SetFixture::readFile(damaged.root + "/SENDATA/senchild"), before);
    }
}

// A backup of 2 GB, whether its head claims the sizes of a set or far more,
// is refused by a restore whose memory never reaches 64 MB; the set stays.
TEST_F(CliSafety, ATwoGigabyteBackupIsRefusedWithinSixtyFourMegabytes) {
    const CliRun made = run("backup");
    ASSERT_EQ(made.status, 0) << made.err;
    const std::string name = made.out.substr(0, made.out.size() - 1);
    const std::string path = data("backups/" + name + ".tar.zst");
    const std::string genuine = test::SetFixture::readFile(path);
    const std::string before = setFiles();
    for (const std::string& start :
         {genuine, std::string("Tallowby backup 1\nfile=senchild 2000000000 0\nfile=senpname 119 0\n\n")}) {
        test::SetFixture::writeFile(path, start);
        ASSERT_EQ(::truncate(path.c_str(), 2ll << 30), 0);  // sparse: no disc taken by the rest
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::freopen("/dev/null", "w", stdout);
            ::freopen("/dev/null", "w", stderr);
            ::execl(test::cliPath().c_str(), "tallowby-cli", "--program-dir", set.root.c_str(), "restore", name.c_str(),
                    "--yes", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        int status = 0;
        rusage usage{};
        ASSERT_EQ(::wait4(child, &status, 0, &usage), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
#ifndef TALLOWBY_SANITIZED  // the sanitizers' own bookkeeping takes more than that
        EXPECT_LT(usage.ru_maxrss, 64 * 1024) << "kilobytes at the most";
#endif
        EXPECT_TRUE(setFiles() == before);
    }
}

TEST_F(CliSafety, WritingCommandsRefuseASetAnotherProgramHolds) {
    const LockOwner me = thisProcess(std::time(nullptr));
    auto held = SetLock::take(data(), me);  // as a window on this computer holds it
    ASSERT_TRUE(held.lock);
    test::SetFixture::writeFile(set.root + "/new.csv", "\"Amy\",\"Lee\"\r\n");
    const std::string before = setFiles();
    for (const char* command : {"import --class 1 new.csv", "setup --classes 10 --pupils 20 --yes", "backup",
                                "restore 2001-01-01_00-00-00 --yes"}) {
        const CliRun refused = run(std::string(command));
        EXPECT_EQ(refused.status, 1) << command;
        EXPECT_NE(refused.err.find("are open in Tallowby on the computer " + me.computer + " by the user " + me.user),
                  std::string::npos)
            << command << ": " << refused.err;
        EXPECT_NE(refused.err.find("Nothing has been changed."), std::string::npos) << refused.err;
    }
    EXPECT_EQ(setFiles(), before);
    EXPECT_FALSE(fs::exists(data("backups")));
    EXPECT_EQ(run("pupils").status, 0);  // reading goes on

    held.lock.reset();
    const CliRun imported = run("import --class 1 '" + set.root + "/new.csv'");
    EXPECT_EQ(imported.status, 0) << imported.err;
    EXPECT_NE(run("pupils").out.find("Amy\tLee"), std::string::npos);
    EXPECT_FALSE(readLock(data()));  // let go at the end of the run
}

// A program in another PID namespace cannot see the holder's process; the
// holder's advisory lock on the lock file still tells it the set is taken.
TEST_F(CliSafety, AProgramInAnotherPidNamespaceIsRefusedWhileTheHolderRuns) {
    const std::string unshare = "unshare --pid --fork --mount-proc";
    if (geteuid() != 0 || std::system((unshare + " true >/dev/null 2>&1").c_str()) != 0)
        GTEST_SKIP() << "no new PID namespace may be made here";
    const LockOwner me = thisProcess(std::time(nullptr));
    auto held = SetLock::take(data(), me);  // as a window holds it
    ASSERT_TRUE(held.lock);
    test::SetFixture::writeFile(set.root + "/new.csv", "\"Amy\",\"Lee\"\r\n");
    const std::string before = setFiles();
    const CliRun refused = run("import --class 1 '" + set.root + "/new.csv'", unshare);
    EXPECT_EQ(refused.status, 1) << refused.err;
    EXPECT_NE(refused.err.find("are open in Tallowby on the computer " + me.computer), std::string::npos)
        << refused.err;
    EXPECT_EQ(setFiles(), before);
    ASSERT_TRUE(readLock(data()));
    EXPECT_EQ(readLock(data())->token, me.token);

    held.lock.reset();
    const CliRun imported = run("import --class 1 '" + set.root + "/new.csv'", unshare);
    EXPECT_EQ(imported.status, 0) << imported.err;
    EXPECT_NE(run("pupils").out.find("Amy\tLee"), std::string::npos);
}

// Records a teacher keeps private stay private through an import, a backup
// and a restore; a link planted in the set's folder or at an output is not
// followed, and the command says why it failed.
TEST_F(CliSafety, PrivateRecordsStayPrivateAndPlantedLinksAreRefused) {
    const auto modeOf = [](const std::string& path) {
        struct stat st;
        return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & 0777 : 01000u;
    };
    for (const char* name : {"senchild", "senpname", "sentname"}) ::chmod(data(name).c_str(), 0600);
    test::SetFixture::writeFile(set.root + "/new.csv", "\"Amy\",\"Lee\"\r\n");
    const std::string umask = "umask 077;";
    ASSERT_EQ(run("import --class 1 '" + set.root + "/new.csv'", umask).status, 0);
    const std::string backup = run("backups").out.substr(0, 19);
    const CliRun restored = run("restore " + backup + " --yes", umask);
    ASSERT_EQ(restored.status, 0) << restored.err;
    EXPECT_EQ(run("pupils").out.find("Amy"), std::string::npos);  // the set as before the import
    for (const char* name : {"senchild", "senpname", "sentname"}) EXPECT_EQ(modeOf(data(name)), 0600u) << name;
    for (const auto& entry : fs::directory_iterator(data("backups")))
        EXPECT_EQ(modeOf(entry.path().string()), 0600u) << entry.path();

    const std::string victim = set.root + "/private.txt";
    test::SetFixture::writeFile(victim, "private");
    fs::create_symlink(victim, set.root + "/out.txt");
    fs::remove_all(data("backups"));
    fs::create_directories(set.root + "/elsewhere");
    fs::create_symlink(set.root + "/elsewhere", data("backups"));
    struct Case {
        std::string command, words;
    };
    for (const Case& c : std::vector<Case>{
             {"report --pupil 3 --report 2 --to text --out '" + set.root + "/out.txt'", "is a symbolic link"},
             {"export --pupil 3 --report 2 --out '" + set.root + "/out.txt'", "is a symbolic link"},
             {"backup", "The folder " + data("backups") + " is a symbolic link, which Tallowby does not follow"},
         }) {
        const CliRun refused = run(c.command);
        EXPECT_EQ(refused.status, 1) << c.command;
        EXPECT_NE(refused.err.find(c.words), std::string::npos) << c.command << ": " << refused.err;
    }
    EXPECT_EQ(test::SetFixture::readFile(victim), "private");
    EXPECT_TRUE(fs::is_empty(set.root + "/elsewhere"));
}

TEST_F(CliSafety, TwoImportsAtOnceNeverOverwriteEachOther) {
    std::string first, second;
    for (int k = 1; k <= 5; ++k) {
        first += "\"First" + std::to_string(k) + "\",\"One\"\r\n";
        second += "\"Second" + std::to_string(k) + "\",\"Two\"\r\n";
    }
    test::SetFixture::writeFile(set.root + "/first.csv", first);
    test::SetFixture::writeFile(set.root + "/second.csv", second);
    for (int trial = 0; trial < 5; ++trial) {
        set.write();
        const std::string cli = "'" + test::cliPath() + "' --program-dir '" + set.root + "' import --class 1 '";
        const auto oneImport = [&](const std::string& which, const std::string& file) {
            const std::string at = set.root + "/";
            return "(" + cli + at + file + "' >'" + at + "o" + which + "' 2>'" + at + "e" + which +
                   "'; echo $? >'" + at + "s" + which + "')";
        };
        const std::string script = oneImport("1", "first.csv") + " & " + oneImport("2", "second.csv") + " & wait";
        ASSERT_EQ(std::system(script.c_str()), 0);
        const std::string pupils = run("pupils").out;
        int stored = 0;
        for (const char* which : {"1", "2"}) {
            const std::string status = test::SetFixture::readFile(set.root + "/s" + which);
            const std::string name = which[0] == '1' ? "First" : "Second";
            if (status == "0\n") {
                ++stored;
                for (int k = 1; k <= 5; ++k)
                    EXPECT_NE(pupils.find(name + std::to_string(k) + "\t"), std::string::npos) << pupils;
            } else {
                EXPECT_EQ(status, "1\n");
                const std::string err = test::SetFixture::readFile(set.root + "/e" + which);
                EXPECT_NE(err.find("are open in Tallowby"), std::string::npos) << err;
                EXPECT_EQ(pupils.find(name), std::string::npos);
            }
        }
        EXPECT_GE(stored, 1);
        EXPECT_EQ(std::count(pupils.begin(), pupils.end(), '\n'), 3 + 5 * stored) << pupils;
    }
}

TEST_F(CliSafety, OutputNamingAnyOfTheProgramsOwnFilesIsRefusedAndChangesNoByte) {
    fs::create_directories(set.root + "/MailMerge");
    fs::create_symlink(data("senpname"), set.root + "/MailMerge/link.txt");
    fs::create_hard_link(data("sentname"), set.root + "/MailMerge/second-name.txt");
    fs::create_directories(data("backups"));
    fs::create_directories(set.root + "/examples/SENDATA/backups");
    test::SetFixture::writeFile(set.root + "/examples/SENDATA/senpname", "demo pupils");
    test::SetFixture::writeFile(set.root + "/wordlist.txt", "Makaton\r\n");
    const std::string cli = test::cliPath();
    const std::string cliBytes = test::SetFixture::readFile(cli);
    const auto before = programFiles();
    const std::vector<std::string> destinations = {
        data("senchild"),        data("senpname"),         data("sentname"),
        data("headname"),        data("testname"),         data("temchild"),  // the clipboard, not made yet
        data("TEMPNAME"),        data(kLockFileName),      set.root + "/SENTEXT/Sub1/S1C1.txt",
        set.root + "/SENTEXT/Sub3/S3C30.txt",  // a comment file not written yet
        set.root + "/MailMerge/../SENDATA/senchild",
        set.root + "/MailMerge/link.txt",     set.root + "/MailMerge/second-name.txt", cli,
        data("tempcount"),  // the clipboard's count, not made yet
        data("tallowby.lock.break"),
        data("backups/2024-10-16_09-30-12.tbk"),  // a new name among the backups
        data("backups/notes.txt"),
        set.root + "/tallowby-cli-pdf",  // beside the program, whether there or not
        fs::path(cli).parent_path().string() + "/tallowby-cli-pdf",
        set.root + "/wordlist.txt",
        set.root + "/window.ini",
        set.root + "/examples/SENDATA/senpname",  // the demonstration set
        set.root + "/examples/SENDATA/senchild",
        set.root + "/examples/SENDATA/backups/any.txt",
    };
    const std::string commands[] = {"report --pupil 3 --report 2 --to text --out '", "export --pupil 3 --report 2 --out '"};
    // Every name is put to the tool's own test (refuseProgramFile) here in
    // this process, and to both commands of the tool. Under the sanitizers,
    // where each run of the tool costs a tenth of a second, the tool runs for
    // one name of each way of being refused, each command twice: a data file
    // by its name, a link to one, the tool's own executable, and a new name
    // among the backups of a set under examples/.
#ifdef TALLOWBY_SANITIZED
    const std::set<std::size_t> throughTheTool = {0, 11, 13, 24};
#endif
    const std::string toolFolder = fs::canonical(cli).parent_path().string();
    for (std::size_t k = 0; k < destinations.size(); ++k) {
        const std::string& out = destinations[k];
        EXPECT_TRUE(isProgramFile(set.root, data(), out) || isProgramExecutable(toolFolder, out)) << out;
        for (std::size_t c = 0; c < 2; ++c) {
#ifdef TALLOWBY_SANITIZED
            if (!throughTheTool.contains(k) || c != k % 2) continue;
#endif
            const std::string& command = commands[c];
            const CliRun refused = run(command + out + "'");
            EXPECT_EQ(refused.status, 1) << command << out;
            EXPECT_NE(refused.err.find("is one of Tallowby's own files"), std::string::npos)
                << out << ": " << refused.err;
        }
    }
    EXPECT_TRUE(programFiles() == before);
    EXPECT_TRUE(test::SetFixture::readFile(cli) == cliBytes);
    EXPECT_EQ(test::SetFixture::readFile(set.root + "/wordlist.txt"), "Makaton\r\n");
    EXPECT_FALSE(fs::exists(set.root + "/window.ini"));
    EXPECT_FALSE(fs::exists(set.root + "/tallowby-cli-pdf"));
    EXPECT_EQ(run("check").status, 0);
    // Beside them, output is written as ever.
    EXPECT_EQ(run("report --pupil 3 --report 2 --to text --out '" + set.root + "/MailMerge/report.txt'").status, 0);
}

TEST_F(CliSafety, ASetNamedByAFileCalledSendataIsRefused) {
    fs::create_directories(set.root + "/extra");
    test::SetFixture::writeFile(set.root + "/extra/SENDATA", "not a folder");
    for (const char* command : {"setup --classes 10 --pupils 20 --yes", "pupils", "backup"}) {
        const CliRun refused = run("--set '" + set.root + "/extra/SENDATA' " + command);
        EXPECT_EQ(refused.status, 1) << command;
        EXPECT_NE(refused.err.find("Sorry this does not appear to be an Tallowby data folder."), std::string::npos)
            << command << ": " << refused.err;
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(set.root + "/extra"), fs::directory_iterator()), 1);
}

// Without SENTEXT every comment would print as "."; each command that uses
// the texts says what is missing instead, as check does.
TEST_F(CliSafety, CommandsThatUseTheCommentsNoticeAMissingCommentFolder) {
    fs::remove_all(set.root + "/SENTEXT");
    for (const char* command : {"check", "report --pupil 3 --report 2 --to text", "overview --class 1 --report 2",
                                "spell"}) {
        const CliRun refused = run(command);
        EXPECT_EQ(refused.status, 1) << command;
        EXPECT_NE(refused.err.find("The comment bank folder " + set.root + "/SENTEXT is missing"), std::string::npos)
            << command << ": " << refused.err;
        EXPECT_EQ(refused.out.find(" ."), std::string::npos) << command << ": " << refused.out;
    }
}

// A backups folder that cannot be listed is an error, never "no backups".
TEST_F(CliSafety, ABackupsFolderThatCannotBeListedIsAnError) {
    struct Case {
        const char* what;
        std::function<void()> plant;
        std::string words;
    };
    const std::vector<Case> cases = {
        {"a file named backups", [&] { test::SetFixture::writeFile(data("backups"), "not a folder"); },
         "Not a directory"},
        {"a link to another folder",
         [&] {
             fs::create_directories(set.root + "/elsewhere");
             fs::create_symlink(set.root + "/elsewhere", data("backups"));
         },
         "is a symbolic link"},
    };
    for (const Case& c : cases) {
        fs::remove_all(data("backups"));
        c.plant();
        const CliRun listed = run("backups");
        EXPECT_EQ(listed.status, 1) << c.what;
        EXPECT_NE(listed.err.find("the backups in " + data("backups") + " cannot be listed"), std::string::npos)
            << c.what << ": " << listed.err;
        EXPECT_NE(listed.err.find(c.words), std::string::npos) << c.what << ": " << listed.err;
    }
}

TEST_F(CliSafety, ATabInAnImportedNameStaysInsideItsField) {
    test::SetFixture::writeFile(set.root + "/tab.csv", "\"Ann\tMarie\",\"Lee\tSmith\"\r\n");
    ASSERT_EQ(run("import --class 2 '" + set.root + "/tab.csv'").status, 0);
    const std::string pupils = run("pupils --class 2").out;
    std::size_t lines = 0, start = 0;
    for (std::size_t end; (end = pupils.find('\n', start)) != std::string::npos; start = end + 1, ++lines) {
        const std::string line = pupils.substr(start, end - start);
        EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 6) << line;
    }
    EXPECT_EQ(lines, 2u);
    EXPECT_NE(pupils.find("\tAnn Marie\tLee Smith\t"), std::string::npos) << pupils;
    // The overview keeps every line to its columns too.
    const std::string overview = run("overview --class 2 --report 1").out;
    const auto titleTabs = std::count(overview.begin(), overview.begin() + overview.find('\n'), '\t');
    start = 0;
    lines = 0;
    for (std::size_t end; (end = overview.find('\n', start)) != std::string::npos; start = end + 1, ++lines)
        EXPECT_EQ(std::count(overview.begin() + start, overview.begin() + end, '\t'), titleTabs) << overview;
    EXPECT_EQ(lines, 3u);
    EXPECT_NE(overview.find("Ann Marie Lee Smith"), std::string::npos) << overview;
}

TEST_F(CliSafety, APipeWhereACommentFileBelongsIsAnErrorNotAWait) {
    fs::create_directories(set.root + "/SENTEXT/Sub4");
    const std::string pipe = set.root + "/SENTEXT/Sub4/S4C2.txt";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    // check reads every comment file; pupils reads none and is not held up.
    const CliRun checked = run("check", "timeout 30");
    EXPECT_EQ(checked.status, 1) << "124: it waited on the pipe";
    EXPECT_NE(checked.err.find(pipe), std::string::npos) << checked.err;
    EXPECT_EQ(run("pupils", "timeout 30").status, 0);
}

}  // namespace
}  // namespace tallowby
