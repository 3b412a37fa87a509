// The Select Pupils dialog's logic in its four modes, and a selection print
// run over a real set on disk.
#include "app/dialogs/select_pupils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "app/data_files.h"
#include "app/printing/print_run.h"
#include "app/report_buffer.h"
#include "app/startup/pupil_sets.h"
#include "app/startup/startup.h"
#include "app/window/main_lists.h"
#include "support/scripted_ui.h"

namespace tallowby {
namespace {

using test::ScriptedUi;

class SelectPupilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        s.attach(ui);
        s.settings.headings.listOrder = {2, 1, -1, -1};  // surname, Christian name
        s.set.maxPupilIndex = 19;
        s.session.currentClass = 1;
        addPupil(7, "John", "Smith", 1);
        addPupil(3, "anna", "smithson", 1);
        addPupil(12, "Bob", "Adams", 1);
        addPupil(5, "Zed", "Other", 2);  // another class
        s.set.pupilTable[5 + 1].classIndex = 1;  // a free slot of the class: not listed
    }
    void addPupil(int slot, const char* first, const char* last, int classIndex) {
        PupilEntry& p = s.set.pupilTable[slot];
        p.inUse = -1;
        p.christianName.set(first);
        p.surname.set(last);
        p.classIndex = static_cast<uint8_t>(classIndex);
    }
    // Selects the pupil list line whose text begins with prefix.
    void pick(const std::string& prefix) {
        for (size_t i = 0; i < form.pupilList.size(); ++i)
            if (form.pupilList[i].rfind(prefix, 0) == 0) {
                form.pupilSelected = static_cast<int>(i);
                form.pupilMarked = {form.pupilSelected};
            }
    }
    void addWithReport(const std::string& prefix, int reportLine) {
        pick(prefix);
        selectPupilsButtonClicked(s, form, kAddButton);
        form.reportSelected = reportLine;
        selectPupilsListClicked(s, form, kReportList);
    }
    void open(SelectMode mode) { prepareSelectPupils(s, mode, form); }

    ScriptedUi ui;
    AppState s;
    SelectPupilsForm form;
};

std::string pupilLineOf(const std::string& visible, int slot) {
    return visible + std::string(66, ' ') + std::to_string(slot);
}

TEST_F(SelectPupilsTest, CaptionsFollowTheMode) {
    struct Case { SelectMode mode; const char* word; bool full; const char* label; };
    const Case cases[] = {
        {SelectMode::Print, "Print", true, "Click below to select Report to be printed"},
        {SelectMode::Copy, "Copy", false, ""},
        {SelectMode::Cut, "Cut", false, ""},
        {SelectMode::Export, "Export", true, "Click below to select Report for data export"},
    };
    for (const Case& c : cases) {
        form = SelectPupilsForm{};
        open(c.mode);
        const std::string word = c.word;
        EXPECT_EQ(form.modeWord, word);
        EXPECT_EQ(form.caption, "Select Pupils to " + word);
        EXPECT_EQ(form.addCaption, "Add selected name to " + word + " List");
        EXPECT_EQ(form.removeCaption, "Remove selected name from " + word + " List");
        EXPECT_EQ(form.printListCaption, word + " List");
        EXPECT_EQ(form.fullHeight, c.full) << word;
        EXPECT_EQ(form.reportLabel, c.label) << word;
        EXPECT_FALSE(form.reportFrameVisible);
    }
}

TEST_F(SelectPupilsTest, PupilListHoldsTheClassInListOrder) {
    open(SelectMode::Print);
    ASSERT_EQ(form.pupilList.size(), 3u);
    EXPECT_EQ(form.pupilList[0], pupilLineOf("Adams Bob", 12));
    EXPECT_EQ(form.pupilList[1], pupilLineOf("Smith John", 7));  // the space sorts before "son"
    EXPECT_EQ(form.pupilList[2], pupilLineOf("smithson anna", 3));
}

TEST_F(SelectPupilsTest, PrintModeTakesAReportForEachPupil) {
    s.set.pupilTable[7].reportDates[1] = 36590;  // 5 March 2000
    open(SelectMode::Print);
    pick("Smith John");
    selectPupilsButtonClicked(s, form, kAddButton);

    // The pupil waits for its report; the program's own first selection adds nothing.
    EXPECT_EQ(form.pendingPupil, 7);
    EXPECT_TRUE(form.reportFrameVisible);
    EXPECT_FALSE(form.pupilListEnabled);
    EXPECT_TRUE(form.printList.empty());
    EXPECT_EQ(form.pupilList.size(), 2u);
    ASSERT_EQ(form.reportList.size(), 8u);
    EXPECT_EQ(form.reportList[1], "Report:  2:  5/ 3/ 2000");
    EXPECT_EQ(form.reportList[0], "Report:  1: ");

    form.reportSelected = 2;
    selectPupilsListClicked(s, form, kReportList);
    ASSERT_EQ(form.printList.size(), 1u);
    const std::string line = form.printList[0];
    EXPECT_EQ(line, "REPORT: 3  " + pupilLineOf("Smith John", 7));
    EXPECT_EQ(line[8], '3');                       // position 9
    EXPECT_EQ(line.substr(11, 10), "Smith John");  // the pupil line from position 12
    EXPECT_FALSE(form.reportFrameVisible);
    EXPECT_TRUE(form.pupilListEnabled);

    // A further click in the report list, now closed, adds nothing more.
    selectPupilsListClicked(s, form, kPupilList);
    EXPECT_EQ(form.printList.size(), 1u);
}

TEST_F(SelectPupilsTest, OkStoresPairsInPrintListOrder) {
    open(SelectMode::Export);
    addWithReport("smithson", 4);
    addWithReport("Adams", 0);
    selectPupilsOkClicked(s, form);
    EXPECT_TRUE(form.confirmed);
    ASSERT_EQ(s.pupilReportList.size(), 2u);
    EXPECT_EQ(s.pupilReportList[0].pupil, 3);
    EXPECT_EQ(s.pupilReportList[0].report, 4);
    EXPECT_EQ(s.pupilReportList[1].pupil, 12);
    EXPECT_EQ(s.pupilReportList[1].report, 0);
}

TEST_F(SelectPupilsTest, RemoveGivesThePupilBackAndClosesTheReportList) {
    open(SelectMode::Print);
    addWithReport("Adams", 5);
    pick("Smith John");
    selectPupilsButtonClicked(s, form, kAddButton);  // report list open for Smith
    ASSERT_TRUE(form.reportFrameVisible);

    form.printSelected = 0;
    selectPupilsButtonClicked(s, form, kRemoveButton);
    EXPECT_TRUE(form.printList.empty());
    EXPECT_FALSE(form.reportFrameVisible);
    EXPECT_TRUE(form.pupilListEnabled);
    // Adams is back in sorted place; Smith, who waited for a report, is not.
    ASSERT_EQ(form.pupilList.size(), 2u);
    EXPECT_EQ(form.pupilList[0], pupilLineOf("Adams Bob", 12));
    EXPECT_EQ(form.pupilList[1], pupilLineOf("smithson anna", 3));
}

TEST_F(SelectPupilsTest, CopyModeListsPupilLinesAndChoosesTheirSlots) {
    for (SelectMode mode : {SelectMode::Copy, SelectMode::Cut}) {
        open(mode);
        pick("smithson");
        selectPupilsButtonClicked(s, form, kAddButton);
        pick("Adams");
        selectPupilsButtonClicked(s, form, kAddButton);
        EXPECT_FALSE(form.reportFrameVisible);
        ASSERT_EQ(form.printList.size(), 2u);
        EXPECT_EQ(form.printList[0], pupilLineOf("smithson anna", 3));

        form.printSelected = 1;
        selectPupilsButtonClicked(s, form, kRemoveButton);  // Adams goes back to the pupil list
        EXPECT_EQ(form.pupilList.front(), pupilLineOf("Adams Bob", 12));

        selectPupilsOkClicked(s, form);
        EXPECT_EQ(form.chosenPupils, std::vector<int>{3});
        EXPECT_TRUE(s.pupilReportList.empty());  // no print or export run is chosen
    }
}

TEST_F(SelectPupilsTest, ButtonsWithoutASelectionDoNothing) {
    open(SelectMode::Print);
    selectPupilsButtonClicked(s, form, kAddButton);
    selectPupilsButtonClicked(s, form, kRemoveButton);
    form.pupilSelected = 99;  // stale index from a list that has shrunk
    selectPupilsButtonClicked(s, form, kAddButton);
    EXPECT_EQ(form.pupilList.size(), 3u);
    EXPECT_TRUE(form.printList.empty());
    EXPECT_FALSE(form.reportFrameVisible);
}

// Several pupils at once: picked together (Shift or Ctrl), "Select All" or
// "Whole Class"; in print and export one report click serves them all.
TEST_F(SelectPupilsTest, PupilsPickedTogetherShareOneReport) {
    s.set.pupilTable[7].reportDates[1] = 36590;
    s.set.pupilTable[12].reportDates[1] = 36590;
    open(SelectMode::Print);
    form.pupilSelected = 0;
    form.pupilMarked = {1, 0};  // Adams and Smith John, picked in any order
    selectPupilsButtonClicked(s, form, kAddButton);
    EXPECT_EQ(form.pendingPupils, (std::vector<int>{12, 7}));
    EXPECT_EQ(form.reportList[1], "Report:  2:  5/ 3/ 2000");  // both have that date
    EXPECT_EQ(form.reportList[0], "Report:  1: ");
    // The keyboard stays in place: the line that moved up is the current one.
    ASSERT_EQ(form.pupilList.size(), 1u);
    EXPECT_EQ(form.pupilSelected, 0);
    form.reportSelected = 1;
    selectPupilsListClicked(s, form, kReportList);
    EXPECT_EQ(form.printList, (std::vector<std::string>{"REPORT: 2  " + pupilLineOf("Adams Bob", 12),
                                                        "REPORT: 2  " + pupilLineOf("Smith John", 7)}));
    EXPECT_TRUE(form.pendingPupils.empty());

    // Two picked in the print list go back together.
    form.printMarked = {0, 1};
    selectPupilsButtonClicked(s, form, kRemoveButton);
    EXPECT_TRUE(form.printList.empty());
    EXPECT_EQ(form.pupilList.size(), 3u);

    // Select All picks every line; dates that differ are said so.
    s.set.pupilTable[3].reportDates[1] = 36591;
    selectAllPupils(form);
    EXPECT_EQ(form.pupilMarked, (std::vector<int>{0, 1, 2}));
    selectPupilsButtonClicked(s, form, kAddButton);
    EXPECT_EQ(form.reportList[1], "Report:  2: dates differ");
    EXPECT_TRUE(form.pupilList.empty());
    EXPECT_EQ(form.pupilSelected, -1);
    selectAllPupils(form);  // nothing to pick while a report is awaited
    form.reportSelected = 0;
    selectPupilsListClicked(s, form, kReportList);
    selectPupilsOkClicked(s, form);
    ASSERT_EQ(s.pupilReportList.size(), 3u);
    EXPECT_EQ(s.pupilReportList[2].pupil, 3);
    EXPECT_EQ(s.pupilReportList[2].report, 0);
}

TEST_F(SelectPupilsTest, WholeClassAddsEveryPupilLeft) {
    for (SelectMode mode : {SelectMode::Print, SelectMode::Copy}) {
        open(mode);
        addWholeClass(s, form);
        if (mode == SelectMode::Print) {
            EXPECT_TRUE(form.reportFrameVisible);
            form.reportSelected = 3;
            selectPupilsListClicked(s, form, kReportList);
            EXPECT_TRUE(form.offersFilePerPupil);
        } else {
            EXPECT_FALSE(form.offersFilePerPupil);
        }
        EXPECT_TRUE(form.pupilList.empty());
        ASSERT_EQ(form.printList.size(), 3u);
        EXPECT_NE(form.printList[2].find("smithson anna"), std::string::npos);
        addWholeClass(s, form);  // nobody left: nothing happens
        EXPECT_EQ(form.printList.size(), 3u);
    }
}

TEST_F(SelectPupilsTest, EveryUseStartsAfreshAndClosingIsNoChoice) {
    ASSERT_TRUE(chooseReportsToPrint(s, form, [&](SelectPupilsForm&) {
        addWithReport("Adams", 2);
        selectPupilsOkClicked(s, form);
    }));

    // Opened again and closed with the close box: nothing of the last use
    // shows, no choice is made, and the earlier result is kept.
    bool sawFreshForm = false;
    const bool chosen = chooseReportsToPrint(s, form, [&](SelectPupilsForm& f) {
        sawFreshForm = f.printList.empty() && f.pupilList.size() == 3 && !f.confirmed;
    });
    EXPECT_TRUE(sawFreshForm);
    EXPECT_FALSE(chosen);
    ASSERT_EQ(s.pupilReportList.size(), 1u);
    EXPECT_EQ(s.pupilReportList[0].pupil, 12);
    EXPECT_EQ(s.pupilReportList[0].report, 2);

    // OK with an empty print list is no run either.
    EXPECT_FALSE(chooseReportsToPrint(s, form, [&](SelectPupilsForm& f) { selectPupilsOkClicked(s, f); }));
    EXPECT_TRUE(s.pupilReportList.empty());
}

TEST(SelectPupilsLines, ReportNumberIsReadFromPositionNine) {
    SelectPupilsForm form;
    form.printList = {printListLine(8, "x  4"), "short", "REPORT:-1  x  4"};
    EXPECT_EQ(reportOfPrintLine(form, 0), 8);
    EXPECT_EQ(reportOfPrintLine(form, 1), 0);
    EXPECT_EQ(reportOfPrintLine(form, 2), 1);  // only the single character counts
    EXPECT_EQ(reportOfPrintLine(form, 5), 0);
    EXPECT_EQ(slotOfListLine(form, 0, kPrintList), 4);
    EXPECT_EQ(slotOfListLine(form, 7, kPrintList), -1);
}

// A set on disk: three pupils with different reports chosen, printed as a
// selection to each file kind.
class SelectionRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        folder = std::filesystem::temp_directory_path() / ("tallowby-selrun-" + std::to_string(rd()));
        std::filesystem::create_directories(folder / "MailMerge");
        s.attach(ui);
        resetForStartUp(s, folder.string());
        s.settings.headings.listOrder = {2, 1, -1, -1};
        s.settings.headings.headerPrint[2] = 1;  // the name line
        s.settings.headings.headerPrint[6] = 1;  // the report's notes
        s.settings.headings.headerLabels[1].set("Name:");
        s.settings.headings.charsPerLine = 40;
        s.settings.headings.linesPerPage = 20;
        setUpPupilFiles(s, false, 0, 0);  // 10 classes, 20 pupils
        const char* names[][2] = {{"Cara", "Brown"}, {"Al", "Zane"}, {"Bea", "Moss"}};
        for (int k = 0; k < 3; ++k) {
            PupilEntry& p = s.set.pupilTable[k];
            p.inUse = -1;
            p.christianName.set(names[k][0]);
            p.surname.set(names[k][1]);
            savePupilEntry(s, k);
            clearPupilReports(s, k);
            for (int r = 0; r < kReports; ++r) s.session.reportBuffer.setNotes(r, "R" + std::to_string(r + 1));
            writeRecordAt(s, k);
        }
        fillPupilList(s, 0);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string runTo(OutputKind kind, const std::string& file) {
        ui.fileNames.push_back((folder / "MailMerge" / file).string());
        SelectPupilsForm form;
        const bool chosen = chooseReportsToPrint(s, form, [&](SelectPupilsForm& f) {
            for (int k = 0; k < 3; ++k) {  // always the list's first line: Brown, Moss, Zane
                f.pupilSelected = 0;
                selectPupilsButtonClicked(s, f, kAddButton);
                f.reportSelected = k;
                selectPupilsListClicked(s, f, kReportList);
            }
            selectPupilsOkClicked(s, f);
        });
        EXPECT_TRUE(chosen);
        EXPECT_EQ(printReports(s, menuRequest(s, true, kind)), RunOutcome::Written);
        std::ifstream in(folder / "MailMerge" / file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static size_t countOf(const std::string& text, const std::string& what) {
        size_t n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    }

    std::filesystem::path folder;
    ScriptedUi ui;
    AppState s;
};

TEST_F(SelectionRunTest, ThreePupilsOneReportEachInListOrder) {
    const std::string text = runTo(OutputKind::TextFile, "run.txt");
    const size_t brown = text.find("Name:Cara Brown"), moss = text.find("Name:Bea Moss"),
                 zane = text.find("Name:Al Zane");
    ASSERT_NE(zane, std::string::npos) << text;
    EXPECT_LT(brown, moss);
    EXPECT_LT(moss, zane);
    EXPECT_EQ(countOf(text, "Name:"), 3u);
    EXPECT_NE(text.find("R3"), std::string::npos);
    EXPECT_EQ(ui.proposedNames.back(), "Report");

    const std::string csvText = runTo(OutputKind::Csv, "run.csv");
    // Each pupil with the report chosen for it: the notes say which.
    // UTF-8, the byte-order mark first.
    EXPECT_EQ(csvText,
              "\xEF\xBB\xBF\"Name:Cara Brown \",\"R1 \"\r\n\"Name:Bea Moss \",\"R2 \"\r\n\"Name:Al Zane \",\"R3 \"\r\n");

    const std::string withHeader = runTo(OutputKind::CsvWithHeader, "head.csv");
    EXPECT_EQ(withHeader.substr(withHeader.find("\r\n") + 2), csvText.substr(3));
    EXPECT_EQ(countOf(withHeader, "\r\n"), 4u);

    // The buffer is the current pupil's again afterwards.
    EXPECT_EQ(s.session.currentPupil, 0);
}

}  // namespace
}  // namespace tallowby
