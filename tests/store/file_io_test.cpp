/*
 * Checks the low-level file helpers. Reading past the end throws IoError with kPastEndOfFile. A
 * replace that fails on a forced write fault keeps the old contents and leaves no temporary
 * behind. matchCase finds a folder entry whatever its case. readIfFile tells a missing path or a
 * folder apart from a pipe and reads a large file whole. Each test works in its own folder, named
 * from the process id and the test name, and TearDown resets FaultInjection so that a fault still
 * pending cannot reach the next test.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "store/file_io.h"

using namespace tallowby;
namespace fs = std::filesystem;

class FileIoTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("tallowby-fileio-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        FaultInjection::reset();
        fs::remove_all(dir);
    }
    fs::path dir;
};

// The file holds 4 bytes, so reading 4 bytes at offset 2 needs bytes 2 to 5, two past the end. The
// read is repeated inside try because EXPECT_THROW does not hand over the exception, and its code
// must be checked.
TEST_F(FileIoTest, ReadPastTheEndIsAnError) {
    const std::string path = (dir / "f").string();
    const uint8_t data[4] = {1, 2, 3, 4};
    fileio::writeAt(path, 0, data);
    uint8_t out[4];
    EXPECT_THROW(fileio::readAt(path, 2, out), IoError);
    try {
        fileio::readAt(path, 2, out);
    } catch (const IoError& e) {
        EXPECT_EQ(e.code, kPastEndOfFile);
    }
}

TEST_F(FileIoTest, FailedReplaceLeavesTheOldFile) {
    const std::string path = (dir / "f").string();
    const uint8_t oldData[3] = {'o', 'l', 'd'};
    fileio::replaceFile(path, oldData);
    // The first write of the next replace fails. Afterwards the folder must hold exactly one
    // entry, so the temporary was removed as well.
    FaultInjection::failNthWrite(1);
    const uint8_t newData[3] = {'n', 'e', 'w'};
    EXPECT_THROW(fileio::replaceFile(path, newData), IoError);
    EXPECT_EQ(fileio::readAll(path), std::vector<uint8_t>(oldData, oldData + 3));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);  // no temporary left
}

TEST_F(FileIoTest, MatchCaseFindsAnyCase) {
    fs::create_directories(dir / "SENData");
    EXPECT_EQ(fileio::matchCase(dir.string(), "SENDATA"), (dir / "SENData").string());
    // When no entry matches in any case, the name is joined to the folder unchanged.
    EXPECT_EQ(fileio::matchCase(dir.string(), "missing"), (dir / "missing").string());
}

// The comment bank reads its files this way: a missing file or a folder of
// that name is no file (and counts as no read), a pipe is an error at once,
// a file comes back byte for byte however large.
TEST_F(FileIoTest, ReadIfFileTellsMissingFromPresent) {
    const std::string path = (dir / "f").string();
    std::vector<uint8_t> bytes(200000);
    // The pattern of i * 7 makes a dropped, repeated or shifted byte show in the comparison.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 7);
    fileio::replaceFile(path, bytes);
    fs::create_directories(dir / "folder");
    const std::string pipe = (dir / "pipe").string();
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);

    // Neither the missing path nor the folder counts as a read, so this forced fault lands on the
    // first read of the real file. The read after it succeeds.
    FaultInjection::failNthRead(1);
    EXPECT_FALSE(fileio::readIfFile((dir / "missing").string()));
    EXPECT_FALSE(fileio::readIfFile((dir / "folder").string()));
    EXPECT_THROW(fileio::readIfFile(path), IoError);  // the first real read is the one that fails
    EXPECT_EQ(fileio::readIfFile(path), bytes);
    EXPECT_EQ(fileio::readAll(path), bytes);
    try {
        fileio::readIfFile(pipe);
        ADD_FAILURE() << "a pipe was read as a file";
    } catch (const IoError& error) {
        EXPECT_EQ(error.code, kNotAPlainFile);
        EXPECT_EQ(error.path, pipe);
    }
    // An empty file still comes back as a value, an empty vector, not as no file.
    fileio::replaceFile(path, std::vector<uint8_t>{});
    EXPECT_EQ(fileio::readIfFile(path), std::vector<uint8_t>{});
}
