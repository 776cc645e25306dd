// The recognition of a CSV price file's layout from its header and first data lines, as the
// CSV import and its preview do it. Input: the header line, then the sample lines. Must hold:
// a layout names a separator of the three, a date and a close column of the header, no column
// twice and every column inside the header; no layout says which columns are missing.
#include <cstdint>
#include <set>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "import/csv_fields.h"
#include "import/csv_layout.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string_view> lines = vantrel::CsvLines(text);
    if (lines.empty()) return 0;
    for (const std::string_view line : lines)
        FUZZ_CHECK(line.find_first_of("\r\n") == std::string_view::npos);
    const std::vector<std::string_view> sample(lines.begin() + 1, lines.end());
    const vantrel::CsvRecognition found = vantrel::RecognizeCsvHeader(lines.front(), sample);
    if (!found.layout) {
        FUZZ_CHECK(!found.error.empty());
        return 0;
    }
    const vantrel::CsvLayout& l = *found.layout;
    FUZZ_CHECK(l.separator == ',' || l.separator == ';' || l.separator == '\t');
    FUZZ_CHECK(l.header == vantrel::CsvFields(lines.front(), l.separator));
    const auto columns = static_cast<int>(l.header.size());
    std::set<int> taken;
    for (const int c : {l.date, l.ticker, l.high, l.low, l.close, l.volume}) {
        FUZZ_CHECK(c >= -1 && c < columns);
        if (c >= 0) FUZZ_CHECK(taken.insert(c).second);
    }
    FUZZ_CHECK(l.date >= 0 && l.close >= 0);
    FUZZ_CHECK(!vantrel::TakenColumnsText(l).empty());
    FUZZ_CHECK(!vantrel::SeparatorName(l.separator).empty());
    return 0;
}
