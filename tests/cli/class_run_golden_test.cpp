// A class of 600 full reports through the batch tool, every report kind and
// the export, against fingerprints of the bytes the tool wrote when they were
// taken: any change in composition or in the way output reaches its
// destination shows. The set is the full one of the limit tests, with names,
// headings and the comments of subject 1 made awkward on purpose (spaces
// around texts, quotes, accented letters, names ending in s, words longer
// than a line, empty texts, every pronoun form).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <sys/wait.h>

#include "faults/full_set.h"
#include "store/records_codec.h"
#include "support/sha256.h"

namespace tallowby {
namespace {

const char* const kAwkwardTexts[] = {
    "  X's pencil case is \"full\"  ",
    "Tess' work: he gave his book to him!",
    "X",
    "",
    "\xE9l\xE8ve X reads \xE0 la maison \xFF.",
    "   ",
    "He said X. X is kind and his friends like him",
    "X writes Supercalifragilisticexpialidociousandmuchlongerthanalineofeightycharacterseventhislongwordhere ok",
    "X his HIS His he He HE him Him hisself he's",
    " X   \"quoted\"  , comma, \"\" and more   ",
};

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

void makeAwkward(const test::FullSet& set) {
    for (int i = 0; i < kItems; ++i) {
        std::string file;
        for (int a = 0; a < kAlternatives; ++a)
            for (int c = 0; c < kSections; ++c)
                file += std::to_string(a + 1) + static_cast<char>('a' + c) + "\r\n" +
                        kAwkwardTexts[(a + c + i) % std::size(kAwkwardTexts)] + "\r\n";
        writeFile(set.root + "/SENTEXT/Sub1/S1C" + std::to_string(i + 1) + ".txt", file);
    }

    std::string pupils = test::FullSet::readFile(set.data("senpname"));
    const char* const names[] = {"Tess", " Jos  ", "", "Zo\xEB", "James"};
    for (std::size_t p = 0; p < std::size(names); ++p) {
        auto* at = reinterpret_cast<uint8_t*>(pupils.data()) + p * kPupilRecordLength;
        PupilEntry entry = decodePupil(std::span<const uint8_t, kPupilRecordLength>(at, kPupilRecordLength));
        entry.christianName.set(names[p]);
        const auto bytes = encodePupil(entry);
        std::copy(bytes.begin(), bytes.end(), at);
    }
    writeFile(set.data("senpname"), pupils);

    const std::string headname = test::FullSet::readFile(set.data("headname"));
    HeadingsRecord h = decodeHeadings(std::span<const uint8_t, kHeadingsRecordLength>(
        reinterpret_cast<const uint8_t*>(headname.data()), kHeadingsRecordLength));
    h.reportTitle.set("  annual review \xE9t\xE9 ");
    h.subjectHeadings[0].set("reading & writing \xFF\x9A");
    h.testLowerCase = {1, 0};
    h.testStyle = {0, 2};
    h.newParagraphPerSubject = 1;
    const auto bytes = encodeHeadings(h);
    writeFile(set.data("headname"), std::string(bytes.begin(), bytes.end()));
}

struct ClassRunGolden : ::testing::Test {
    static inline std::unique_ptr<test::FullSet> set;
    static void SetUpTestSuite() {
        set = std::make_unique<test::FullSet>();
        makeAwkward(*set);
    }
    static void TearDownTestSuite() { set.reset(); }

    // The bytes the tool wrote: to --out FILE when out is set, else to standard output.
    static std::string run(const std::string& args, bool toFile) {
        const char* cli = std::getenv("TALLOWBY_CLI");
        const std::string tool = cli ? cli : std::string(TALLOWBY_APP_DIR) + "/tallowby-cli";
        const std::string out = set->root + "/MailMerge/out";
        const std::string command = "'" + tool + "' --program-dir '" + set->root + "' " + args +
                                    (toFile ? " --out '" + out + "'" : " >'" + out + "'");
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
        return test::FullSet::readFile(out);
    }
};

struct Golden {
    const char* args;
    std::size_t size;
    const char* sha256;
};

// Taken with the tool as it composed each run whole in memory; the text run's
// figure adds the page breaks that output of more than a megabyte lost then.
const Golden kGoldens[] = {
    {"report --class 1 --report 2 --to csv", 32868911,
     "8b529c9ff534c6ba8fc095ba7323bae12ed9032f0942764cd2103bb56c759afc"},
    {"report --class 1 --report 2 --to csv-header", 32871630,
     "8517543040f43c5a183413753c11f0521448c4c643c6f83e8eac9bb5bab547e5"},
    {"report --class 1 --report 2 --to text", 33446606,
     "b668efa8573a42bb2cc68ff6c7cad8a915d743c6a1fd497f3cdfd8eff4de91d5"},
    {"report --class 1 --report 2 --to lines", 33221429,
     "4f9c7e7d2cb58956c867567a3884fb93439c0b5cd66ebd97d42f4667ae6304cf"},
    {"export --class 1 --report 3", 1847457, "6058f9d36dee121d1a61484d832d061813e7b5e72fe48185e560baaf37fbbb73"},
};

// However the output is cut into pieces on its way out, every report of a
// text run starts on a page of its own.
void expectEveryReportAfterAPageBreak(const std::string& text) {
    const std::string title = "ANNUAL REVIEW \xC9T\xC9\r\n";
    ASSERT_EQ(text.rfind(title, 0), 0u);
    int reports = 1;
    for (std::size_t at = text.find(title, 1); at != std::string::npos; at = text.find(title, at + 1), ++reports)
        ASSERT_EQ(text.substr(at - 3, 3), "\f\r\n") << "report " << reports + 1 << " at byte " << at;
    EXPECT_EQ(reports, test::FullSet::kPupils);
}

TEST_F(ClassRunGolden, EveryKindToFileAndToStandardOutputByteForByte) {
    for (const Golden& golden : kGoldens) {
        const bool exportRun = std::string_view(golden.args).starts_with("export");
        const std::string bytes = run(golden.args, true);
        EXPECT_EQ(bytes.size(), golden.size) << golden.args;
        EXPECT_EQ(test::sha256Hex(bytes), golden.sha256) << golden.args;
        if (!exportRun) {
            EXPECT_TRUE(run(golden.args, false) == bytes) << golden.args << " to standard output";
        }
        if (std::string_view(golden.args).ends_with("text")) expectEveryReportAfterAPageBreak(bytes);
    }
}

TEST(Sha256, KnownDigests) {
    EXPECT_EQ(test::sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(test::sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(test::sha256Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
}

}  // namespace
}  // namespace tallowby
