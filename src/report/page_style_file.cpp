/*
 * Finds, loads and saves the pagestyle file in the program's data folder. loadPageStyle reads at
 * most kPageStyleFileLimit bytes and passes them to readPageStyleText. A missing file gives the
 * default style with no problem. An I/O error or a refused file gives the default style and a
 * message naming the path. savePageStyle writes pageStyleFileText's output through replaceFile.
 */
#include "report/page_style_file.h"

#include "store/file_io.h"

namespace tallowby {

std::string pageStylePath(const ProgramFiles& files) { return files.dataFolder() + "/pagestyle"; }

PageStyleReading loadPageStyle(const ProgramFiles& files) {
    const std::string path = pageStylePath(files);
    PageStyleReading reading;
    try {
        const auto bytes = fileio::readIfFileUpTo(path, kPageStyleFileLimit);
        // No file at all is not a problem: the reading stays the default style with no message.
        if (!bytes) return reading;
        reading = readPageStyleText(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    } catch (const IoError& error) {
        reading.problem = error.description;
    }
    // A refused reading may still hold values read before its bad line; resetting the style keeps
    // them out of reports.
    if (reading.problem) {
        reading.style = PageStyle{};
        reading.problem = "The page style file " + path + " could not be used, so reports are printed in the "
                          "typewriter style until the layout is set up again. " + *reading.problem;
    }
    return reading;
}

void savePageStyle(const ProgramFiles& files, const PageStyle& style) {
    const std::string text = pageStyleFileText(style);
    fileio::replaceFile(pageStylePath(files),
                        std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

}  // namespace tallowby
