// How files are made: never through a symbolic link planted where the program
// writes, with the mode a replaced file had, and otherwise as the umask says;
// backups for their owner and group only.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "store/file_io.h"
#include "store/program_folder.h"
#include "store/safety/set_backups.h"

namespace tallowby {
namespace {

namespace fs = std::filesystem;

// Reads the mode with lstat, so a symbolic link reports its own mode and not its target's, and
// keeps only the permission bits. On failure it returns 01000, which lies outside 0777, so a
// missing file never equals any expected mode.
unsigned modeOf(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & 0777 : 01000;
}

std::vector<uint8_t> bytes(const std::string& text) { return {text.begin(), text.end()}; }

// The umask of one case, put back afterwards.
struct Umask {
    // umask returns the mask it replaces, so the constructor sets the new mask and keeps the old
    // one in a single call, and the destructor puts it back.
    mode_t before;
    explicit Umask(mode_t mask) : before(::umask(mask)) {}
    ~Umask() { ::umask(before); }
};

// Each test gets its own ProgramFolder, which is removed when the fixture is destroyed, so no case
// sees files left by another test.
struct FileModesTest : ::testing::Test {
    test::ProgramFolder folder;
    std::string file(const std::string& name) const { return folder.path(name); }
    // The set's files and the shared ones, for a backup.
    SetFiles set() const {
        // The order here is the order of SetFiles' members: the data folder, the three set files,
        // then the two shared files.
        return {folder.data(), file("senchild"), file("senpname"), file("sentname"), file("headname"),
                file("testname")};
    }
    // Lays down a set of 20 slots: 20 report records of 12200 zero bytes, 20 pupil records of 119
    // zero bytes, and ten 26-byte class records of spaces, beside the shared names and headings
    // files.
    void fillSet() const {
        folder.writeSharedFiles();
        test::ProgramFolder::write(file("senchild"), std::vector<uint8_t>(20 * 12200, 0));
        test::ProgramFolder::write(file("senpname"), std::vector<uint8_t>(20 * 119, 0));
        test::ProgramFolder::write(file("sentname"), std::vector<uint8_t>(10 * 26, ' '));
    }
};

TEST_F(FileModesTest, NewFilesFollowTheUmaskAndReplacedOnesKeepTheirMode) {
    struct Case {
        const char* what;
        mode_t umask;
        int existingMode;  // -1: no file there yet
        std::function<void(const std::string&)> write;
        unsigned expected;
    };
    // The three ways the store writes a file: whole replacement, a write at an offset, and a
    // streamed writer that appends and then commits.
    const auto replace = [](const std::string& path) { fileio::replaceFile(path, bytes("new")); };
    const auto inPlace = [](const std::string& path) { fileio::writeAt(path, 0, bytes("new")); };
    const auto streamed = [](const std::string& path) {
        fileio::ReplacingWriter out(path);
        out.append(bytes("new"));
        out.commit();
    };
    const std::vector<Case> cases = {
        {"a new report, umask 022", 022, -1, streamed, 0644},
        {"a new report, umask 077", 077, -1, streamed, 0600},
        {"a new comment file, umask 002", 002, -1, replace, 0664},
        {"a new record file, umask 077", 077, -1, inPlace, 0600},
        {"a private file replaced, umask 022", 022, 0600, replace, 0600},
        {"a group file replaced, umask 077", 077, 0640, replace, 0640},
        {"a private report written over", 022, 0600, streamed, 0600},
        {"a record written in place keeps its mode", 022, 0600, inPlace, 0600},
    };
    int k = 0;
    for (const Case& c : cases) {
        // Every case writes to its own path, case1 to case8, so a file made by one case is never
        // the existing file of the next.
        const std::string path = file("case" + std::to_string(++k));
        if (c.existingMode >= 0) {
            test::ProgramFolder::write(path, bytes("old"));
            ::chmod(path.c_str(), static_cast<mode_t>(c.existingMode));
        }
        {
            // The case's umask covers only the write. The setup above and the checks below still
            // run under the process's own mask.
            const Umask mask(c.umask);
            c.write(path);
        }
        // A new file gets 0666 masked by the umask: 022 gives 0644, 077 gives 0600, 002 gives
        // 0664. A replaced file keeps its old mode even when the mask would give a different one,
        // for example 0640 under 077.
        EXPECT_EQ(modeOf(path), c.expected) << c.what;
        // Checking the contents shows the write really happened, so a matching mode cannot come
        // from the untouched old file.
        EXPECT_EQ(test::ProgramFolder::read(path), bytes("new")) << c.what;
    }
}

TEST_F(FileModesTest, BackupsAreForTheirOwnerAndGroupOnly) {
    fillSet();
    // Each expected pair is 0660 for the file and 0770 for the folder, masked by the umask: 022
    // gives 0640 and 0750, 077 gives 0600 and 0700. The bits for others are never set.
    for (const auto& [mask, fileMode, folderMode] : {std::tuple{022, 0640u, 0750u}, std::tuple{002, 0660u, 0770u},
                                                     std::tuple{077, 0600u, 0700u}}) {
        // The folder is removed so each round creates it afresh and its mode is checked. Since the
        // time is fixed, this also keeps every round's backup under the same name.
        fs::remove_all(backupFolder(folder.data()));
        std::string name;
        {
            const Umask umask(static_cast<mode_t>(mask));
            // Passing false asks for a backup even though the set has not changed since the
            // previous round.
            name = makeBackup(set(), 1'700'000'000, false);
        }
        ASSERT_FALSE(name.empty());
        EXPECT_EQ(modeOf(backupFolder(folder.data()) + "/" + name + ".tar.zst"), fileMode) << "umask " << mask;
        EXPECT_EQ(modeOf(backupFolder(folder.data())), folderMode) << "umask " << mask;
    }
}

// A link planted where the program writes (by another user of a shared
// folder) sends nothing to the file it names: the write fails with words that
// say why, and the linked file keeps every byte.
TEST_F(FileModesTest, APlantedSymbolicLinkIsNeverFollowed) {
    fillSet();
    // The victim and victimFolder lie in the root, outside SENDATA, where a write that follows a
    // link would land.
    const std::string victim = folder.root + "/private.txt";
    const std::string victimFolder = folder.root + "/elsewhere";
    struct Case {
        const char* what;
        std::string link, target;
        std::function<void()> write;
        std::string words;  // in the error's description
    };
    const std::vector<Case> cases = {
        {"an output named by the teacher", file("report.txt"), victim,
         [&] { fileio::replaceFile(file("report.txt"), bytes("report")); }, "is a symbolic link"},
        {"a streamed output", file("print.txt"), victim,
         [&] {
             fileio::ReplacingWriter out(file("print.txt"));
             out.append(bytes("report"));
             out.commit();
         },
         "is a symbolic link"},
        {"a record file made on first use (the clipboard)", file("temchild"), victim,
         [&] { fileio::writeAt(file("temchild"), 0, bytes("record")); }, "is a symbolic link"},
        {"the backups folder", backupFolder(folder.data()), victimFolder,
         [&] { makeBackup(set(), 1'700'000'000, false); }, "The folder " + backupFolder(folder.data())},
        {"every temporary name this process would use", "", victim,
         [&] {
             // Links at the names the writer tries first; it takes none of them.
             const unsigned made = FaultInjection::temporaryNamesMade();
             // Plants links at the next 400 names this process would try, counting on from the
             // names already used. The write must refuse each one and fail instead of following
             // any of them.
             for (unsigned n = made + 1; n <= made + 400; ++n) {
                 const std::string name = file("words.txt.tmp" + std::to_string(getpid()) + "_" + std::to_string(n));
                 fs::create_symlink(victim, name);
             }
             fileio::replaceFile(file("words.txt"), bytes("words"));
         },
         "Every temporary name beside it is taken"},
    };
    for (const Case& c : cases) {
        // The victim is written again before each case, so the check after the case tests that
        // case alone.
        test::ProgramFolder::write(victim, bytes("private"));
        fs::create_directories(victimFolder);
        // Only the temporary-names case leaves link empty, because it plants its own links inside
        // write.
        if (!c.link.empty()) fs::create_symlink(c.target, c.link);
        try {
            c.write();
            // Reaching this line means the write returned normally, which counts as a failure:
            // every case must throw IoError.
            ADD_FAILURE() << c.what << ": written";
        } catch (const IoError& error) {
            EXPECT_NE(error.description.find(c.words), std::string::npos) << c.what << ": " << error.description;
        }
        EXPECT_EQ(test::ProgramFolder::read(victim), bytes("private")) << c.what;
        // For the backups-folder case this shows that nothing, including a backup archive, was
        // created through the link.
        EXPECT_TRUE(fs::is_empty(victimFolder)) << c.what;
        if (!c.link.empty()) {
            // The write must neither follow the link nor replace it with a regular file.
            EXPECT_TRUE(fs::is_symlink(c.link)) << c.what << ": the link itself replaced";
        }
    }
}

}  // namespace
}  // namespace tallowby
