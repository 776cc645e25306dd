// `vantrel chart`: a picture file out; every refusal writes none.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "charts/chart_picture.h"
#include "charts/chart_viewer.h"
#include "cli/command.h"
#include "cli_fixture.h"
#include "db/database.h"
#include "gfx/headless_presenter.h"
#include "gfx/picture_fit.h"
#include "gfx/png_writer.h"
#include "support/file_bytes.h"
#include "ui/keys.h"

namespace vantrel::test {
namespace {

namespace fs = std::filesystem;

// The inherited fixture supplies the database: BHM with prices for 1, 2 and 4 June 1993, and FCO
// without a price file. Which pictures can be drawn follows from those days.
class ChartCommand : public CliDatabase {};

// Width and height from a PNG's header; 0 when the bytes are not a PNG.
std::pair<int, int> pngSize(const std::string& bytes) {
    // A PNG opens with an 8-byte signature, then the length and type of its first chunk, so the
    // width sits at byte 16 and the height at 20. Both are readable only from 24 bytes on.
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
    // PNG numbers are big-endian. The casts stop a byte of 0x80 or more from turning negative: 640
    // is stored as 00 00 02 80, giving 2 * 256 + 128.
    auto word = [&](std::size_t at) {
        return (static_cast<unsigned char>(bytes[at]) << 24) |
               (static_cast<unsigned char>(bytes[at + 1]) << 16) |
               (static_cast<unsigned char>(bytes[at + 2]) << 8) |
               static_cast<unsigned char>(bytes[at + 3]);
    };
    return {static_cast<int>(word(16)), static_cast<int>(word(20))};
}

TEST_F(ChartCommand, EachChartBecomesAFourByThreePicture) {
    for (const char* kind : {"line", "bar", "pf"}) {
        SCOPED_TRACE(kind);
        const std::string png = dir.prefix() + kind + ".png";
        const CliRun r = run({"chart", kind, "BHM", "--png", png});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(pngSize(readFileBytes(png)), (std::pair<int, int>{640, 480}));
    }
    // Starting at 2 June leaves two of BHM's three prices, just enough for a graph. The relative
    // name lands in the start folder, and the bytes must differ from the line.png the loop above
    // wrote.
    const CliRun ranged = run({"chart", "line", "BHM", "--from", "1993-06-02", "--png", "r.png"});
    EXPECT_EQ(ranged.exitCode, 0) << ranged.err;
    EXPECT_NE(readFileBytes(dir.prefix() + "r.png"), readFileBytes(dir.prefix() + "line.png"));
}

// 300 weekdays from Monday 4 January 1993, waving, and an index missing every fifth day.
std::vector<PriceRecord> longHistory(double level, int skip) {
    std::vector<PriceRecord> out;
    double serial = MakeDateSerial(1993, 1, 4);
    for (int i = 0; i < 300; ++i, serial += i % 5 == 0 ? 3 : 1) {
        if (skip > 0 && i % skip == 0) continue;
        PriceRecord r = DataFolder::price("d" + std::to_string(i), serial,
                                          level + 0.2 * level * std::sin(i / 12.0));
        r.High = r.Close * 1.01;
        r.Low = r.Close * 0.98;
        r.Volume = 1000 + i % 17 * 50;
        out.push_back(r);
    }
    return out;
}

TEST_F(ChartCommand, SizeDrawsTheChartLargerWithTheSameLettering) {
    writePrices("BHM", longHistory(18000, 0));
    struct Case {
        std::string size;
        std::pair<int, int> pixels;
    };
    for (const Case& c : {Case{"1920x1080", {1920, 1080}}, Case{"3840x2160", {3840, 2160}},
                          Case{"320x240", {320, 240}}, Case{"800x600", {800, 600}}}) {
        for (const char* kind : {"line", "bar", "pf"}) {
            SCOPED_TRACE(c.size + " " + kind);
            const CliRun r = run({"chart", kind, "BHM", "--size", c.size, "--png", "s.png"});
            ASSERT_EQ(r.exitCode, cli::kExitOk) << r.err;
            EXPECT_EQ(pngSize(readFileBytes(dir.prefix() + "s.png")), c.pixels);
        }
    }
    // The same lettering, not a picture scaled up: the title of a chart twice as wide is as
    // wide as on the chart screen.
    const StockEntry stock = readIndex()[1];
    auto titleWidth = [](const gfx::IndexedImage& image) {
        int left = image.width, right = -1;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < image.width; ++x)
                if (image.at(x, y) == 12) left = std::min(left, x), right = std::max(right, x);
        return right - left;
    };
    ChartView wide;
    wide.changed = true;
    wide.geometry = {1280, 700};
    ChartView screen;
    screen.changed = true;
    const std::vector<PriceRecord> prices = longHistory(18000, 0);
    EXPECT_EQ(titleWidth(*DrawChartInView(ChartKind::Line, prices, {}, stock, 61, wide)),
              titleWidth(*DrawChartInView(ChartKind::Line, prices, {}, stock, 61, screen)));
    for (const char* bad : {"100x2000", "4000x2000", "640", "640x", "x480", "640x480x2", "axb"}) {
        const CliRun r = run({"chart", "line", "BHM", "--size", bad, "--png", "c.png"});
        EXPECT_EQ(r.exitCode, cli::kExitUsage) << bad;
        EXPECT_NE(r.err.find("--size is WIDTHxHEIGHT"), std::string::npos) << r.err;
    }
}

// The Country of the fixture's settings (whole-number labels).
constexpr int kFixtureCountry = 27;

TEST_F(ChartCommand, ViewOptionsDrawWhatTheChartKeysDraw) {
    const std::vector<PriceRecord> prices = longHistory(18000, 0);
    const std::vector<PriceRecord> index = longHistory(3000, 5);
    writePrices("BHM", prices);
    writePrices("######", index);
    const StockEntry stock = readIndex()[1];
    struct Case {
        ChartKind kind;
        std::vector<std::string> options;
        std::vector<std::uint16_t> keys;  // the same view on the chart screen
        PFOptions pf;                     // what the options dialog would be given
    };
    const Case cases[] = {
        {ChartKind::Line,
         {"line", "--detail", "--axis", "fit", "--ma", "50,200", "--trend", "--rs"},
         {'d', 'a', 'm', 'm', 't', 'r'},
         {}},
        {ChartKind::Bar, {"bar", "--axis", "log", "--ma", "50"}, {'a', 'a', 'm'}, {}},
        {ChartKind::PointFigure,
         {"pf", "--box", "1.5%", "--reversal", "3", "--by", "hl", "--axis", "fit"},
         {'a'},
         {BoxMode::Percent, 1.5, 3, true}},
        {ChartKind::PointFigure, {"pf", "--box", "atr"}, {}, {BoxMode::Atr, 0, 1, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options[0] + " " + c.options[1]);
        std::vector<std::string> arguments{"chart"};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        arguments.insert(arguments.begin() + 2, "BHM");
        arguments.insert(arguments.end(), {"--png", "v.png"});
        const CliRun r = run(arguments);
        ASSERT_EQ(r.exitCode, cli::kExitOk) << r.err;

        ChartViewer viewer(c.kind, prices, index, ChartTitle{stock.Name, kFixtureCountry}, false,
                           -std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::infinity());
        for (std::uint16_t k : c.keys) viewer.applyKey(k);
        if (c.kind == ChartKind::PointFigure) viewer.setPFOptions(c.pf);
        viewer.view().hint = false;  // the key hint is the screen's alone
        gfx::ChartDisplay g;
        g.setGraphicsMode();
        g.setDrawingPage(1);
        viewer.draw(g);
        // (Compared as a truth: a difference would print two pictures' bytes.)
        EXPECT_TRUE(readFileBytes(dir.prefix() + "v.png") ==
                    gfx::encodePng(gfx::asDisplayed(g.shownImage())));
    }
}

TEST_F(ChartCommand, RefusalsWriteNoPicture) {
    struct Case {
        std::vector<std::string> arguments;
        int exitCode;
        std::string errHas;
    };
    const Case cases[] = {
        {{"chart", "pie", "BHM", "--png", "c.png"}, 2, "unknown chart pie"},
        {{"chart", "line", "BHM"}, 2, "name the picture file with --png FILE"},
        {{"chart", "pf", "BHM", "--from", "1993-06-02", "--png", "c.png"},
         2,
         "covers the whole history"},
        {{"chart", "line", "BHM", "--png", "nowhere/c.png"},
         1,
         "the folder nowhere for the picture is not there"},
        {{"chart", "bar", "FCO", "--png", "c.png"}, 1, "There are no prices on file!"},
        {{"chart", "line", "BHM", "--from", "1993-06-04", "--png", "c.png"},
         1,
         "At least two prices are required for a graph..."},
        {{"chart", "line", "NOPE", "--png", "c.png"}, 1, "no stock with the ticker NOPE"},
        {{"chart", "line", "BHM", "--axis", "flat", "--png", "c.png"}, 2, "--axis is zero, fit"},
        {{"chart", "line", "BHM", "--ma", "20", "--png", "c.png"}, 2, "--ma is 50 or 50,200"},
        {{"chart", "pf", "BHM", "--box", "0%", "--png", "c.png"}, 2, "--box is a percentage"},
        {{"chart", "pf", "BHM", "--reversal", "10", "--png", "c.png"}, 2, "from 1 to 9"},
        {{"chart", "pf", "BHM", "--by", "open", "--png", "c.png"}, 2, "--by is close or hl"},
        {{"chart", "pf", "BHM", "--trend", "--png", "c.png"}, 2, "for the line and bar charts"},
        {{"chart", "bar", "BHM", "--box", "5%", "--png", "c.png"},
         2,
         "for the point and figure chart"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.errHas);
        const CliRun r = run(c.arguments);
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_NE(r.err.find(c.errHas), std::string::npos) << r.err;
        EXPECT_FALSE(fs::exists(dir.prefix() + "c.png"));
        EXPECT_FALSE(fs::exists(dir.prefix() + "c.png.part"));
    }
}

TEST_F(ChartCommand, APictureThatCannotTakeItsNameIsAFailure) {
    // A folder stands where the picture would go: the bytes are written, the name is not.
    fs::create_directory(dir.prefix() + "pics");
    for (const std::string& png : {dir.prefix() + "pics", dir.prefix() + "pics/"}) {
        SCOPED_TRACE(png);
        const CliRun r = run({"chart", "line", "BHM", "--png", png});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_NE(r.err.find("could not be written"), std::string::npos) << r.err;
        EXPECT_TRUE(fs::is_directory(dir.prefix() + "pics"));
        EXPECT_EQ(workingCopiesIn(dir.prefix()), "");
    }
}

// What stands under the picture's name, or under its working copy's, is never written through:
// a pipe is refused; a link the user named becomes the picture, its target left as it was; a
// link planted at the working copy's name is removed, not followed. Nothing outside the folder
// changes.
TEST_F(ChartCommand, ThePictureIsNeverWrittenThroughALinkOrIntoAPipe) {
    const fs::path outside = dir.path() / "outside";
    fs::create_directory(outside);
    writeFileBytes((outside / "victim").string(), "not a picture");
    const std::string fifo = dir.prefix() + "pipe.png";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    CliRun r = run({"chart", "line", "BHM", "--png", fifo});
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_EQ(fs::status(fifo).type(), fs::file_type::fifo);

    for (const char* linked : {"link.png", "dangling.png"}) {
        SCOPED_TRACE(linked);
        const fs::path target =
            std::string(linked) == "link.png" ? outside / "victim" : outside / "none";
        fs::create_symlink(target, dir.path() / linked);
        r = run({"chart", "line", "BHM", "--png", dir.prefix() + linked});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir.path() / linked)));
        EXPECT_EQ(readFileBytes(dir.prefix() + linked).substr(1, 3), "PNG");
    }
    fs::create_symlink(outside / "victim", dir.path() / "planted.png.$$$");
    r = run({"chart", "line", "BHM", "--png", dir.prefix() + "planted.png"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(readFileBytes(dir.prefix() + "planted.png").substr(1, 3), "PNG");

    EXPECT_EQ(readFileBytes((outside / "victim").string()), "not a picture");
    EXPECT_FALSE(fs::exists(outside / "none"));
    EXPECT_EQ(workingCopiesIn(dir.prefix()), "");
}

}  // namespace
}  // namespace vantrel::test
