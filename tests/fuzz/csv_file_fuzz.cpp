// A whole CSV price file read as the CSV import reads it: its layout recognised from the
// header, the order of day and month decided from its dates, each line a record or a skip.
// Input: the DateFormat (bit 0 of the first byte), then the file. Must hold: without a layout
// nothing is read and the reason is given; with one, every row comes from a data line, in line
// order, with a ticker in upper case without blanks (when the file has a ticker column) and a
// sound record (quote_checks.h); rows and skips together are the data lines; the skipped lines
// kept are the first ones, each at most 255 characters.
#include <cstdint>
#include <numeric>
#include <string_view>

#include "fuzz_support.h"
#include "import/csv_reader.h"
#include "quote_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vantrel::fuzz::FuzzInput in(data, size);
    const vantrel::DateOrder dateOrder = vantrel::DateOrderOf(in.byte() & 1);
    const std::string_view text = in.rest();
    const vantrel::CsvReading r = vantrel::ReadCsvText(text, dateOrder);
    if (!r.layout) {
        FUZZ_CHECK(!r.error.empty());
        FUZZ_CHECK(r.rows.empty() && r.dataLines == 0);
        return 0;
    }
    const vantrel::CsvLayout& l = *r.layout;
    FUZZ_CHECK(l.separator == ',' || l.separator == ';' || l.separator == '\t');
    const auto columns = static_cast<int>(l.header.size());
    FUZZ_CHECK(l.date >= 0 && l.date < columns && l.close >= 0 && l.close < columns);
    FUZZ_CHECK(l.date != l.close);
    for (const int c : {l.ticker, l.high, l.low, l.volume}) FUZZ_CHECK(c >= -1 && c < columns);

    const std::int64_t skipped =
        std::accumulate(r.skipped.begin(), r.skipped.end(), std::int64_t{0});
    FUZZ_CHECK(static_cast<std::int64_t>(r.rows.size()) + skipped == r.dataLines);
    FUZZ_CHECK(r.skippedLines.size() ==
               std::min<std::size_t>(static_cast<std::size_t>(skipped),
                                     vantrel::ImportResult::MaxSkippedLines));
    FUZZ_CHECK(!r.rows.empty() ? !r.dateForm.empty() : true);
    std::int64_t previous = 0;
    for (const vantrel::CsvRow& row : r.rows) {
        FUZZ_CHECK(row.lineNumber > previous);
        previous = row.lineNumber;
        if (l.ticker != vantrel::CsvLayout::None) {
            FUZZ_CHECK(!row.ticker.empty());
            FUZZ_CHECK(row.ticker.find(' ') == std::string::npos);
            for (const char c : row.ticker) FUZZ_CHECK(c < 'a' || c > 'z');
        } else {
            FUZZ_CHECK(row.ticker.empty());
        }
        vantrel::fuzz::CheckRecord(row.record, dateOrder);
    }
    previous = 0;
    for (const vantrel::SkippedLine& s : r.skippedLines) {
        FUZZ_CHECK(s.lineNumber > previous);
        previous = s.lineNumber;
        FUZZ_CHECK(s.text.size() <= 255);
    }
    return 0;
}
