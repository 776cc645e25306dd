// `vantrel chart`: the finished line, bar or point and figure chart of a stock as a PNG picture
// in the 4:3 shape the terminal shows.
#include <charconv>
#include <filesystem>
#include <fstream>

#include "charts/chart_picture.h"
#include "cli/commands.h"
#include "cli/database_access.h"
#include "cli/date_range_options.h"
#include "cli/stock_prices.h"
#include "db/database.h"
#include "gfx/picture_fit.h"
#include "gfx/png_writer.h"
#include "platform/io_result.h"

namespace vantrel::cli {
namespace {

// A chart is drawn in memory, encoded as PNG and put under the requested name only once it is
// completely written. The chart kind, the options and the target folder are checked before any
// prices are read, so a mistake in the line costs no work. The date limits then go to the drawing
// step as serial numbers, with infinities standing for a limit that was not given.
std::optional<ChartKind> kindOf(const std::string& word) {
    if (word == "line") return ChartKind::Line;
    if (word == "bar") return ChartKind::Bar;
    if (word == "pf") return ChartKind::PointFigure;
    return std::nullopt;
}

// The picture's size from "WIDTHxHEIGHT", and the page it is drawn on: the picture's width, and
// 350 rows for every 480 of its height, as the chart screen's rows are stretched to its 4:3 shape.
struct PictureSize {
    int width = 640, height = 480;
};

std::optional<PictureSize> pictureSize(const std::string& text) {
    const std::size_t x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    auto number = [](std::string_view digits) -> std::optional<int> {
        int value = 0;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size())
            return std::nullopt;
        return value;
    };
    const std::optional<int> w = number(std::string_view(text).substr(0, x));
    const std::optional<int> h = number(std::string_view(text).substr(x + 1));
    if (!w || !h || *w < 320 || *w > 3840 || *h < 240 || *h > 2160) return std::nullopt;
    return PictureSize{*w, *h};
}

std::optional<ChartGeometry> pageForPicture(const std::string& text) {
    const std::optional<PictureSize> size = pictureSize(text);
    if (!size) return std::nullopt;
    return ChartGeometry{size->width, (size->height * 350 + 240) / 480};
}

struct ViewReading {
    std::optional<ChartView> view;
    std::string error;
};

// The chart's view from the options that set what its keys set on the screen.
ViewReading viewOf(const Invocation& inv, ChartKind kind) {
    ViewReading r;
    ChartView view;
    const bool series = kind != ChartKind::PointFigure;
    auto fail = [&r](std::string error) {
        r.error = std::move(error);
        return r;
    };
    for (const char* option : {"--detail", "--ma", "--trend", "--rs"})
        if (!series && inv.has(option))
            return fail(std::string(option) + " is for the line and bar charts");
    for (const char* option : {"--box", "--reversal", "--by"})
        if (series && inv.has(option))
            return fail(std::string(option) + " is for the point and figure chart");
    view.detail = inv.has("--detail");
    view.trend = inv.has("--trend");
    view.relativeStrength = inv.has("--rs");
    if (std::optional<std::string> axis = inv.value("--axis")) {
        if (*axis == "zero")
            view.axis = AxisMode::Zero;
        else if (*axis == "fit")
            view.axis = AxisMode::Fit;
        else if (*axis == "log")
            view.axis = AxisMode::Log;
        else
            return fail("--axis is zero, fit or log");
    }
    if (std::optional<std::string> ma = inv.value("--ma")) {
        if (*ma == "50")
            view.averages = 1;
        else if (*ma == "50,200" || *ma == "200,50")
            view.averages = 2;
        else
            return fail("--ma is 50 or 50,200");
    }
    if (std::optional<std::string> box = inv.value("--box")) {
        std::optional<PFOptions> options = ParsePFBox(*box, view.pf);
        if (!options)
            return fail("--box is a percentage such as 5%, an amount such as 2.5, or atr");
        view.pf = *options;
    }
    if (std::optional<std::string> reversal = inv.value("--reversal")) {
        std::optional<int> boxes = ParseReversal(*reversal);
        if (!boxes) return fail("--reversal is a number of boxes from 1 to 9");
        view.pf.reversal = *boxes;
    }
    if (std::optional<std::string> by = inv.value("--by")) {
        if (*by != "close" && *by != "hl") return fail("--by is close or hl");
        view.pf.highLow = *by == "hl";
    }
    if (std::optional<std::string> size = inv.value("--size")) {
        std::optional<ChartGeometry> geometry = pageForPicture(*size);
        if (!geometry) return fail("--size is WIDTHxHEIGHT, from 320x240 up to 3840x2160");
        view.geometry = *geometry;
    }
    view.changed = inv.has("--size") || inv.has("--detail") || inv.has("--axis") ||
                   inv.has("--ma") || inv.has("--trend") || inv.has("--rs") || inv.has("--box") ||
                   inv.has("--reversal") || inv.has("--by");
    r.view = view;
    return r;
}

int runChart(Session& session, const Invocation& inv, CommandIo& io) {
    const std::optional<ChartKind> kind = kindOf(inv.operands[0]);
    if (!kind) return io.usage("unknown chart " + inv.operands[0] + " (line, bar or pf)");
    const std::optional<std::string> png = inv.value("--png");
    if (!png || png->empty()) return io.usage("name the picture file with --png FILE");
    if (*kind == ChartKind::PointFigure && (inv.has("--from") || inv.has("--to"))) {
        return io.usage("the point and figure chart covers the whole history (no --from, --to)");
    }
    const ViewReading view = viewOf(inv, *kind);
    if (!view.view) return io.usage(view.error);
    const std::filesystem::path folder = std::filesystem::path(*png).parent_path();
    std::error_code ec;
    if (!folder.empty() && !std::filesystem::is_directory(folder, ec)) {
        return io.failed("the folder " + folder.string() + " for the picture is not there");
    }
    const StockPricesReading reading = ReadStockPrices(
        session, inv, io, inv.operands[1],
        [](const StockEntry&) { return std::string("There are no prices on file!"); });
    if (!reading.prices) return reading.exitCode;
    const StockPrices& prices = *reading.prices;
    const DateSpan& dates = prices.dates;
    const double from =
        dates.from ? SerialOf(*dates.from) : -std::numeric_limits<double>::infinity();
    const double to = dates.to ? SerialOf(*dates.to) : std::numeric_limits<double>::infinity();
    // Relative strength needs the market index's values; an index without a price file has
    // none, which the chart says.
    std::vector<PriceRecord> index;
    if (view.view->relativeStrength && prices.stock.Ticker != MarketIndexTicker) {
        PriceReading read =
            ReadPriceFile(PriceFileNameIn(prices.database.dataDir, MarketIndexTicker));
        if (!read.error.empty()) return io.failed(read.error);
        index = std::move(read.records);
    }
    const std::optional<gfx::IndexedImage> picture =
        DrawChartInView(*kind, prices.records, index, prices.stock,
                        prices.database.settings.Country, *view.view, from, to);
    if (!picture) return io.failed("At least two prices are required for a graph...");
    // The page stretched to the picture's size, as the chart screen's pixels are shown.
    const std::optional<std::string> sizeText = inv.value("--size");
    // Written whole through a working copy beside the name (never through a link planted
    // there); a device, pipe or folder under the name is refused. A link the user named is
    // replaced by the picture, its target left alone.
    const platform::IoResult written =
        gfx::writePng(*png, sizeText ? gfx::scalePicture(*picture, pictureSize(*sizeText)->width,
                                                         pictureSize(*sizeText)->height)
                                     : gfx::asDisplayed(*picture));
    if (!written) {
        return io.failed("the picture " + *png + " could not be written");
    }
    return kExitOk;
}

}  // namespace

CommandInfo ChartCommandInfo() {
    return CommandInfo{
        .name = "chart",
        .synopsis = "line|bar|pf TICKER [--from DATE] [--to DATE] [view options] --png FILE",
        .summary = "draw a chart of a stock into a PNG picture",
        .details = {"The finished chart as the chart screen shows it, 640 by 480 pixels (the 4:3",
                    "shape of the screen), or drawn larger with --size: line (closing prices and",
                    "volume), bar (high, low and close) over --from to --to, or pf (point and",
                    "figure) over the whole history.",
                    "The ticker ###### or index names the market index. The view options draw",
                    "the chart as the chart screen does after its keys: --detail (D), --axis (A),",
                    "--ma (M), --trend (T), --rs (R); --box, --reversal, --by (B, point and",
                    "figure)."},
        .options = {{"--from", "DATE", "the first date charted (line, bar)"},
                    {"--to", "DATE", "the last date charted (line, bar)"},
                    {"--png", "FILE", "the picture file to write"},
                    {"--size", "WxH", "the picture's size, 640x480 up to 3840x2160"},
                    {"--detail", "", "every record, up to one a pixel (line, bar)"},
                    {"--axis", "zero|fit|log", "the price axis: from 0, fitted, logarithmic"},
                    {"--ma", "50|50,200", "moving averages of the close (line, bar)"},
                    {"--trend", "", "the buy/sell analysis' turning points and trend lines"},
                    {"--rs", "", "relative strength to the market index (right scale)"},
                    {"--box", "5%|AMOUNT|atr", "point and figure box size (default 5%)"},
                    {"--reversal", "N", "point and figure reversal in boxes, 1 to 9 (default 1)"},
                    {"--by", "close|hl", "point and figure by close or by high and low"}},
        .leastOperands = 2,
        .mostOperands = 2,
        .run = runChart,
        .marketIndexOperand = true,
    };
}

}  // namespace vantrel::cli
