// A price file read as the reports and charts read it. Input: a flags byte (bit 0 whole-number
// prices, bit 1 the market index, bit 2 the DateFormat), then the file. Must hold: the whole
// records are read and a cut-off one left out; every text of the history keeps its documented
// width; the screen list shows no more lines than records; the advice is one of its codes and
// the same from the records as from the file's bytes; a chart takes at most 30 records and its
// scale and rows stay in their range.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "charts/chart_points.h"
#include "charts/price_scale.h"
#include "db/price_order.h"
#include "db/price_record.h"
#include "db/record_io.h"
#include "db/stock_entry.h"
#include "fuzz_support.h"
#include "reports/history_format.h"
#include "reports/history_lines.h"
#include "reports/trend_advice.h"

namespace {

using vantrel::PriceRecord;

void checkHistoryTexts(const PriceRecord& r, vantrel::PriceDigits digits) {
    for (const double price : {r.High, r.Low, r.Close}) {
        FUZZ_CHECK(vantrel::screenPrice(price, digits).size() <= 8);
        FUZZ_CHECK(vantrel::filePrice(price, digits).size() <= 8);
        FUZZ_CHECK(vantrel::printerPrice(price, digits).size() <= 8);
    }
    FUZZ_CHECK(vantrel::screenVolume(r.Volume).size() <= 10);
    FUZZ_CHECK(vantrel::fileVolume(r.Volume).size() <= 10);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vantrel::fuzz::FuzzInput in(data, size);
    const std::uint8_t flags = in.byte();
    const bool whole = flags & 1, marketIndex = flags & 2;
    const vantrel::PriceDigits digits =
        whole ? vantrel::PriceDigits::Whole : vantrel::PriceDigits::Decimals;
    const vantrel::DateOrder dateOrder = vantrel::DateOrderOf((flags >> 2) & 1);
    const std::string_view file = in.rest();
    const std::string path = vantrel::fuzz::WriteScratchFile("BHM.pce", file);
    const std::size_t wholeRecords = file.size() / PriceRecord::Size;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(file.data());

    const vantrel::PriceRecordsRead read = vantrel::readPriceRecords(path);
    FUZZ_CHECK(read.code == 0);
    FUZZ_CHECK(read.records.size() == wholeRecords);
    const std::vector<PriceRecord>& records = read.records;
    // Readers get the records in date order, records of one date in file order.
    std::vector<PriceRecord> onFile;
    for (std::size_t i = 0; i < wholeRecords; ++i) {
        onFile.push_back(PriceRecord::decode(std::span<const std::uint8_t, PriceRecord::Size>(
            bytes + i * PriceRecord::Size, PriceRecord::Size)));
    }
    vantrel::PutInDateOrder(onFile);
    FUZZ_CHECK(records == onFile);
    for (std::size_t i = 0; i < records.size(); ++i) {
        const PriceRecord& r = records[i];
        FUZZ_CHECK(r.DateText.size() <= PriceRecord::DateTextCapacity);
        FUZZ_CHECK(std::isfinite(r.DateSerial) && std::isfinite(r.Close));
        checkHistoryTexts(r, digits);
    }

    // The history report, its file and its printed pages.
    const vantrel::StockEntry stock = vantrel::StockEntry::padded(
        marketIndex ? "Dow Jones Index" : "Big Hill Mining Co.", marketIndex ? "######" : "BHM");
    const std::vector<std::string> fileLines = vantrel::historyFileLines(stock, records, digits);
    FUZZ_CHECK(fileLines.size() == records.size() + 4);
    const std::vector<std::string> printed = vantrel::printedHistory(stock, records, digits);
    const std::size_t pages =
        (records.size() + vantrel::kHistoryLinesPerPage - 1) / vantrel::kHistoryLinesPerPage;
    FUZZ_CHECK(printed.size() == pages * (6 + vantrel::kHistoryLinesPerPage + 3 + 1 + 1));

    vantrel::HistoryRange range;
    if (!records.empty()) range = {records.front().DateText, records.back().DateText};
    vantrel::HistoryLines lines(path, range, dateOrder, vantrel::HistoryColumnsOf(stock), digits);
    lines.scanAll();
    FUZZ_CHECK(lines.code() == 0);
    FUZZ_CHECK(lines.records() == static_cast<std::int64_t>(records.size()));
    FUZZ_CHECK(lines.known() <= records.size());
    for (std::size_t i = 0; i < lines.known(); ++i) FUZZ_CHECK(!lines.line(i).empty());

    // The buy/sell advice.
    const vantrel::AdviceCode advice = vantrel::adviceForRecords(records);
    FUZZ_CHECK(std::string_view("HBSUD").find(advice) != std::string_view::npos);
    FUZZ_CHECK(advice == vantrel::adviceForFileBytes(std::span<const std::uint8_t>(
                             bytes, wholeRecords * PriceRecord::Size)));

    // A line or bar chart of the whole file.
    if (!records.empty()) {
        const std::vector<PriceRecord> points = vantrel::ChartPointsInRange(
            records, records.front().DateSerial, records.back().DateSerial);
        FUZZ_CHECK(points.size() <= vantrel::MaxChartPoints);
        double largest = 0;
        for (const PriceRecord& r : points) largest = std::max({largest, r.High, r.Close});
        const double top = vantrel::AxisTopFor(largest);
        FUZZ_CHECK(top >= 1 && std::isfinite(top));
        for (const PriceRecord& r : points) {
            const int row = vantrel::PriceRow(r.Close, top, 300, 250);
            FUZZ_CHECK(row >= -32768 && row <= 32767);
        }
        FUZZ_CHECK(vantrel::FormatAxisValue(top, whole ? 27 : 28).size() <= 10);
        FUZZ_CHECK(vantrel::FormatAxisValue(largest, whole ? 27 : 28).size() <= 10);
    }
    return 0;
}
