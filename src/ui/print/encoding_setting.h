#pragma once
// The encoding of report and export files, remembered between runs beside
// the zoom in the program's "window.ini" (key "encoding": "utf-8" or
// "windows-1252"). Like the zoom it belongs to this computer, not to the
// pupils' data, so it never goes into the headings record. The file is read
// as untrusted bytes: anything but the second name gives UTF-8.
#include <string>

#include "app/printing/output_encoding.h"

namespace tallowby {

OutputEncoding readEncodingSetting(const std::string& settingsFolder);
// Stores the encoding, keeping the file's other settings; a failed write
// throws IoError (store/file_io.h).
void writeEncodingSetting(const std::string& settingsFolder, OutputEncoding encoding);

}  // namespace tallowby
