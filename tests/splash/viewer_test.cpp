// The viewer's run, in-process over recording graphics: what reaches the screen, in which
// order, what the console gets, and the exit codes.
#include "splash/viewer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "pcx_samples.h"
#include "support/temp_dir.h"

namespace vantrel {
namespace {

// Stands in for the graphics and the screen at once: start() hands out the object itself as the
// presenter. Calls through both interfaces go into the one events list, so a test can compare
// their order. The presenter side is inherited privately, so the viewer gets it from start()
// alone.
class RecordingGraphics : public ViewerGraphics, private gfx::Presenter {
  public:
    bool driverPresent = true;
    bool startWorks = true;
    std::vector<std::string> events;
    std::vector<gfx::IndexedImage> shown;

    bool makeAvailable(std::string& errorText) override {
        events.push_back("available");
        // Just the bare reason is given here; the "EGA/VGA: " in front of it, which FailureTable
        // expects, is the viewer's.
        if (!driverPresent) errorText = "Graphics hardware not detected";
        return driverPresent;
    }
    gfx::Presenter* start() override {
        events.push_back("start");
        return startWorks ? this : nullptr;
    }
    void close() override { events.push_back("close"); }

  private:
    void show(const gfx::IndexedImage& picture) override {
        events.push_back("show");
        // Keeps a copy, so the checks after the run don't depend on the viewer's own picture still
        // existing.
        shown.push_back(picture);
    }
    void clear() override { events.push_back("clear"); }
};

using Events = std::vector<std::string>;

class ViewerRun : public ::testing::Test {
  protected:
    ViewerRun() {
        settings.launchToken = "0123456789abcdefghijkl";
        // No waiting after the picture is shown, which keeps the tests quick.
        settings.showMilliseconds = 0;
        std::vector<std::uint8_t> palette(48);
        // Byte i is 255 - 4i, running from 255 down to 67, so all 48 differ and a mixed-up entry
        // or component shows. Entry 5 starts at byte 15: 195, 191, 187.
        for (int i = 0; i < 48; ++i) palette[i] = static_cast<std::uint8_t>(255 - i * 4);
        // One line of 80 bytes per plane: row 0 in colour 5 (planes 0 and 2).
        // Runs of 63 (FFh) and 17 (D1h) bytes fill each plane line.
        std::vector<std::uint8_t> data{0xFF, 0xFF, 0xD1, 0xFF, 0xFF, 0x00, 0xD1, 0x00,
                                       0xFF, 0xFF, 0xD1, 0xFF, 0xFF, 0x00, 0xD1, 0x00};
        // The data ends after row 0. The rows below must stay at index 0, which the check of pixel
        // (0, 1) relies on.
        picture = dir.write("TITLE.PCX", test::PcxFile(80, palette, data));
        dir.write("SHORT.PCX", std::string(60, '\x0A'));
        std::filesystem::create_directory(dir.prefix() + "FOLDER.PCX");
    }

    int run(const std::vector<std::string>& arguments) {
        // Empties the console first, so a test that runs the viewer several times sees the text of
        // the last run alone.
        console.str("");
        return RunViewer(arguments, settings, graphics, console);
    }

    test::TempDir dir;
    std::string picture;
    ViewerSettings settings;
    RecordingGraphics graphics;
    std::ostringstream console;
};

TEST_F(ViewerRun, ShowsThePictureOnceCompleteAndInItsColours) {
    EXPECT_EQ(run({dir.prefix() + "TITLE", settings.launchToken}), 0);
    EXPECT_EQ(graphics.events, (Events{"available", "start", "show"}));  // left on the screen
    EXPECT_EQ(console.str(), "");
    ASSERT_EQ(graphics.shown.size(), 1u);
    const gfx::IndexedImage& img = graphics.shown[0];
    // Pixel 300 lies in byte 37, inside the run of 63, and pixel 639 in byte 79, the end of the
    // run of 17, so both runs of a line are covered.
    for (int x : {0, 300, 639}) EXPECT_EQ(img.at(x, 0), 5);
    EXPECT_EQ(img.at(0, 1), 0);
    // Colour 5 shows the header's entry 5 through the six-bit DAC: 195, 191, 187 lose their
    // two low bits and come back as the nearest eight-bit levels.
    EXPECT_EQ(img.colours[5], (gfx::Rgb{194, 190, 186}));
    // Here the loss of two bits doesn't show: 255, 251 and 247 become 63, 62 and 61, and scaling
    // by 255/63 rounds them back to the same values.
    EXPECT_EQ(img.colours[0], (gfx::Rgb{255, 251, 247}));
}

TEST(ViewerSettings, ThePictureStaysThreeSecondsUnlessCaptured) {
    ::unsetenv("VANTSHOW_CAPTURE");
    // The variable is cleared before this check and again at the end, since it belongs to the
    // whole test process and would carry over to other tests.
    EXPECT_EQ(ViewerSettingsFromEnvironment().showMilliseconds, 3000);
    ::setenv("VANTSHOW_CAPTURE", "/dev/null", 1);
    EXPECT_EQ(ViewerSettingsFromEnvironment().showMilliseconds, 0);
    ::unsetenv("VANTSHOW_CAPTURE");
}

TEST_F(ViewerRun, FailureTable) {
    struct Case {
        const char* what;
        std::vector<std::string> arguments;
        bool driverPresent = true;
        bool startWorks = true;
        std::size_t heap = SIZE_MAX;
        int exitCode;
        std::string console;
        Events events;
    };
    const std::string token = settings.launchToken;
    // The rows follow the order of the viewer's checks: driver, token, graphics start, then the
    // picture. The first row has both no driver and a wrong token, and its code 1 shows that the
    // driver comes first. The wrong token differs from the right one in case alone. The folder
    // "sub" is never made in this fixture, so the path in the message has to be resolved without
    // it. Where graphics did start, a failure must end with "close".
    const std::vector<Case> cases = {
        {"no driver, before the token is looked at",
         {"TITLE", "wrong"},
         false,
         true,
         SIZE_MAX,
         1,
         "EGA/VGA: Graphics hardware not detected\n",
         {"available"}},
        {"wrong token",
         {dir.prefix() + "TITLE", "0123456789ABCDEFGHIJKL"},
         true,
         true,
         SIZE_MAX,
         0,
         "",
         {"available"}},
        {"token missing", {dir.prefix() + "TITLE"}, true, true, SIZE_MAX, 0, "", {"available"}},
        {"no arguments", {}, true, true, SIZE_MAX, 0, "", {"available"}},
        {"graphics do not start",
         {dir.prefix() + "TITLE", token},
         true,
         false,
         SIZE_MAX,
         0,
         "",
         {"available", "start"}},
        {"picture missing",
         {dir.prefix() + "sub/../NONE", token},
         true,
         true,
         SIZE_MAX,
         0,
         "File " + dir.prefix() + "NONE.PCX not found.\n",
         {"available", "start", "close"}},
        {"a directory of the picture's name",
         {dir.prefix() + "FOLDER", token},
         true,
         true,
         SIZE_MAX,
         0,
         "File " + dir.prefix() + "FOLDER.PCX not found.\n",
         {"available", "start", "close"}},
        {"file shorter than its header",
         {dir.prefix() + "SHORT", token},
         true,
         true,
         SIZE_MAX,
         100,
         "Disk read error in " + dir.prefix() + "SHORT.PCX.\n",
         {"available", "start", "close"}},
        {"no memory for the read buffer",
         {dir.prefix() + "TITLE", token},
         true,
         true,
         65520,
         203,
         "Not enough memory to load " + dir.prefix() + "TITLE.PCX.\n",
         {"available", "start", "close"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new recorder drops the events and switches of the row before, and the heap limit is
        // set for every row, so no row depends on its place in the table.
        graphics = RecordingGraphics{};
        graphics.driverPresent = c.driverPresent;
        graphics.startWorks = c.startWorks;
        settings.load.heapAvailable = c.heap;
        EXPECT_EQ(run(c.arguments), c.exitCode);
        EXPECT_EQ(console.str(), c.console);
        // Comparing the whole list also proves that nothing was shown, as no row expects a "show".
        EXPECT_EQ(graphics.events, c.events);
    }
}

}  // namespace
}  // namespace vantrel
