#pragma once
// An in-memory state holding one pupil (slot 0, report 0) and a comment bank,
// with every layout setting off except that all six sections are printed.
#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/printing/print_run.h"
#include "report/composer.h"
#include "report/csv_writer.h"

namespace tallowby::test {

struct ReportFixture {
    std::unique_ptr<AppState> state = std::make_unique<AppState>();
    AppState& s = *state;
    HeadingsRecord& h = s.settings.headings;

    ReportFixture() {
        h.printSection.fill(1);
        s.set.maxPupilIndex = 19;
        s.set.maxClassIndex = 9;
        pupil("Jane", "Smith", "G");
        s.set.classTable[0].className.set("Year 3");
        for (int k = 0; k < 8; ++k) h.testHeadings[k].set(kTestHeadings[k]);
        h.testRanges[0].set("Average");
        s.settings.testNames[0].testName[0].set("Reading Test");
    }

    static constexpr const char* kTestHeadings[8] = {"Raw Score", "Standardised Score", "Second Score", "Percentile",
                                                     "Age",       "y",                  "m",            "Range"};

    void pupil(const std::string& christian, const std::string& surname, const std::string& gender, int slot = 0) {
        PupilEntry& p = s.set.pupilTable[slot];
        p.inUse = -1;
        p.christianName.set(christian);
        p.surname.set(surname);
        p.gender.set(gender);
    }
    // Chooses alternative 0 of a cell and gives it the text.
    void choose(int subject, int section, int item, const std::string& text, int alternative = 0) {
        s.commentBank.setText(subject, section, item, alternative, text);
        s.session.selectionGrid[gridIndex(subject, section, item)] = static_cast<uint8_t>(alternative + 1);
    }
    // A score as the test panel stores it: the value + 1 (the range byte as given).
    void score(int subject, int test, int kind, int value) {
        s.session.reportBuffer.setTestScore(0, subject, test, kind, static_cast<uint8_t>(kind == 6 ? value : value + 1));
    }
    void showScores(int place, std::initializer_list<int> kinds) {
        h.testDisplay[place] = 1;
        for (int k : kinds) h.testScoreFlags[place][k] = 1;
    }

    ReportComposer composer() const { return composerFor(s); }
    std::vector<std::string> compose(const ReportScope& scope = ReportScope::wholeReport()) {
        return composer().compose(s.set.pupilTable[0], s.session.reportBuffer, s.session.selectionGrid, 0, scope);
    }
    std::string composeCsv() {
        CsvRowWriter row;
        composer().composeWholeReport(s.set.pupilTable[0], s.session.reportBuffer, s.session.selectionGrid, 0, &row);
        row.endRow();
        return row.text();
    }
};

}  // namespace tallowby::test
