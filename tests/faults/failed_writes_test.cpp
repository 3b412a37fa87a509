// A failing step of every file kind, at every step an operation makes (each
// write, whole or cut short, each flush, close, rename and removal): the
// program's save-error message naming the file (where the program names one),
// nothing reported as saved, and every byte on disc either as it was before
// the operation or as the finished operation would have made it, so no record
// of another pupil and no half-written text file is ever left behind; a set's
// three files replaced together are all as before.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>

#include "app/clipboard/clipboard.h"
#include "app/data_files.h"
#include "app/editing/editing_rules.h"
#include "app/exchange/import_store.h"
#include "app/exchange/import_table.h"
#include "app/exchange/pupil_export.h"
#include "app/fatal_error.h"
#include "app/printing/print_run.h"
#include "app/report_buffer.h"
#include "app/safety/restore_backup.h"
#include "app/safety/set_guard.h"
#include "app/startup/pupil_sets.h"
#include "app/startup/comment_bank_files.h"
#include "app/startup/startup.h"
#include "cli/set_fixture.h"
#include "comments/comment_files.h"
#include "store/file_io.h"
#include "support/scripted_ui.h"
#include "support/write_faults.h"

namespace tallowby {
namespace {

using Files = std::map<std::string, std::string>;  // path below the program folder -> bytes

Files snapshot(const std::string& root) {
    Files files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        if (entry.is_regular_file())
            files[std::filesystem::relative(entry.path(), root).string()] = test::SetFixture::readFile(entry.path());
    return files;
}

// A started program on the standard set, with an old report file and an old
// exchange file in MailMerge that a failed run must leave alone.
struct Program {
    test::SetFixture set;
    test::ScriptedUi ui;
    std::unique_ptr<AppState> state = std::make_unique<AppState>();
    AppState& s = *state;

    Program() {
        test::fillStandardSet(set);
        test::SetFixture::writeFile(set.root + "/MailMerge/out.csv", "old report\r\n");
        test::SetFixture::writeFile(set.root + "/MailMerge/pupils.csv", "\"Old\",\"Export\"\r\n");
        startUp(s, ui, set.root);
    }
    void select(std::vector<PupilReportPair> entries) {
        s.pupilReportList = std::move(entries);
    }
};

struct WriteCase {
    const char* what;
    std::vector<std::string> namedFiles;  // files a save-error message may name; "" where it names none
    std::function<void(Program&)> prepare;
    std::function<bool(Program&)> operation;  // true when it reports the data as saved
    std::vector<std::string> asOne = {};      // files replaced together: all as before when it fails
};

const std::vector<std::string> kSetFiles = {"SENDATA/senchild", "SENDATA/senpname", "SENDATA/sentname"};
// What a failure replacing the set may name: a file of the set, the journal
// beside them, or their folder (flushing its renames).
const std::vector<std::string> kSetReplacementFiles = {"SENDATA/senchild", "SENDATA/senpname", "SENDATA/sentname",
                                                      "SENDATA/tallowby.replacing", "SENDATA"};

std::string saveErrorText(const std::string& path) {
    const std::string start = "Unexpected error : 5 occurred: Input/output error";
    return path.empty() ? start : start + " when trying to save file " + path + ".";
}

// Each byte of each file as before or as after a finished operation; text
// files, replaced whole, entirely one or the other.
void expectNoDamage(const Files& before, const Files& finished, const Files& now, const std::string& context) {
    for (const auto& [name, bytes] : now) {
        const auto old = before.find(name), done = finished.find(name);
        ASSERT_TRUE(old != before.end() || done != finished.end()) << context << ": stray file " << name;
        const std::string& was = old != before.end() ? old->second : std::string();
        const std::string& will = done != finished.end() ? done->second : std::string();
        if (name.ends_with(".txt") || name.ends_with(".csv")) {
            EXPECT_TRUE(bytes == was || bytes == will) << context << ": " << name << " is half-written";
            continue;
        }
        ASSERT_LE(bytes.size(), std::max(was.size(), will.size())) << context << ": " << name << " grew";
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            const bool asBefore = i < was.size() && bytes[i] == was[i];
            const bool asFinished = i < will.size() && bytes[i] == will[i];
            ASSERT_TRUE(asBefore || asFinished) << context << ": " << name << " byte " << i << " was damaged";
        }
    }
    for (const auto& [name, bytes] : before)
        EXPECT_TRUE(now.count(name)) << context << ": " << name << " was lost";
}

const std::vector<WriteCase>& writeCases() {
    static const std::vector<WriteCase> cases = {
        {"class table", {"SENDATA/sentname"}, {},
         [](Program& p) {
             p.s.set.classTable[2].className.set("Year 5");
             saveClassEntry(p.s, 2);
             return true;
         }},
        {"pupil table", {"SENDATA/senpname"}, {},
         [](Program& p) {
             p.s.set.pupilTable[1].surname.set("Browne");
             writePupilEntry(p.s, 1);
             return true;
         }},
        {"report store", {"SENDATA/senchild"}, {},
         [](Program& p) {
             p.s.session.selectionGrid[gridIndex(4, 2, 7)] = 3;
             savePupilReports(p.s, p.s.session.currentPupil, true);
             return true;
         }},
        {"report store, saving as you go", {"SENDATA/senchild"}, {},
         [](Program& p) {
             p.s.session.selectionGrid[gridIndex(4, 2, 7)] = 3;
             p.s.session.reportBuffer.setNotes(p.s.session.currentReport, "Reads with a ruler.");
             savePupilAsYouGo(p.s);
             return true;
         }},
        {"test names", {"SENDATA/testname"}, {},
         [](Program& p) {
             p.s.settings.testNames[4].testName[1].set("Spelling age");
             saveTestNames(p.s, 4);
             return true;
         }},
        {"headings", {"SENDATA/headname"}, {},
         [](Program& p) {
             p.s.settings.headings.reportTitle.set("Termly review");
             saveHeadings(p.s);
             return true;
         }},
        {"comment file", {"SENTEXT/Sub1/S1C1.txt"}, {},
         [](Program& p) {
             p.s.commentBank.setText(0, 0, 0, 2, "X reads widely");
             saveCommentFile(p.s, 0, 0);
             return true;
         }},
        // The pupil on screen is saved first; the clipboard's own errors name no file.
        {"clipboard files on a cut", {"SENDATA/senchild", ""}, {},
         [](Program& p) {
             copyToClipboard(p.s, {3, 1}, true);
             return p.ui.pasteEnabled;
         }},
        {"pasting from the clipboard", {"SENDATA/senchild", ""},
         [](Program& p) {
             copyToClipboard(p.s, {3, 1}, false);
             p.s.session.currentClass = 2;
         },
         [](Program& p) { return pasteIntoClass(p.s) == 2; }},
        {"import into the pupil table and report store", {"SENDATA/senpname", "SENDATA/senchild"}, {},
         [](Program& p) {
             const std::string file = "\"Amy\",\"Lee\"\r\n\"Bo\",\"Li\"\r\n";
             const ImportTable table = readImportFile(
                 p.s.settings.headings, std::span(reinterpret_cast<const uint8_t*>(file.data()), file.size()));
             return storeImportTable(p.s, table).stored == 2;
         }},
        {"report output file", {"SENDATA/senchild", "MailMerge/out.csv"}, {},
         [](Program& p) {
             p.s.session.selectionGrid[gridIndex(4, 2, 7)] = 3;  // the pupil on screen is saved first
             p.select({{3, 1}, {1, 1}});
             p.ui.fileNames.push_back(p.set.root + "/MailMerge/out.csv");
             return printReports(p.s, menuRequest(p.s, true, OutputKind::Csv)) == RunOutcome::Written;
         }},
        {"exchange file", {"SENDATA/senchild", "MailMerge/pupils.csv"}, {},
         [](Program& p) {
             p.select({{3, 1}, {1, 1}});
             p.ui.fileNames.push_back(p.set.root + "/MailMerge/pupils.csv");
             return exportPupils(p.s, ExportScope::Selection);
         }},
        {"setup over the main set", kSetReplacementFiles,
         [](Program& p) { p.ui.answers.push_back(true); },
         [](Program& p) {
             setUpPupilFiles(p.s, false, 0, 1);  // 10 classes, 40 pupils
             return p.s.dataLoaded;
         },
         kSetFiles},
        {"restoring a backup", kSetReplacementFiles,
         [](Program& p) {
             // A backup of the set as it is, then a pupil renamed: the restore brings the old name back.
             makeBackup(openSetFiles(p.s), std::time(nullptr), false);
             p.s.set.pupilTable[1].surname.set("Browne");
             writePupilEntry(p.s, 1);
             p.ui.answers.push_back(true);
         },
         [](Program& p) { return restoreBackup(p.s, backupsOfOpenSet(p.s).front()); },
         kSetFiles},
    };
    return cases;
}

struct FailedWrites : ::testing::TestWithParam<std::size_t> {
    void TearDown() override { FaultInjection::reset(); }
};

std::string joined(const Files& files, const std::vector<std::string>& names) {
    std::string all;
    for (const std::string& name : names) all += name + "=" + (files.count(name) ? files.at(name) : "(none)") + "\n";
    return all;
}

TEST_P(FailedWrites, AreReportedAndLeaveEveryStoredByteIntact) {
    const WriteCase& c = writeCases()[GetParam()];
    Files finished;
    int steps = 0;
    {
        Program p;
        if (c.prepare) c.prepare(p);
        steps = test::stepsMadeBy([&] { ASSERT_TRUE(c.operation(p)) << c.what; });
        finished = snapshot(p.set.root);
    }
    ASSERT_GT(steps, 0) << c.what;

    for (const auto fault : {FaultInjection::StepFault::Fails, FaultInjection::StepFault::CutShort}) {
        for (int n = 1; n <= steps; ++n) {
            if (!test::triedInThisBuild(n, steps)) continue;
            const std::string context = std::string(c.what) + ", step " + std::to_string(n) + " of " +
                                        std::to_string(steps) +
                                        (fault == FaultInjection::StepFault::CutShort ? " cut short" : "");
            Program p;
            if (c.prepare) c.prepare(p);
            const Files before = snapshot(p.set.root);
            std::string message;
            const bool failed = test::failingStep(
                n,
                [&] {
                    try {
                        EXPECT_FALSE(c.operation(p)) << context << ": a failed write was reported as saved";
                        ASSERT_FALSE(p.ui.messages.empty()) << context << ": the failure was not reported";
                        message = p.ui.messages.back().text;
                        EXPECT_EQ(p.ui.messages.back().icon, MessageIcon::Error) << context;
                    } catch (const FatalError& e) {
                        message = e.what();
                    }
                },
                fault);
            ASSERT_TRUE(failed) << context << ": no write failed";

            bool named = false;
            for (const std::string& file : c.namedFiles)
                named = named || message == saveErrorText(file.empty() ? file : p.set.root + "/" + file);
            EXPECT_TRUE(named) << context << ": " << message;

            const Files now = snapshot(p.set.root);
            expectNoDamage(before, finished, now, context);
            if (!c.asOne.empty()) {
                EXPECT_EQ(joined(now, c.asOne), joined(before, c.asOne)) << context;
            }
            if (n == 1 && fault == FaultInjection::StepFault::Fails) {
                EXPECT_TRUE(now == before) << context << ": the first write failed, yet files changed";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EachFileKind, FailedWrites, ::testing::Range<std::size_t>(0, writeCases().size()),
                         [](const auto& info) {
                             std::string name = writeCases()[info.param].what;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

}  // namespace
}  // namespace tallowby
