#include "ui/grid/zoom_setting.h"

#include <algorithm>
#include <iterator>

#include "store/file_io.h"

namespace tallowby {

namespace {

// A settings file is a few bytes; anything much larger is not ours.
constexpr uint64_t kLargestSettingFile = 4096;

bool knownZoom(int percent) { return std::find(std::begin(kZoomPercents), std::end(kZoomPercents), percent) != std::end(kZoomPercents); }

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return std::string(text.substr(first, last - first + 1));
}

// A value of at most three digits and nothing else; -1 otherwise.
int smallNumber(const std::string& text) {
    if (text.empty() || text.size() > 3) return -1;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

std::string zoomSettingPath(const std::string& programFolder) { return programFolder + "/" + kZoomSettingFile; }

int parseZoomSetting(std::span<const unsigned char> bytes) {
    if (bytes.size() > kLargestSettingFile) return kNormalZoom;
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    int zoom = kNormalZoom;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string line = trimmed(text.substr(start, end - start));
        start = end + 1;
        const auto equals = line.find('=');
        if (equals == std::string::npos || trimmed(std::string_view(line).substr(0, equals)) != "zoom") continue;
        const int value = smallNumber(trimmed(std::string_view(line).substr(equals + 1)));
        zoom = knownZoom(value) ? value : kNormalZoom;
    }
    return zoom;
}

int readZoomSetting(const std::string& programFolder) {
    const std::string path = zoomSettingPath(programFolder);
    const auto size = fileio::fileSize(path);  // nullopt for a folder or a missing file
    if (!size || *size > kLargestSettingFile) return kNormalZoom;
    try {
        const std::vector<uint8_t> bytes = fileio::readAll(path);
        return parseZoomSetting(bytes);
    } catch (const IoError&) {
        return kNormalZoom;  // an unreadable preference is no reason to stop
    }
}

void writeZoomSetting(const std::string& programFolder, int percent) {
    const std::string line = "zoom=" + std::to_string(knownZoom(percent) ? percent : kNormalZoom) + "\r\n";
    fileio::replaceFile(zoomSettingPath(programFolder),
                        std::span(reinterpret_cast<const uint8_t*>(line.data()), line.size()));
}

int steppedZoom(int percent, int direction) {
    const auto* at = std::find(std::begin(kZoomPercents), std::end(kZoomPercents), percent);
    if (at == std::end(kZoomPercents)) return kNormalZoom;
    if (direction > 0 && std::next(at) != std::end(kZoomPercents)) return *std::next(at);
    if (direction < 0 && at != std::begin(kZoomPercents)) return *std::prev(at);
    return percent;
}

}  // namespace tallowby
