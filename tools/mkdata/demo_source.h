#pragma once
// The demonstration pupil set in readable form (examples/demo-set.txt):
//     slots = 40            classes = 10
//     [class c]             name = ...
//     [pupil p]             christianName, surname, gender, dateOfBirth, class, senStage
//     [pupil p, report r]   date, stage, notes, and any number of
//                           choose = subject section item alternative
//                           test = subject test raw=12 standardised=95 ... range=4
// Numbers are counted from 1 as the program shows them; dates are YYYY-MM-DD.
#include <string>
#include <vector>

#include "comments/comment_bank.h"
#include "store/records.h"

namespace mkdata {

struct DemoSet {
    std::vector<tallowby::ClassEntry> classes;      // one per class slot
    std::vector<tallowby::PupilEntry> pupils;       // one per pupil slot
    std::vector<tallowby::PupilReports> reports;    // one per pupil slot
};

// Choices must name a comment that has a text in bank.
DemoSet readDemoSet(const std::string& path, const tallowby::CommentBank& bank);

// Writes senchild, senpname and sentname into folder.
void writeDemoSet(const DemoSet& set, const std::string& folder);

}  // namespace mkdata
