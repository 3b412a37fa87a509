// The line that tells which pupil file set, class, pupil and report are open.
#include <gtest/gtest.h>

#include "app/window/where_you_are.h"

namespace tallowby::test {
namespace {

// Pupil 7 in class 2 with report 1 is shown as "Class 3" and "Report 2" by the tests below. The
// report store sits in SENDATA under the program folder, which mainSetOpen accepts as the main
// set.
AppState withPupil() {
    AppState s;
    s.files.folder = "/opt/tallowby";
    s.set.reportStorePath = "/opt/tallowby/SENDATA/senchild";
    s.session.currentClass = 2;
    s.set.classTable[2].className.set("4B");
    s.session.currentPupil = 7;
    s.set.pupilTable[7].christianName.set("Amy");
    s.set.pupilTable[7].surname.set("Adams");
    s.session.currentReport = 1;
    return s;
}

TEST(WhereYouAreTest, MainSetClassPupilAndReport) {
    AppState s = withPupil();
    // The expected line prints this day count as "5/ 3/ 2000": day and month get a leading space,
    // not a zero.
    s.set.pupilTable[7].reportDates[1] = 36590;  // 5 March 2000
    EXPECT_TRUE(mainSetOpen(s));
    EXPECT_EQ(whereYouAreLine(whereYouAre(s)), "Main pupil files - Class 3: 4B - Amy Adams - Report 2: 5/ 3/ 2000");
    // A zero date drops the date part and its colon, leaving only the report number.
    s.set.pupilTable[7].reportDates[1] = 0;
    EXPECT_EQ(whereYouAre(s).report, "Report 2");
}

TEST(WhereYouAreTest, AnAdditionalSetShowsItsFullPath) {
    AppState s = withPupil();
    s.set.reportStorePath = "/home/teacher/Year 5/SENDATA/SENCHILD";
    const WhereYouAre where = whereYouAre(s);
    EXPECT_FALSE(mainSetOpen(s));
    // The shown path is the store path with its last component cut off.
    EXPECT_EQ(where.pupilFiles, "Additional pupil files: /home/teacher/Year 5/SENDATA");
}

TEST(WhereYouAreTest, AClassWithoutNameOrPupils) {
    AppState s = withPupil();
    // An empty class name drops the ": name" part. A pupil of -1 gives "No pupil" and no report
    // part at all, even though the report is also -1.
    s.set.classTable[2].className.set("");
    s.session.currentPupil = -1;
    s.session.currentReport = -1;
    EXPECT_EQ(whereYouAreLine(whereYouAre(s)), "Main pupil files - Class 3 - No pupil");
}

}  // namespace
}  // namespace tallowby::test
