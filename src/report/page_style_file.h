#pragma once
// The page style file "pagestyle" in SENDATA, beside the headings file.
#include <string>

#include "report/page_style.h"
#include "store/program_files.h"

namespace tallowby {

std::string pageStylePath(const ProgramFiles& files);

// Today's style when there is no file; a file that cannot be read or is
// damaged gives today's style and the problem in words, naming the file.
PageStyleReading loadPageStyle(const ProgramFiles& files);

// Replaces the file whole (a temporary file renamed over it); throws IoError.
void savePageStyle(const ProgramFiles& files, const PageStyle& style);

}  // namespace tallowby
