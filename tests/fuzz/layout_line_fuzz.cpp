// One line of a user-described quote file under a layout taken from the input. Input: the
// 51-byte user.def record, the DateFormat, then the line. Must hold: a quote is sound
// (quote_checks.h), a layout without a ticker position gives every quote to the one stock,
// the fields of a comma layout stay inside the line, and reading is the same every time.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

#include "db/user_layout.h"
#include "fuzz_support.h"
#include "import/quote_line.h"
#include "quote_checks.h"

namespace {

bool inside(std::string_view part, std::string_view whole) {
    return part.empty() ||
           (std::less_equal<>()(whole.data(), part.data()) &&
            std::less_equal<>()(part.data() + part.size(), whole.data() + whole.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vantrel::fuzz::FuzzInput in(data, size);
    vantrel::UserLayout::Bytes record{};
    const std::string_view recordBytes = in.bytes(record.size());
    std::copy(recordBytes.begin(), recordBytes.end(), record.begin());
    const vantrel::UserLayout layout = vantrel::UserLayout::decode(record);
    const vantrel::LayoutRules rules = vantrel::RulesOf(layout);
    const vantrel::DateOrder dateOrder = vantrel::DateOrderOf(in.byte() & 1);
    const std::string_view line = vantrel::fuzz::AsReadLine(in.rest());
    const std::string oneStock = "ONE";

    const vantrel::LineReading reading = vantrel::ReadLayoutLine(line, rules, dateOrder, oneStock);
    vantrel::fuzz::CheckReading(reading, dateOrder);
    if (reading.quote) {
        vantrel::fuzz::CheckQuote(*reading.quote, dateOrder);
        if (rules.oneStock) FUZZ_CHECK(reading.quote->ticker == oneStock);
    }
    const vantrel::LineReading again = vantrel::ReadLayoutLine(line, rules, dateOrder, oneStock);
    FUZZ_CHECK(again.quote.has_value() == reading.quote.has_value());
    FUZZ_CHECK(!again.quote || (again.quote->record == reading.quote->record &&
                                again.quote->ticker == reading.quote->ticker));
    FUZZ_CHECK(again.quote || again.reason == reading.reason);

    if (rules.comma) {
        for (const std::uint16_t pos : {rules.datePos, rules.tickerPos, rules.closePos,
                                        std::uint16_t{1}, std::uint16_t{65535}}) {
            const std::string_view field = vantrel::LayoutField(line, pos);
            FUZZ_CHECK(inside(field, line));
            if (const auto date = vantrel::ReadFieldDate(field, rules)) {
                FUZZ_CHECK(date->year >= 1900);
                FUZZ_CHECK(vantrel::platform::isCalendarDate(date->year, date->month, date->day));
            }
        }
    }
    return 0;
}
