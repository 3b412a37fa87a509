// Where the program keeps its data: a portable program folder, the user's own
// folders when the program folder cannot be written to or the program is
// installed, and a data folder chosen for a shared drive.
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "app/startup/data_location.h"
#include "cli/cli_run.h"

namespace tallowby {
namespace {

namespace fs = std::filesystem;

using Environment = std::map<std::string, std::string>;

LocationRequest requestWith(const std::string& programFolder, const Environment& environment) {
    LocationRequest request;
    request.programFolder = programFolder;
    request.installedData = "/usr/share/tallowby";
    request.environment = [environment](const char* name) -> std::optional<std::string> {
        const auto found = environment.find(name);
        if (found == environment.end()) return std::nullopt;
        return found->second;
    };
    return request;
}

TEST(DataLocation, PortableOrInstalledOrChosen) {
    test::SetFixture program;  // a writable program folder
    const Environment home = {{"HOME", "/home/amy"}};

    const DataLocation portable = findDataLocation(requestWith(program.root, home));
    EXPECT_TRUE(portable.portable);
    EXPECT_EQ(portable.dataFolder, program.root);
    EXPECT_EQ(portable.settingsFolder, program.root);
    EXPECT_EQ(portable.outputFolder, program.root + "/MailMerge");
    EXPECT_EQ(portable.templateFolder, "");  // nothing to copy: it is its own data folder
    EXPECT_EQ(portable.notice, "");

    LocationRequest installed = requestWith(program.root, home);
    installed.builtForInstallation = true;
    DataLocation found = findDataLocation(installed);
    EXPECT_FALSE(found.portable);
    EXPECT_EQ(found.dataFolder, "/home/amy/.local/share/tallowby");
    EXPECT_EQ(found.settingsFolder, "/home/amy/.config/tallowby");
    EXPECT_EQ(found.outputFolder, "/home/amy");  // no Documents folder there
    EXPECT_EQ(found.templateFolder, "/usr/share/tallowby");
    EXPECT_EQ(found.notice, "");  // installed: nothing to explain

    installed = requestWith(program.root, {{"HOME", "/home/amy"}, {"XDG_DATA_HOME", "/data"},
                                           {"XDG_CONFIG_HOME", "relative/is/ignored"}, {"XDG_DOCUMENTS_DIR", program.root}});
    installed.builtForInstallation = true;
    found = findDataLocation(installed);
    EXPECT_EQ(found.dataFolder, "/data/tallowby");
    EXPECT_EQ(found.settingsFolder, "/home/amy/.config/tallowby");
    EXPECT_EQ(found.outputFolder, program.root);

    // A chosen folder: --data-dir before the environment before the window's remembered choice.
    rememberDataFolder(program.root, "/remembered");
    EXPECT_EQ(findDataLocation(requestWith(program.root, home)).dataFolder, "/remembered");
    EXPECT_EQ(findDataLocation(requestWith(program.root, {{"TALLOWBY_DATA_DIR", "/shared/"}})).dataFolder, "/shared");
    LocationRequest chosen = requestWith(program.root, {{"TALLOWBY_DATA_DIR", "/shared"}});
    chosen.chosenDataFolder = "/given";
    found = findDataLocation(chosen);
    EXPECT_EQ(found.dataFolder, "/given");
    EXPECT_EQ(found.outputFolder, "/given/MailMerge");
    EXPECT_EQ(found.templateFolder, program.root);  // a new one is made from the program's own files
    rememberDataFolder(program.root, "");
    EXPECT_EQ(findDataLocation(requestWith(program.root, home)).dataFolder, program.root);
}

// Installed under a prefix: the program in <prefix>/bin finds its data in
// <prefix>/share/tallowby and its helpers in <prefix>/libexec/tallowby, and
// keeps the user's data in the user's folders without a word.
TEST(DataLocation, AProgramInstalledUnderAPrefixIsFoundSo) {
    test::SetFixture prefix;
    fs::create_directories(prefix.root + "/bin");
    const std::string bin = prefix.root + "/bin";
    EXPECT_EQ(installedDataBeside(bin), "");
    EXPECT_EQ(helperFolder(bin), bin);
    EXPECT_TRUE(findDataLocation(requestWith(bin, {{"HOME", "/home/amy"}})).portable);  // a bin folder of its own

    fs::create_directories(prefix.root + "/share/tallowby/SENDATA");
    fs::create_directories(prefix.root + "/libexec/tallowby");
    test::SetFixture::writeFile(prefix.root + "/share/tallowby/SENDATA/headname", "x");
    EXPECT_EQ(installedDataBeside(bin), prefix.root + "/share/tallowby");
    EXPECT_EQ(helperFolder(bin), prefix.root + "/libexec/tallowby");
    const DataLocation installed = findDataLocation(requestWith(bin, {{"HOME", "/home/amy"}}));
    EXPECT_FALSE(installed.portable);
    EXPECT_EQ(installed.dataFolder, "/home/amy/.local/share/tallowby");
    EXPECT_EQ(installed.templateFolder, prefix.root + "/share/tallowby");
    EXPECT_EQ(installed.notice, "");
}

// tallowby-cli copied into a program folder of its own, run with only the
// environment given, as the user "nobody" when the test runs as root (for
// whom no folder is read-only).
struct OwnProgramFolder {
    test::SetFixture base;  // headname, testname, a comment file
    std::string root, program, home;

    OwnProgramFolder() {
        base.write();
        for (const char* name : {"senchild", "senpname", "sentname"}) fs::remove(base.root + "/SENDATA/" + name);
        std::string pattern = (fs::temp_directory_path() / "tallowby-own-XXXXXX").string();
        root = mkdtemp(pattern.data());
        fs::permissions(root, fs::perms(0755));
        program = root + "/program";
        home = root + "/home";
        fs::create_directories(program + "/SENTEXT/Sub1");
        fs::copy(base.root + "/SENDATA", program + "/SENDATA", fs::copy_options::recursive);
        test::SetFixture::writeFile(program + "/SENTEXT/Sub1/S1C1.txt", "X reads well.\r\n");
        test::SetFixture::writeFile(program + "/wordlist.txt", "Makaton\n");
        fs::copy_file(test::cliPath(), program + "/tallowby-cli");
        fs::create_directories(home);
        if (::geteuid() == 0) {
            EXPECT_EQ(::chown(home.c_str(), kNobody, kNobody), 0);
        }
    }
    ~OwnProgramFolder() {
        fs::permissions(program, fs::perms::owner_all, fs::perm_options::add);
        fs::permissions(program + "/SENDATA", fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(root);
    }
    void makeReadOnly() {
        fs::permissions(program + "/SENDATA", fs::perms(0555));
        fs::permissions(program, fs::perms(0555));
    }
    std::vector<std::string> programFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(program)) names.push_back(entry.path().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    test::CliRun run(const std::string& args, const std::vector<std::string>& environment = {}) const {
        const std::string out = root + "/out.txt", err = root + "/err.txt";
        const pid_t child = ::fork();
        if (child == 0) {
            const int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(o, 1);
            ::dup2(e, 2);
            if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
                ::_exit(126);
            std::vector<std::string> env = {"HOME=" + home, "PATH=/usr/bin:/bin"};
            env.insert(env.end(), environment.begin(), environment.end());
            std::vector<char*> envp;
            for (std::string& e : env) envp.push_back(e.data());
            envp.push_back(nullptr);
            const std::string shell = "exec '" + program + "/tallowby-cli' " + args;
            ::execle("/bin/sh", "sh", "-c", shell.c_str(), static_cast<char*>(nullptr), envp.data());
            ::_exit(127);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, test::SetFixture::readFile(out),
                test::SetFixture::readFile(err)};
    }

    static constexpr uid_t kNobody = 65534;
};

// A portable folder made read-only falls back to the user's data folder,
// made from the program folder's own files and said so; the program folder
// is never written to.
TEST(DataFolders, AReadOnlyProgramFolderFallsBackToTheUsersFolder) {
    OwnProgramFolder own;
    own.makeReadOnly();
    const auto before = own.programFiles();
    const std::string data = own.home + "/.local/share/tallowby";

    const test::CliRun first = own.run("classes");
    EXPECT_EQ(first.status, 1);
    EXPECT_NE(first.err.find("tallowby-cli: The program folder " + own.program +
                             " cannot be written to, so Tallowby keeps its data in " + data + "."),
              std::string::npos)
        << first.err;
    EXPECT_NE(first.err.find("tallowby-cli: " + data + "/SENDATA: no pupil files yet: run setup"), std::string::npos)
        << first.err;
    EXPECT_EQ(test::SetFixture::readFile(data + "/SENDATA/headname"),
              test::SetFixture::readFile(own.program + "/SENDATA/headname"));
    EXPECT_EQ(test::SetFixture::readFile(data + "/SENTEXT/Sub1/S1C1.txt"), "X reads well.\r\n");
    EXPECT_EQ(test::SetFixture::readFile(own.home + "/.config/tallowby/wordlist.txt"), "Makaton\n");

    const test::CliRun setup = own.run("setup --classes 10 --pupils 20");
    EXPECT_EQ(setup.status, 0) << setup.err;
    EXPECT_EQ(fs::file_size(data + "/SENDATA/senchild"), 20u * 12200);
    const test::CliRun again = own.run("classes");
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.err, "");  // said once, when the folder was made
    // At each start a comment file the teacher changed is kept, and one gone is put back.
    test::SetFixture::writeFile(data + "/SENTEXT/Sub1/S1C1.txt", "X reads fluently.\r\n");
    EXPECT_EQ(own.run("classes").status, 0);
    EXPECT_EQ(test::SetFixture::readFile(data + "/SENTEXT/Sub1/S1C1.txt"), "X reads fluently.\r\n");
    fs::remove(data + "/SENTEXT/Sub1/S1C1.txt");
    EXPECT_EQ(own.run("classes").status, 0);
    EXPECT_EQ(test::SetFixture::readFile(data + "/SENTEXT/Sub1/S1C1.txt"), "X reads well.\r\n");
    const test::CliRun backup = own.run("backup");
    EXPECT_EQ(backup.status, 0) << backup.err;
    EXPECT_TRUE(fs::exists(data + "/SENDATA/backups/" + backup.out.substr(0, backup.out.size() - 1) + ".tar.zst"));
    EXPECT_EQ(own.programFiles(), before);
}

// A school's shared folder, chosen by --data-dir or TALLOWBY_DATA_DIR: made
// from the program's files when new; the set, its lock and its backups live there.
TEST(DataFolders, AChosenDataFolderHoldsTheSet) {
    OwnProgramFolder own;
    const std::string shared = own.root + "/shared";
    fs::create_directories(shared);
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(shared.c_str(), OwnProgramFolder::kNobody, OwnProgramFolder::kNobody), 0);
    }
    if (::geteuid() == 0) own.makeReadOnly();  // nobody may not write there anyway
    const test::CliRun setup = own.run("--data-dir '" + shared + "' setup --classes 10 --pupils 20");
    EXPECT_EQ(setup.status, 0) << setup.err;
    EXPECT_EQ(setup.err, "");
    EXPECT_EQ(fs::file_size(shared + "/SENDATA/senchild"), 20u * 12200);
    EXPECT_TRUE(fs::exists(shared + "/SENDATA/headname"));
    EXPECT_FALSE(fs::exists(own.program + "/SENDATA/senchild"));
    const test::CliRun classes = own.run("classes", {"TALLOWBY_DATA_DIR=" + shared});
    EXPECT_EQ(classes.status, 0) << classes.err;
    const test::CliRun backup = own.run("backup", {"TALLOWBY_DATA_DIR=" + shared});
    EXPECT_EQ(backup.status, 0) << backup.err;
    EXPECT_TRUE(fs::exists(shared + "/SENDATA/backups"));
}

}  // namespace
}  // namespace tallowby
