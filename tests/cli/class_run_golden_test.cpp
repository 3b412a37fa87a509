// Class runs of the batch tool over the full set, every report kind and the
// export, against fingerprints of the bytes the tool wrote when they were
// taken: any change in composition or in the way output reaches its
// destination shows, and the first report that differs is named. The set is
// the full one of the limit tests, with names, headings and the comments of
// subject 1 made awkward on purpose (spaces around texts, quotes, accented
// letters, names ending in s, words longer than a line, empty texts, every
// pronoun form).
//
// A run leaves the tool in pieces (256 KB of reports, 1 MB of export), and
// what can go wrong between pieces (a page break lost, a row cut) needs runs
// that cross several piece edges. The class of 600 (33 MB a run) is checked
// in the normal build. The sanitizer build, many times slower, checks a class
// of 40 (2 MB of reports, eight piece edges a run) and exports the other 560
// pupils (1.7 MB, past the export's first piece); the normal build checks it too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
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

const std::string kTitleLine = "ANNUAL REVIEW \xC9T\xC9\r\n";  // each report of the text kinds starts with it

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Class 1 keeps the first classSize pupil slots; the others move to class 2.
void makeAwkward(const test::FullSet& set, int classSize) {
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
    for (int p = 0; p < test::FullSet::kPupils; ++p) {
        auto* at = reinterpret_cast<uint8_t*>(pupils.data()) + p * kPupilRecordLength;
        PupilEntry entry = decodePupil(std::span<const uint8_t, kPupilRecordLength>(at, kPupilRecordLength));
        if (p < static_cast<int>(std::size(names))) entry.christianName.set(names[p]);
        if (p >= classSize) entry.classIndex = 1;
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

// The runs of one class size: their arguments, and for the class of 600 the
// size and SHA-256 of the whole output.
struct ClassRun {
    const char* args;
    std::size_t size = 0;
    const char* sha256 = nullptr;
};

struct ClassSize {
    int pupils;
    const char* fingerprints;  // file below tests/cli/golden
    std::vector<ClassRun> runs;
};

// The whole runs of the class of 600: taken with the tool as it composed each
// run whole in memory; the text run's figure adds the page breaks that output
// of more than a megabyte lost then. The fingerprints of both sizes were taken
// in one go with one build of the tool, whose runs of 600 gave these digests.
const ClassSize kSizes[] = {
    {40,
     "class-run-40.fingerprints",
     {{"report --class 1 --report 2 --to csv"},
      {"report --class 1 --report 2 --to csv-header"},
      {"report --class 1 --report 2 --to text"},
      {"report --class 1 --report 2 --to lines"},
      {"export --class 2 --report 3"}}},
    {600,
     "class-run-600.fingerprints",
     {{"report --class 1 --report 2 --to csv", 32868911,
       "8b529c9ff534c6ba8fc095ba7323bae12ed9032f0942764cd2103bb56c759afc"},
      {"report --class 1 --report 2 --to csv-header", 32871630,
       "8517543040f43c5a183413753c11f0521448c4c643c6f83e8eac9bb5bab547e5"},
      {"report --class 1 --report 2 --to text", 33446606,
       "b668efa8573a42bb2cc68ff6c7cad8a915d743c6a1fd497f3cdfd8eff4de91d5"},
      {"report --class 1 --report 2 --to lines", 33221429,
       "4f9c7e7d2cb58956c867567a3884fb93439c0b5cd66ebd97d42f4667ae6304cf"},
      {"export --class 1 --report 3", 1847457, "6058f9d36dee121d1a61484d832d061813e7b5e72fe48185e560baaf37fbbb73"}}},
};

// A run cut into its parts: the CSV kinds and the export write one row per
// report (after the heading row, for csv-header); the text kinds start each
// report with the title line.
std::vector<std::string_view> partsOf(std::string_view args, std::string_view bytes) {
    const bool byTitle = args.ends_with("text") || args.ends_with("lines");
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t at = 1; at < bytes.size(); ++at)
        if (bytes[at - 1] == '\n' && (!byTitle || bytes.substr(at).starts_with(kTitleLine))) {
            parts.push_back(bytes.substr(start, at - start));
            start = at;
        }
    if (start < bytes.size()) parts.push_back(bytes.substr(start));
    return parts;
}

std::string partName(std::string_view args, std::size_t k) {
    if (args.ends_with("csv-header")) return k == 0 ? "the heading row" : "report " + std::to_string(k);
    return (args.starts_with("export") ? "pupil " : "report ") + std::to_string(k + 1);
}

std::string fingerprint(std::string_view part) { return test::sha256Hex(part).substr(0, 16); }

// Sections headed "== ARGS", one fingerprint a line after each.
std::map<std::string, std::vector<std::string>> readFingerprints(const std::string& name) {
    std::ifstream in(std::string(TALLOWBY_SOURCE_DIR) + "/tests/cli/golden/" + name);
    std::map<std::string, std::vector<std::string>> sections;
    std::vector<std::string>* section = nullptr;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("== "))
            section = &sections[line.substr(3)];
        else if (section && !line.empty())
            section->push_back(line);
    }
    return sections;
}

// Compares the run part by part and names the first part that differs.
void expectParts(std::string_view args, std::string_view bytes, const std::vector<std::string>& expected,
                 std::string_view destination = "") {
    const std::string run = std::string(args) + std::string(destination);
    const auto parts = partsOf(args, bytes);
    for (std::size_t k = 0; k < std::max(parts.size(), expected.size()); ++k) {
        if (k >= parts.size()) {
            ADD_FAILURE() << run << ": the run ends before " << partName(args, k) << " (" << expected.size()
                          << " parts taken)";
            return;
        }
        const std::string start(parts[k].substr(0, 160));
        if (k >= expected.size()) {
            ADD_FAILURE() << run << ": " << partName(args, k) << " is more than the " << expected.size()
                          << " parts taken; it starts: " << start;
            return;
        }
        if (fingerprint(parts[k]) != expected[k]) {
            ADD_FAILURE() << run << ": " << partName(args, k) << " differs from the one taken; it starts: " << start;
            return;
        }
    }
}

// However the output is cut into pieces on its way out, every report of a
// text run starts on a page of its own.
void expectEveryReportAfterAPageBreak(const std::string& text, int reports) {
    ASSERT_EQ(text.rfind(kTitleLine, 0), 0u);
    int found = 1;
    for (auto at = text.find(kTitleLine, 1); at != std::string::npos; at = text.find(kTitleLine, at + 1), ++found)
        ASSERT_EQ(text.substr(at - 3, 3), "\f\r\n") << "report " << found + 1 << " at byte " << at;
    EXPECT_EQ(found, reports);
}

struct ClassRunGolden : ::testing::TestWithParam<ClassSize> {
    std::unique_ptr<test::FullSet> set;
    void SetUp() override {
        set = std::make_unique<test::FullSet>();
        makeAwkward(*set, GetParam().pupils);
    }

    // The bytes the tool wrote: to --out FILE when toFile, else to standard
    // output; in Windows-1252, as when the fingerprints were taken.
    std::string run(const std::string& args, bool toFile) {
        const char* cli = std::getenv("TALLOWBY_CLI");
        const std::string tool = cli ? cli : std::string(TALLOWBY_APP_DIR) + "/tallowby-cli";
        const std::string out = set->root + "/MailMerge/out";
        const std::string command = "'" + tool + "' --program-dir '" + set->root + "' " + args +
                                    " --encoding windows-1252" + (toFile ? " --out '" + out + "'" : " >'" + out + "'");
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
        return test::FullSet::readFile(out);
    }
};

TEST_P(ClassRunGolden, EveryKindToFileAndToStandardOutputByteForByte) {
    const auto fingerprints = readFingerprints(GetParam().fingerprints);
    for (const ClassRun& r : GetParam().runs) {
        const std::string_view args = r.args;
        ASSERT_EQ(fingerprints.count(r.args), 1u) << GetParam().fingerprints << " holds no " << args;
        const std::string bytes = run(r.args, true);
        expectParts(args, bytes, fingerprints.at(r.args));
        if (r.sha256) {
            EXPECT_EQ(bytes.size(), r.size) << args;
            EXPECT_EQ(test::sha256Hex(bytes), r.sha256) << args;
        }
        if (!args.starts_with("export")) {
            const std::string piped = run(r.args, false);
            if (piped != bytes) {
                ADD_FAILURE() << args << ": standard output differs from the file";
                expectParts(args, piped, fingerprints.at(r.args), " to standard output");
            }
        }
        if (args.ends_with("text")) expectEveryReportAfterAPageBreak(bytes, GetParam().pupils);
    }
}

#ifdef TALLOWBY_SANITIZED
INSTANTIATE_TEST_SUITE_P(Pupils, ClassRunGolden, ::testing::Values(kSizes[0]),
                         [](const auto& info) { return std::to_string(info.param.pupils); });
#else
INSTANTIATE_TEST_SUITE_P(Pupils, ClassRunGolden, ::testing::ValuesIn(kSizes),
                         [](const auto& info) { return std::to_string(info.param.pupils); });
#endif

TEST(Sha256, KnownDigests) {
    EXPECT_EQ(test::sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(test::sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(test::sha256Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
}

}  // namespace
}  // namespace tallowby
