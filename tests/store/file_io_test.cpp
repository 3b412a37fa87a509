#include <gtest/gtest.h>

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
    FaultInjection::failNthWrite(1);
    const uint8_t newData[3] = {'n', 'e', 'w'};
    EXPECT_THROW(fileio::replaceFile(path, newData), IoError);
    EXPECT_EQ(fileio::readAll(path), std::vector<uint8_t>(oldData, oldData + 3));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);  // no temporary left
}

TEST_F(FileIoTest, MatchCaseFindsAnyCase) {
    fs::create_directories(dir / "SENData");
    EXPECT_EQ(fileio::matchCase(dir.string(), "SENDATA"), (dir / "SENData").string());
    EXPECT_EQ(fileio::matchCase(dir.string(), "missing"), (dir / "missing").string());
}
