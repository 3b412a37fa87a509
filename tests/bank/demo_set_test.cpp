// The demonstration pupil set, opened the way a newcomer opens it (Load,
// "Additional Pupil File") with the installed settings and comment bank.
#include <gtest/gtest.h>

#include "aids/similar_reports.h"
#include "app/data_files.h"
#include "app/printing/print_run.h"
#include "app/report_buffer.h"
#include "app/startup/comment_bank_files.h"
#include "app/startup/pupil_sets.h"
#include "app/startup/startup.h"
#include "bank/installed_files.h"
#include "report/composer.h"
#include "support/scripted_ui.h"

namespace tallowby {
namespace {

struct DemoSet : ::testing::Test {
    test::ScriptedUi ui;
    std::unique_ptr<AppState> state = std::make_unique<AppState>();
    AppState& s = *state;

    DemoSet() {
        s.attach(ui);
        resetForStartUp(s, test::kAppDir);
        loadTestNames(s);
        loadHeadings(s);
        loadAllCommentFiles(s);
        ui.folders.push_back(test::kAppDir + "/examples/SENDATA");
        loadAdditionalSet(s);
    }
};

TEST_F(DemoSet, OpensAsAnAdditionalPupilFile) {
    EXPECT_TRUE(s.dataFilesValid);
    EXPECT_EQ(s.set.maxPupilIndex, 39);
    EXPECT_EQ(s.set.maxClassIndex, 9);
    EXPECT_FALSE(s.session.lists.pupilEntries.empty());
}

// Masculine pronouns a girl's report must not hold, and whether a line keeps a
// placeholder (a capital X that is not part of the name Xavier).
bool keepsPlaceholder(std::string line) {
    for (std::size_t at; (at = line.find("Xavier")) != std::string::npos;) line.erase(at, 6);
    return line.find('X') != std::string::npos;
}

TEST_F(DemoSet, EveryReportComposesFromChosenTexts) {
    int reports = 0;
    bool girl = false, nameEndingInS = false, nameWithX = false;
    for (int p = 0; p <= s.set.maxPupilIndex; ++p) {
        const PupilEntry& pupil = s.set.pupilTable[p];
        if (!pupil.inUse) continue;
        for (int r = 0; r < kReports; ++r) {
            s.session.currentReport = r;
            loadPupilReports(s, p);
            if (chosenCellCount(s.session.selectionGrid) == 0) continue;
            for (int subject = 0; subject < kSubjects; ++subject)
                for (int sec = 0; sec < kSections; ++sec)
                    for (int it = 0; it < kItems; ++it)
                        if (const int a = ReportComposer::chosenAlternative(s.session.selectionGrid, subject, sec, it); a >= 0) {
                            EXPECT_FALSE(s.commentBank.text(subject, sec, it, a).empty()) << "pupil " << p + 1;
                        }
            ReportComposer composer = composerFor(s);
            const auto& lines = composer.composeWholeReport(pupil, s.session.reportBuffer, s.session.selectionGrid, r);
            const std::string name = pupil.christianName.trimmed();
            const bool isGirl = pupil.gender.trimmed() != "B";
            for (const std::string& line : lines) {
                EXPECT_FALSE(keepsPlaceholder(line)) << name << ": " << line;
                if (!isGirl) continue;
                for (const char* masculine : {" he ", " his ", " him", "He ", "His "})
                    EXPECT_EQ(line.find(masculine), std::string::npos) << name << ": " << line;
            }
            ++reports;
            girl |= isGirl;
            nameEndingInS |= name.back() == 's';
            nameWithX |= name.find('X') != std::string::npos;
        }
    }
    EXPECT_GE(reports, 5);
    EXPECT_TRUE(girl && nameEndingInS && nameWithX) << "the demonstration should show the name and pronoun rules";
}

// Willow Class's spring reports of Megan and Ellie were written one from the
// other: Reports That Read Alike finds them at its first threshold.
TEST_F(DemoSet, ReportsThatReadAlikeFindsTheNearCopies) {
    const std::vector<AlikePair> pairs = reportsThatReadAlike(s, 1, 1, kDefaultAlikePercent);
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(s.set.pupilTable[pairs[0].slotA].christianName.trimmed(), "Megan");
    EXPECT_EQ(s.set.pupilTable[pairs[0].slotB].christianName.trimmed(), "Ellie");
    EXPECT_EQ(pairs[0].percent, 81);  // six sentences shared and one said differently, of eight
    // Oak Class's reports deal with different subjects each: nothing alike.
    EXPECT_TRUE(reportsThatReadAlike(s, 0, 0, 5).empty());
}

}  // namespace
}  // namespace tallowby
