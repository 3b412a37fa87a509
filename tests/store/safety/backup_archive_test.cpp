// Backup archives: what goes in comes out byte for byte; a damaged archive is
// a clear error, never a crash or a huge allocation; a failed write leaves
// no archive behind.
#include <gtest/gtest.h>

#include <archive.h>
#include <archive_entry.h>

#include <cstdlib>
#include <filesystem>

#include "store/file_io.h"
#include "store/program_folder.h"
#include "store/safety/backup_archive.h"
#include "support/write_faults.h"

namespace tallowby {
namespace {

namespace fs = std::filesystem;
using backup::ArchiveFile;

// Covers a large record file, a run of zeros, an empty file and a 3-byte file. Every 97th byte of
// the spaces gets a value from k % 251, so the contents are not all one byte.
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
    std::string path = folder.root + "/a.tar.zst";
    // Puts the fault injection back to normal after each test, so a failure one test arranges
    // cannot leak into the next.
    void TearDown() override { FaultInjection::reset(); }
};

TEST_F(ArchiveTest, GivesBackEveryFileAndItsNotes) {
    const auto files = sampleFiles();
    backup::writeArchive(path, {{"pupils", "2"}, {"classes", "1"}}, files);
    const auto head = backup::readArchiveHead(path);
    EXPECT_EQ(head.note("pupils"), "2");
    // A note that is not in the head comes back as an empty string.
    EXPECT_EQ(head.note("missing"), "");
    ASSERT_EQ(head.entries.size(), files.size());
    // The first entry is senchild, 3 × 12200 = 36600 bytes.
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
        // Adding k / 4096 stops the pattern from repeating, so a piece read twice or skipped
        // changes the checksum.
        for (std::size_t k = 0; k < size; ++k) bytes[k] = static_cast<uint8_t>(k * 31 + k / 4096);
        test::ProgramFolder::write(path, bytes);
        // Builds the entry by reading the file from disc. Its size and checksum must match those
        // computed over the same bytes held in memory.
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
        // A fixed linear congruential generator, so every run gets the same bytes without
        // depending on the library's random engine.
        state = state * 1103515245u + 12345u;
        // Every third 12200-byte slot holds random top bytes that compress poorly. The other slots
        // cycle through seven characters from the space onward.
        large[k] = (k / 12200) % 3 == 0 ? static_cast<uint8_t>(state >> 24) : static_cast<uint8_t>(' ' + k % 7);
    }
    files.insert(files.begin(), {"senchild", large});
    // The large file was inserted at the front, so the sample's own senchild is now at index 1 and
    // is the one removed.
    files.erase(files.begin() + 1);  // in place of the small report store
    std::vector<backup::ArchiveSource> sources;
    for (const ArchiveFile& file : files) {
        sources.push_back({file.name, folder.root + "/" + file.name});
        test::ProgramFolder::write(sources.back().path, file.bytes);
    }
    const std::vector<std::pair<std::string, std::string>> notes = {{"pupils", "600"}, {"created", "1729067412"}};
    backup::writeArchive(path, notes, files);
    fs::create_directory(folder.root + "/b");  // the same name: the folder inside is named after it
    const std::string fromDisc = folder.root + "/b/a.tar.zst";
    // Writes the same members from the files on disc, read in pieces. The two archives must match
    // byte for byte.
    backup::writeArchiveOfFiles(fromDisc, notes, sources);
    EXPECT_TRUE(test::ProgramFolder::read(fromDisc) == test::ProgramFolder::read(path));
    EXPECT_EQ(backup::readArchive(fromDisc).front().bytes.size(), large.size());
}

// A tar with zstd, made by libarchive's own zstd filter rather than ours:
// the members as given, in order.
struct Member {
    std::string name;
    std::string bytes;
    unsigned type = AE_IFREG;
};
// Members are written in the order given, as pax-restricted tar entries with mode 0644, through
// libarchive's zstd filter. The write callback appends each block to out.
std::string tarZst(const std::vector<Member>& members) {
    std::string out;
    struct archive* a = archive_write_new();
    archive_write_set_format_pax_restricted(a);
    archive_write_add_filter_zstd(a);
    archive_write_set_bytes_in_last_block(a, 1);  // as tar writes a compressed archive: no padding after it
    archive_write_open(
        a, &out, nullptr,
        [](struct archive*, void* to, const void* bytes, size_t n) -> la_ssize_t {
            static_cast<std::string*>(to)->append(static_cast<const char*>(bytes), n);
            return static_cast<la_ssize_t>(n);
        },
        nullptr);
    for (const Member& m : members) {
        struct archive_entry* e = archive_entry_new();
        archive_entry_set_pathname(e, m.name.c_str());
        archive_entry_set_filetype(e, m.type);
        archive_entry_set_perm(e, 0644);
        // A link gets an absolute target, and links and folders get a size of 0 and no data.
        if (m.type == AE_IFLNK) archive_entry_set_symlink(e, "/etc/passwd");
        archive_entry_set_size(e, m.type == AE_IFREG ? static_cast<la_int64_t>(m.bytes.size()) : 0);
        archive_write_header(a, e);
        if (m.type == AE_IFREG) archive_write_data(a, m.bytes.data(), m.bytes.size());
        archive_entry_free(e);
    }
    archive_write_close(a);
    archive_write_free(a);
    return out;
}

std::string headOf(const std::vector<ArchiveFile>& files) {
    // The format line and a pupils note come first, then one line per file giving its name, size
    // and checksum. A blank line ends the head.
    std::string head = "Tallowby backup 2\npupils=2\n";
    for (const ArchiveFile& f : files) {
        char sum[17];
        // 16 hex digits and the terminator fill sum[17] exactly.
        std::snprintf(sum, sizeof sum, "%016llx", static_cast<unsigned long long>(backup::checksum(f.bytes)));
        head += "file=" + f.name + " " + std::to_string(f.bytes.size()) + " " + sum + "\n";
    }
    return head + "\n";
}

std::vector<Member> membersOf(const std::vector<ArchiveFile>& files, const std::string& folder = "b") {
    // The head comes first, then each file in the given order, all inside a single folder (b by
    // default).
    std::vector<Member> members = {{folder + "/tallowby-backup.txt", headOf(files)}};
    for (const ArchiveFile& f : files) members.push_back({folder + "/" + f.name, std::string(f.bytes.begin(), f.bytes.end())});
    return members;
}

// Writes the bytes as the archive, then reads it. readArchive must throw IoError and mention
// "Damaged backup". A normal return counts as a failure.
void expectDamaged(const std::string& path, const std::string& bytes) {
    test::ProgramFolder::write(path, std::vector<uint8_t>(bytes.begin(), bytes.end()));
    try {
        backup::readArchive(path);
        ADD_FAILURE() << "read back without a word";
    } catch (const IoError& error) {
        EXPECT_NE(error.description.find("Damaged backup"), std::string::npos) << error.description;
    }
}

// Another tool's tar with zstd reads back as ours does; anything but the
// members a backup holds, in its order, is a damaged backup and never a path.
TEST_F(ArchiveTest, ATarOfOtherMembersIsADamagedBackup) {
    const auto files = sampleFiles();
    test::ProgramFolder::write(path, [&] {
        const std::string bytes = tarZst(membersOf(files));
        return std::vector<uint8_t>(bytes.begin(), bytes.end());
    }());
    // This read shows that an archive from another tool is accepted whenever its members match.
    const auto back = backup::readArchive(path);  // one frame, pax headers: still a backup
    ASSERT_EQ(back.size(), files.size());
    EXPECT_TRUE(back[0].bytes == files[0].bytes);

    struct Case {
        const char* what;
        std::function<void(std::vector<Member>&)> change;
    };
    const std::vector<Case> cases = {
        {"no head", [](auto& m) { m.erase(m.begin()); }},
        {"a file missing", [](auto& m) { m.pop_back(); }},
        {"a file more", [](auto& m) { m.push_back({"b/extra", "x"}); }},
        {"files out of order", [](auto& m) { std::swap(m[1], m[2]); }},
        {"a name that climbs out", [](auto& m) { m[1].name = "b/../../senchild"; }},
        {"an absolute name", [](auto& m) { m[1].name = "/b/senchild"; }},
        {"a name without the folder", [](auto& m) { m[1].name = "senchild"; }},
        {"two folders", [](auto& m) { m[2].name = "c/senpname"; }},
        {"a symbolic link", [](auto& m) { m[3] = {"b/sentname", "", AE_IFLNK}; }},
        {"a folder", [](auto& m) { m[3] = {"b/sentname", "", AE_IFDIR}; }},
        {"a file longer than its head says", [](auto& m) { m[2].bytes += "x"; }},
        {"a changed byte", [](auto& m) { m[1].bytes[100] ^= 1; }},
        {"a head of the old format", [](auto& m) { m[0].bytes.replace(16, 1, "1"); }},
        {"a head that claims a huge file", [](auto& m) { m[0].bytes = "Tallowby backup 2\nfile=senchild 99999999999 0\n\n"; }},
        {"a head naming a path", [](auto& m) { m[0].bytes = "Tallowby backup 2\nfile=../senchild 1 0\n\n"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh member list for each case, so each damage is tested on its own.
        std::vector<Member> members = membersOf(files);
        c.change(members);
        expectDamaged(path, tarZst(members));
    }
}

TEST_F(ArchiveTest, DamagedArchivesAreClearErrors) {
    backup::writeArchive(path, {{"pupils", "2"}}, sampleFiles());
    const auto whole = test::ProgramFolder::read(path);
    const std::string text(whole.begin(), whole.end());
    std::string flipped = text;
    // Flips one byte 40 bytes before the end, inside the compressed files. The archive must then
    // fail its check.
    flipped[text.size() - 40] = static_cast<char>(flipped[text.size() - 40] ^ 0x55);
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty file", ""},
        {"not a backup", "PK\x03\x04 some other archive\n\n"},
        {"not even zstd", std::string(5000, 'a')},
        {"cut short in the head", text.substr(0, 30)},
        {"cut short in the files", text.substr(0, text.size() - 30)},
        {"a byte of the files changed", flipped},
        {"more than the archive", text + std::string(100, 'x')},
        {"a second archive after it", text + text},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        expectDamaged(path, bytes);
    }
}

// The first format, from a backup made by the program before the change.
TEST_F(ArchiveTest, DamagedArchivesOfTheFirstFormatAreClearErrors) {
    const auto fixture = test::ProgramFolder::read(std::string(TALLOWBY_SOURCE_DIR) +
                                                   "/tests/store/safety/fixtures/2024-10-16_09-30-12.tbk");
    const std::string text(fixture.begin(), fixture.end());
    // The body of a format 1 file begins after the first blank line that ends its head.
    const std::size_t body = text.find("\n\n") + 2;
    std::string flipped = text;
    flipped[body + 20] = static_cast<char>(flipped[body + 20] ^ 0x55);
    std::string wrongChecksum = text;
    // "file=senpname 4760 " is 19 characters, so the 8 characters replaced with zeros are the
    // first 8 of senpname's recorded checksum.
    wrongChecksum.replace(text.find("file=senpname 4760 ") + 19, 8, "00000000");
    const std::vector<std::pair<const char*, std::string>> cases = {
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
    const std::string old = folder.root + "/a.tbk";
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        expectDamaged(old, bytes);
    }
}

// Anyone can open a backup: tar lists the files in a folder of the backup's name.
TEST_F(ArchiveTest, TarListsABackup) {
    // Skips when the system tar cannot handle zstd, or when the zstd program it would call is
    // missing.
    if (std::system("tar --help 2>/dev/null | grep -q -e --zstd") != 0) GTEST_SKIP() << "this tar has no --zstd";
    if (std::system("command -v zstd >/dev/null 2>&1") != 0) GTEST_SKIP() << "tar --zstd needs the zstd program";
    const std::string named = folder.root + "/2024-10-16_09-30-12.tar.zst";
    backup::writeArchive(named, {{"created", "1729067412"}}, sampleFiles());
    const std::string listing = folder.root + "/listing.txt";
    ASSERT_EQ(std::system(("tar --zstd -tf '" + named + "' > '" + listing + "'").c_str()), 0);
    const auto bytes = test::ProgramFolder::read(listing);
    // The head is listed first, then the files in the order they were written, all inside a folder
    // named after the archive.
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()),
              "2024-10-16_09-30-12/tallowby-backup.txt\n2024-10-16_09-30-12/senchild\n2024-10-16_09-30-12/senpname\n"
              "2024-10-16_09-30-12/sentname\n2024-10-16_09-30-12/headname\n");
    // And unpacked, each file is the one archived.
    ASSERT_EQ(std::system(("cd '" + folder.root + "' && tar --zstd -xf '" + named + "'").c_str()), 0);
    for (const ArchiveFile& file : sampleFiles())
        EXPECT_TRUE(test::ProgramFolder::read(folder.root + "/2024-10-16_09-30-12/" + file.name) == file.bytes)
            << file.name;
}

TEST_F(ArchiveTest, AFailedWriteLeavesNoArchive) {
    // Counts the write steps of a full archive write. The archive made here is removed, so each
    // failing run starts from a folder without one.
    const int writes = test::stepsMadeBy([&] { backup::writeArchive(path, {}, sampleFiles()); });
    ASSERT_GT(writes, 0);
    fs::remove(path);
    for (int n = 1; n <= writes; ++n) {
        // failingStep is false if write n never happened. In every run the write must throw
        // IoError.
        EXPECT_TRUE(test::failingStep(n, [&] {
            EXPECT_THROW(backup::writeArchive(path, {}, sampleFiles()), IoError) << "write " << n;
        })) << "write " << n << " of " << writes << " never came";
        // After each failed write the root holds only SENDATA. Neither the archive nor any partly
        // written file is left behind.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.root), fs::directory_iterator()), 1)  // SENDATA alone
            << "write " << n;
    }
}

}  // namespace
}  // namespace tallowby
