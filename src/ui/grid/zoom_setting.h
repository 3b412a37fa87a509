#pragma once
// The grid's zoom, remembered between runs in a small settings file of its
// own beside the program's files ("window.ini", key "zoom", written by
// QSettings in its ini format; a file of the one line "zoom=150" is read
// too). It is a preference of this computer's screen, so it never goes into
// the headings record. The file is read as untrusted bytes: anything but a
// known zoom gives 100.
#include <string>

namespace tallowby {

inline constexpr const char* kZoomSettingFile = "window.ini";
inline constexpr int kZoomPercents[] = {100, 125, 150, 175, 200, 250, 300};
inline constexpr int kNormalZoom = 100;

std::string zoomSettingPath(const std::string& programFolder);

// The zoom stored in the program folder; kNormalZoom when the file is missing,
// unreadable or holds anything but a known zoom.
int readZoomSetting(const std::string& programFolder);
// Stores the zoom, keeping the file's other settings; a failed write throws
// IoError (store/file_io.h).
void writeZoomSetting(const std::string& programFolder, int percent);

// Whether the report beside the grid is shown (key "reportPreview", 1 or 0);
// shown unless the file says 0. A failed write throws IoError.
bool readPreviewShown(const std::string& programFolder);
void writePreviewShown(const std::string& programFolder, bool shown);

// The next zoom step up (direction 1) or down (-1); the same at either end.
int steppedZoom(int percent, int direction);

}  // namespace tallowby
