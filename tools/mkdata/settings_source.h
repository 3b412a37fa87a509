#pragma once
// The installed settings in readable form: headings.txt (`key = value` lines,
// one per field of the headings record) and testnames.txt (a [subject n]
// block of five test names for each subject).
#include <array>
#include <string>

#include "store/records.h"

namespace mkdata {

tallowby::HeadingsRecord readHeadings(const std::string& path);
std::array<tallowby::TestNames, tallowby::kSubjects> readTestNames(const std::string& path);

}  // namespace mkdata
