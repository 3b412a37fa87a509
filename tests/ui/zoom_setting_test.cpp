// The grid's zoom, kept in the program folder's window.ini.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string_view>

#include "store/file_io.h"
#include "store/program_folder.h"
#include "ui/grid/zoom_setting.h"

namespace tallowby::test {
namespace {

int parse(std::string_view text) {
    return parseZoomSetting({reinterpret_cast<const unsigned char*>(text.data()), text.size()});
}

TEST(ZoomSettingTest, ReadsAKnownZoomAndNothingElse) {
    struct Case { std::string_view text; int zoom; };
    const Case cases[] = {
        {"zoom=200\r\n", 200},
        {"  zoom = 150  \n", 150},
        {"[window]\nother=1\nzoom=300", 300},
        {"zoom=100\nzoom=250\n", 250},  // the last line counts
        {"", 100},
        {"zoom=175x", 100},
        {"zoom=180", 100},               // not a step
        {"zoom=-200", 100},
        {"zoom=0200", 100},
        {"zoom=99999999999999999999", 100},
        {std::string_view("zoom=2\0" "00", 9), 100},
        {"ZOOM=200", 100},
        {"zoom200", 100},
    };
    for (const Case& c : cases) EXPECT_EQ(parse(c.text), c.zoom) << c.text;
    EXPECT_EQ(parse(std::string(5000, ' ') + "zoom=200"), 100);  // far too large for a settings file
}

TEST(ZoomSettingTest, SurvivesARunAndIgnoresWhatIsNotAFile) {
    ProgramFolder folder;
    EXPECT_EQ(readZoomSetting(folder.root), 100);  // no file yet
    writeZoomSetting(folder.root, 250);
    EXPECT_EQ(readZoomSetting(folder.root), 250);
    std::ifstream in(zoomSettingPath(folder.root), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "zoom=250\r\n");

    std::filesystem::remove(zoomSettingPath(folder.root));
    std::filesystem::create_directory(zoomSettingPath(folder.root));  // a folder of that name
    EXPECT_EQ(readZoomSetting(folder.root), 100);
    EXPECT_THROW(writeZoomSetting(folder.root, 200), IoError);
}

TEST(ZoomSettingTest, AFailedWriteKeepsTheStoredZoom) {
    ProgramFolder folder;
    writeZoomSetting(folder.root, 150);
    FaultInjection::failNthWrite(1);
    EXPECT_THROW(writeZoomSetting(folder.root, 300), IoError);
    FaultInjection::reset();
    EXPECT_EQ(readZoomSetting(folder.root), 150);
}

TEST(ZoomSettingTest, StepsStopAtEitherEnd) {
    EXPECT_EQ(steppedZoom(100, 1), 125);
    EXPECT_EQ(steppedZoom(200, 1), 250);
    EXPECT_EQ(steppedZoom(300, 1), 300);
    EXPECT_EQ(steppedZoom(100, -1), 100);
    EXPECT_EQ(steppedZoom(150, -1), 125);
    EXPECT_EQ(steppedZoom(170, 1), 100);  // not a step: back to normal
}

}  // namespace
}  // namespace tallowby::test
