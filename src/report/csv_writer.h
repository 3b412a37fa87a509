#pragma once
// The CSV writer the composer drives while a print run writes a CSV file.
// Fields go into *AppState::csvOut; every call does nothing unless csvMode is
// set. A row: "field","field",...,"field" then CR LF (newrecord).
#include <string>

#include "app/app_state.h"

namespace tallowby {

void lp(AppState& s, int a);  // field delimiter: 0 opens a field, 1 closes it
void csvbegin(AppState& s);
void csvend(AppState& s);
void csvnowt(AppState& s);    // an empty field
void csvprint(AppState& s);   // the line just composed, and one space, into the open field
void csv(AppState& s, const std::string& a);  // a whole field holding a, trimmed
void csvspecialtest(AppState& s, int ss, int fs);
void newrecord(AppState& s);  // the row end, CR LF

// Header row of a "CSV File + Header" run: one name per field of the report
// rows, in the same order. Names: "title", "date", "name", "birthdate",
// "class", "stage", "notes"; "sec<n>head" for the heading of section n,
// "sec<n>sub<m>head" for the heading of subject m in it, "sec<n>sub<m>" for
// the subject's text; "testitle" and "testsub1".."testsub15" for the separate
// test section.
void sencsvheads(AppState& s, int ssec, int fsec, int ssbj, int fsbj);

}  // namespace tallowby
