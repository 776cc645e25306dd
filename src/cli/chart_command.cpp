// `vantrel chart`: the finished line, bar or point and figure chart of a stock as a PNG picture
// in the 4:3 shape the terminal shows.
#include <filesystem>
#include <fstream>

#include "charts/chart_picture.h"
#include "cli/commands.h"
#include "cli/database_access.h"
#include "cli/date_range_options.h"
#include "cli/stock_prices.h"
#include "db/database.h"
#include "gfx/headless_presenter.h"
#include "gfx/png_writer.h"

namespace vantrel::cli {
namespace {

std::optional<ChartKind> kindOf(const std::string& word) {
    if (word == "line") return ChartKind::Line;
    if (word == "bar") return ChartKind::Bar;
    if (word == "pf") return ChartKind::PointFigure;
    return std::nullopt;
}

// Writes the bytes through a temporary file beside `path`, renamed over it at the end, so a
// failed write leaves no half picture under the name.
bool writeWhole(const std::string& path, const std::string& bytes) {
    const std::string temporary = path + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            std::error_code ec;
            std::filesystem::remove(temporary, ec);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (!ec) return true;
    std::error_code ignored;  // the rename's failure is the answer, not the clearing up
    std::filesystem::remove(temporary, ignored);
    return false;
}

int runChart(const Invocation& inv, CommandIo& io) {
    const std::optional<ChartKind> kind = kindOf(inv.operands[0]);
    if (!kind) return io.usage("unknown chart " + inv.operands[0] + " (line, bar or pf)");
    const std::optional<std::string> png = inv.value("--png");
    if (!png || png->empty()) return io.usage("name the picture file with --png FILE");
    if (*kind == ChartKind::PointFigure && (inv.has("--from") || inv.has("--to"))) {
        return io.usage("the point and figure chart covers the whole history (no --from, --to)");
    }
    const std::filesystem::path folder = std::filesystem::path(*png).parent_path();
    std::error_code ec;
    if (!folder.empty() && !std::filesystem::is_directory(folder, ec)) {
        return io.failed("the folder " + folder.string() + " for the picture is not there");
    }
    const StockPricesReading reading = ReadStockPrices(
        inv, io, inv.operands[1],
        [](const StockEntry&) { return std::string("There are no prices on file!"); });
    if (!reading.prices) return reading.exitCode;
    const StockPrices& prices = *reading.prices;
    const DateSpan& dates = prices.dates;
    const double from =
        dates.from ? SerialOf(*dates.from) : -std::numeric_limits<double>::infinity();
    const double to = dates.to ? SerialOf(*dates.to) : std::numeric_limits<double>::infinity();
    const std::optional<gfx::IndexedImage> picture = DrawFinishedChart(
        *kind, prices.records, prices.stock, prices.database.settings.Country, from, to);
    if (!picture) return io.failed("At least two prices are required for a graph...");
    const std::string bytes = gfx::encodePng(gfx::asDisplayed(*picture));
    if (bytes.empty() || !writeWhole(*png, bytes)) {
        return io.failed("the picture " + *png + " could not be written");
    }
    return kExitOk;
}

}  // namespace

CommandSpec ChartCommandSpec() {
    return CommandSpec{
        .name = "chart",
        .synopsis = "line|bar|pf TICKER [--from DATE] [--to DATE] --png FILE",
        .summary = "draw a chart of a stock into a PNG picture",
        .details = {"The finished chart as the chart screen shows it, 640 by 480 pixels (the 4:3",
                    "shape of the screen): line (closing prices and volume), bar (high, low and",
                    "close) over --from to --to, or pf (point and figure) over the whole history.",
                    "The ticker ###### or index names the market index."},
        .options = {{"--from", "DATE", "the first date charted (line, bar)"},
                    {"--to", "DATE", "the last date charted (line, bar)"},
                    {"--png", "FILE", "the picture file to write"}},
        .leastOperands = 2,
        .mostOperands = 2,
        .run = runChart,
        .marketIndexOperand = true,
    };
}

}  // namespace vantrel::cli
