// Backup archives: what goes in comes out byte for byte; a damaged archive is
// a clear error, never a crash or a huge allocation; a failed write leaves
// no archive behind.
#include <gtest/gtest.h>

#include <filesystem>

#include "store/file_io.h"
#include "store/program_folder.h"
#include "store/safety/backup_archive.h"
#include "support/write_faults.h"

namespace tallowby {
namespace {

namespace fs = std::filesystem;
using backup::ArchiveFile;

std::vector<ArchiveFile> sampleFiles() {
    std::vector<uint8_t> records(3 * 12200, ' ');
    for (std::size_t k = 0; k < records.size(); k += 97) records[k] = static_cast<uint8_t>(k % 251);
    return {{"senchild", records},
            {"senpname", std::vector<uint8_t>(119, 0)},
            {"sentname", {}},
            {"headname", {1, 2, 3}}};
}

struct ArchiveTest : ::testing::Test {
    test::ProgramFolder folder;
    std::string path = folder.root + "/a.tbk";
    void TearDown() override { FaultInjection::reset(); }
};

TEST_F(ArchiveTest, GivesBackEveryFileAndItsNotes) {
    const auto files = sampleFiles();
    backup::writeArchive(path, {{"pupils", "2"}, {"classes", "1"}}, files);
    const auto head = backup::readArchiveHead(path);
    EXPECT_EQ(head.note("pupils"), "2");
    EXPECT_EQ(head.note("missing"), "");
    ASSERT_EQ(head.entries.size(), files.size());
    EXPECT_EQ(head.entries[0].size, 3u * 12200);
    const auto back = backup::readArchive(path);
    ASSERT_EQ(back.size(), files.size());
    for (std::size_t k = 0; k < files.size(); ++k) {
        EXPECT_EQ(back[k].name, files[k].name);
        EXPECT_TRUE(back[k].bytes == files[k].bytes) << files[k].name;
    }
    EXPECT_LT(fs::file_size(path), 3000u);  // records of spaces squeeze well
}

TEST_F(ArchiveTest, AFileOnDiscHasTheEntryOfItsBytes) {
    // Read in pieces of 64 KB: sizes around the words and the pieces.
    constexpr std::size_t piece = 64 * 1024;
    for (const std::size_t size : {std::size_t{0}, std::size_t{5}, std::size_t{8}, std::size_t{13}, piece - 3, piece,
                                   piece + 13, 3 * piece + 5}) {
        std::vector<uint8_t> bytes(size);
        for (std::size_t k = 0; k < size; ++k) bytes[k] = static_cast<uint8_t>(k * 31 + k / 4096);
        test::ProgramFolder::write(path, bytes);
        const backup::ArchiveEntry entry = backup::entryOfFile("senchild", path);
        EXPECT_EQ(entry.size, size);
        EXPECT_EQ(entry.checksum, backup::checksum(bytes)) << size;
    }
}

// Backups read a set's files from disc a piece at a time: the archive is the
// one their bytes held whole give, byte for byte, however the pieces fall.
TEST_F(ArchiveTest, AnArchiveOfFilesOnDiscIsTheArchiveOfTheirBytes) {
    std::vector<ArchiveFile> files = sampleFiles();
    std::vector<uint8_t> large(600 * 12200 + 5);  // a full set's report store and a little over
    uint32_t state = 1;
    for (std::size_t k = 0; k < large.size(); ++k) {
        state = state * 1103515245u + 12345u;
        large[k] = (k / 12200) % 3 == 0 ? static_cast<uint8_t>(state >> 24) : static_cast<uint8_t>(' ' + k % 7);
    }
    files.insert(files.begin(), {"senchild", large});
    files.erase(files.begin() + 1);  // in place of the small report store
    std::vector<backup::ArchiveSource> sources;
    for (const ArchiveFile& file : files) {
        sources.push_back({file.name, folder.root + "/" + file.name});
        test::ProgramFolder::write(sources.back().path, file.bytes);
    }
    const std::vector<std::pair<std::string, std::string>> notes = {{"pupils", "600"}, {"created", "1729067412"}};
    backup::writeArchive(path, notes, files);
    const std::string fromDisc = folder.root + "/b.tbk";
    backup::writeArchiveOfFiles(fromDisc, notes, sources);
    EXPECT_TRUE(test::ProgramFolder::read(fromDisc) == test::ProgramFolder::read(path));
    EXPECT_EQ(backup::readArchive(fromDisc).front().bytes.size(), large.size());
}

TEST_F(ArchiveTest, DamagedArchivesAreClearErrors) {
    backup::writeArchive(path, {{"pupils", "2"}}, sampleFiles());
    const auto whole = test::ProgramFolder::read(path);
    const std::string text(whole.begin(), whole.end());
    const std::size_t body = text.find("\n\n") + 2;
    struct Case {
        const char* what;
        std::string bytes;
    };
    std::string flipped = text;
    flipped[body + 20] = static_cast<char>(flipped[body + 20] ^ 0x55);
    std::string wrongChecksum = text;
    wrongChecksum.replace(text.find("file=senpname 119 ") + 18, 8, "00000000");
    const std::vector<Case> cases = {
        {"empty file", ""},
        {"not a backup", "PK\x03\x04 some other archive\n\n"},
        {"head cut short", text.substr(0, 30)},
        {"body cut short", text.substr(0, body + 40)},
        {"no body", text.substr(0, body)},
        {"a byte of the body changed", flipped},
        {"a checksum that does not match", wrongChecksum},
        {"a huge size claimed", "Tallowby backup 1\nfile=senchild 99999999999 0\n\nxx"},
        {"a size that is no number", "Tallowby backup 1\nfile=senchild lots 0\n\nxx"},
        {"a file line without its parts", "Tallowby backup 1\nfile=senchild\n\nxx"},
        {"more body than the head says", text + std::string(100, 'x')},
        {"a head that never ends", "Tallowby backup 1\n" + std::string(20000, 'a')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::ProgramFolder::write(path, std::vector<uint8_t>(c.bytes.begin(), c.bytes.end()));
        try {
            backup::readArchive(path);
            ADD_FAILURE() << "read back without a word";
        } catch (const IoError& error) {
            EXPECT_NE(error.description.find("Damaged backup"), std::string::npos) << error.description;
        }
    }
}

TEST_F(ArchiveTest, AFailedWriteLeavesNoArchive) {
    const int writes = test::stepsMadeBy([&] { backup::writeArchive(path, {}, sampleFiles()); });
    ASSERT_GT(writes, 0);
    fs::remove(path);
    for (int n = 1; n <= writes; ++n) {
        EXPECT_TRUE(test::failingStep(n, [&] {
            EXPECT_THROW(backup::writeArchive(path, {}, sampleFiles()), IoError) << "write " << n;
        })) << "write " << n << " of " << writes << " never came";
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.root), fs::directory_iterator()), 1)  // SENDATA alone
            << "write " << n;
    }
}

}  // namespace
}  // namespace tallowby
