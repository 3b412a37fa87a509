#pragma once
// A class of today's names (class 3 of the standard set, slots 10 to 18), each
// with report 2 holding a chosen comment and notes, and whether Windows-1252
// can write the pupil's names. Stored as the store stores any text
// (FixedText::set), as typing or importing them does.
#include "cli/set_fixture.h"

namespace tallowby::test {

struct RealName {
    const char* christian;
    const char* surname;
    const char* gender;
    bool fitsWindows1252;
};

inline constexpr RealName kRealNames[] = {
    {"\xC5\x81ucja", "Wi\xC5\x9Bniewska", "G", false},
    {"Anton\xC3\xADn", "Dvo\xC5\x99\xC3\xA1k", "B", false},
    {"Elif", "Y\xC4\xB1lmaz", "G", false},
    {"\xC8\x98tefan", "Popescu", "B", false},
    {"V\xC4\x83n An", "Nguy\xE1\xBB\x85n", "B", false},
    {"Si\xC3\xA2n", "Jones", "G", true},
    {"Aoife", "N\xC3\xAD Bhriain", "G", true},
    {"Se\xC3\xA1n", "O\xE2\x80\x99" "Brien", "B", true},
    {"Zo\xC3\xAB", "Brown", "G", true},
};
inline constexpr int kFirstRealNameSlot = 10;
inline constexpr int kRealNamesClass = 2;

inline std::string fullName(const RealName& name) { return std::string(name.christian) + " " + name.surname; }

// Adds the class to a standard set (fillStandardSet) and writes it again.
inline void addRealNames(SetFixture& f) {
    f.classes[kRealNamesClass].className.set("Year 5");
    for (int k = 0; k < static_cast<int>(std::size(kRealNames)); ++k) {
        const int slot = kFirstRealNameSlot + k;
        const RealName& name = kRealNames[k];
        f.addPupil(slot, name.christian, name.surname, name.gender, kRealNamesClass);
        for (int r = 0; r < kReports; ++r) f.records[slot].setNotes(r, "");
        f.choose(slot, 1, 0, 0, 0, 2);  // "X likes reading"
        f.records[slot].setNotes(1, "Settled well");
    }
    f.write();
}

}  // namespace tallowby::test
