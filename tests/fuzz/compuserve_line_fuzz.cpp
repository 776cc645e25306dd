// One line of a CompuServe quote file, as the import reads it. Input: today's month and year,
// the DateFormat, then the line. Must hold: a quote is sound (quote_checks.h), its date lies in
// the twelve months up to today's month, and reading is the same every time.
#include <cstdint>

#include "fuzz_support.h"
#include "import/quote_line.h"
#include "quote_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vantrel::fuzz::FuzzInput in(data, size);
    vantrel::platform::CalendarDate today;
    today.month = static_cast<std::uint16_t>(1 + in.byte() % 12);
    today.year = static_cast<std::uint16_t>(1980 + in.byte() % 80);
    today.day = static_cast<std::uint16_t>(1 + in.byte() % 28);
    const vantrel::DateOrder dateOrder = vantrel::DateOrderOf(in.byte() & 1);
    const std::string_view line = vantrel::fuzz::AsReadLine(in.rest());

    const vantrel::LineReading reading = vantrel::ReadCompuServeLine(line, today, dateOrder);
    vantrel::fuzz::CheckReading(reading, dateOrder);
    if (reading.quote) {
        // The quote's year is this year's or, for a month still to come, last year's.
        const vantrel::DateParts date = vantrel::fuzz::CheckQuote(*reading.quote, dateOrder);
        if (date.month > today.month)
            FUZZ_CHECK(date.year == today.year - 1);
        else
            FUZZ_CHECK(date.year == today.year);
    }
    const vantrel::LineReading again = vantrel::ReadCompuServeLine(line, today, dateOrder);
    FUZZ_CHECK(again.quote.has_value() == reading.quote.has_value());
    FUZZ_CHECK(!again.quote || again.quote->record == reading.quote->record);
    return 0;
}
