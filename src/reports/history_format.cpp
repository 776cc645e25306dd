// The stock history's texts.
#include "reports/history_format.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "db/database.h"
#include "db/price_text.h"
#include "db/text_field.h"
#include "db/ticker_rules.h"

namespace vantrel {
namespace {

// A price text (FixedPriceText) appended to `out`, right-aligned in `width`.
void appendFixed(std::string& out, double value, int decimals, int width = 0) {
    char text[kFixedPriceTextMost];
    const std::size_t length = WriteFixedPriceText(text, value, decimals);
    if (static_cast<int>(length) < width) out.append(static_cast<std::size_t>(width) - length, ' ');
    out.append(text, length);
}

std::string fixed(double value, int decimals, int width = 0) {
    std::string out;
    appendFixed(out, value, decimals, width);
    return out;
}

// Keeps the left end, so a number that is too long loses decimals before it loses leading digits:
// 12345.678 takes nine characters and becomes "12345.67" at eight.
std::string cut(std::string text, std::size_t most) {
    if (text.size() > most) text.resize(most);
    return text;
}

std::string rightAligned(std::string_view text, std::size_t width) {
    if (text.size() >= width) return std::string(text);
    return std::string(width - text.size(), ' ') + std::string(text);
}

// Removes the point and the two decimals behind it.
std::string withoutDecimals(std::string text) {
    // Also works on a text that was already cut short, because erase stops at the end: "123456.7"
    // becomes "123456".
    const std::size_t point = text.find('.');
    if (point != std::string::npos) text.erase(point, 3);
    return text;
}

// The fixed run covers the lead-in "Stock history for: " of the title line; the rest follows the
// name without its padding. Changing the title's wording means changing this run too.
std::string underline(const StockEntry& stock) {
    return "===================" + std::string(trimTrailingBlanks(stock.Name).size(), '=');
}

constexpr const char* kBlanks3 = "   ";

}  // namespace

bool WholeNumberPrices(std::uint16_t country) {
    return country == 27;
}

PriceDigits PriceDigitsFor(std::uint16_t country) {
    return WholeNumberPrices(country) ? PriceDigits::Whole : PriceDigits::Decimals;
}

bool isMarketIndex(const StockEntry& stock) {
    return TrimmedTicker(stock.Ticker) == MarketIndexTicker;
}

HistoryColumns HistoryColumnsOf(const StockEntry& stock) {
    return isMarketIndex(stock) ? HistoryColumns::MarketIndex : HistoryColumns::Stock;
}

std::string screenPrice(double value, PriceDigits digits) {
    if (digits == PriceDigits::Decimals) return cut(fixed(value, 3, 8), 8);
    std::string text = fixed(value, 3);
    text = text.substr(0, text.find('.'));
    return cut(rightAligned(text, 8), 8);
}

std::string filePrice(double value, PriceDigits digits) {
    std::string text = cut(fixed(value, 2), 8);
    return digits == PriceDigits::Whole ? withoutDecimals(text) : text;
}

std::string printerPrice(double value, PriceDigits digits) {
    std::string text = cut(fixed(value, 2, 8), 8);
    return digits == PriceDigits::Whole ? padBlanks(withoutDecimals(text), 8) : text;
}

// The largest 32-bit volume, 2147483647, just fits in ten characters; the cut takes effect on a
// negative volume of ten digits, where the sign makes eleven.
std::string screenVolume(std::int32_t volume) {
    return cut(rightAligned(std::to_string(volume), 10), 10);
}

std::string fileVolume(std::int32_t volume) {
    return cut(std::to_string(volume), 10);
}

std::string historyScreenLine(const PriceRecord& r, HistoryColumns columns, PriceDigits digits) {
    if (columns == HistoryColumns::MarketIndex)
        return r.DateText + kBlanks3 + screenPrice(r.Close, digits);
    return r.DateText + kBlanks3 + screenPrice(r.High, digits) + kBlanks3 +
           screenPrice(r.Low, digits) + kBlanks3 + screenPrice(r.Close, digits) + kBlanks3 +
           screenVolume(r.Volume);
}

namespace {

// filePrice and fileVolume written at `at`, answering where they end.
char* putFilePrice(char* at, double value, PriceDigits digits) {
    char text[kFixedPriceTextMost];
    std::size_t length = std::min<std::size_t>(WriteFixedPriceText(text, value, 2), 8);
    if (digits == PriceDigits::Whole) {
        // Without the point and the (at most two) decimals behind it.
        const char* point = std::find(text, text + length, '.');
        const auto before = static_cast<std::size_t>(point - text);
        const std::size_t after = std::min(length, before + 3);
        std::memmove(text + before, text + after, length - after);
        length -= after - before;
    }
    for (std::size_t i = 0; i < length; ++i) at[i] = text[i];
    return at + length;
}

char* putFileVolume(char* at, std::int32_t volume) {
    char digits[16];
    const std::to_chars_result r = std::to_chars(digits, digits + sizeof digits, volume);
    const std::size_t length = std::min<std::size_t>(static_cast<std::size_t>(r.ptr - digits), 10);
    for (std::size_t i = 0; i < length; ++i) at[i] = digits[i];
    return at + length;
}

}  // namespace

void appendHistoryFileLine(std::string& out, const PriceFields& r, HistoryColumns columns,
                           PriceDigits digits) {
    // The longest line: a date of 10, three prices of 8, a volume of 10 and the commas.
    char line[PriceRecord::DateTextCapacity + 3 * 9 + 11];
    char* at = line;
    for (char c : r.DateText) *at++ = c;
    *at++ = ',';
    if (columns == HistoryColumns::MarketIndex) {
        at = putFilePrice(at, r.Close, digits);
    } else {
        at = putFilePrice(at, r.High, digits);
        *at++ = ',';
        at = putFilePrice(at, r.Low, digits);
        *at++ = ',';
        at = putFilePrice(at, r.Close, digits);
        *at++ = ',';
        at = putFileVolume(at, r.Volume);
    }
    out.append(line, static_cast<std::size_t>(at - line));
}

std::string historyFileLine(const PriceRecord& r, HistoryColumns columns, PriceDigits digits) {
    std::string line;
    appendHistoryFileLine(line, PriceFields::of(r), columns, digits);
    return line;
}

std::string historyPrinterLine(const PriceRecord& r, HistoryColumns columns, PriceDigits digits) {
    if (columns == HistoryColumns::MarketIndex)
        return r.DateText + "    " + printerPrice(r.Close, digits);
    return r.DateText + kBlanks3 + printerPrice(r.High, digits) + kBlanks3 +
           printerPrice(r.Low, digits) + kBlanks3 + printerPrice(r.Close, digits) + kBlanks3 +
           screenVolume(r.Volume);
}

std::string historyScreenHeader(HistoryColumns columns) {
    return columns == HistoryColumns::MarketIndex
               ? "Date             Index Value    "
               : "Date             High        Low      Close       Volume    ";
}

std::string historyFileName(const StockEntry& stock) {
    if (isMarketIndex(stock)) return "MKTINDEX.HST";
    std::string name;
    // Blanks inside the ticker go as well as those at its end: "AB C  " gives "ABC.HST".
    for (char c : stock.Ticker)
        if (c != ' ') name += c;
    return name + ".HST";
}

std::vector<std::string> historyFileLines(const StockEntry& stock,
                                          const std::vector<PriceRecord>& records,
                                          PriceDigits digits) {
    const HistoryColumns columns = HistoryColumnsOf(stock);
    std::vector<std::string> lines;
    lines.reserve(records.size() + 4);
    lines.push_back("Stock history for: " + stock.Name);
    lines.push_back(underline(stock));
    lines.emplace_back();
    lines.emplace_back(columns == HistoryColumns::MarketIndex ? "Date,Index Value"
                                                              : "Date,High,Low,Close,Volume");
    for (const PriceRecord& r : records) lines.push_back(historyFileLine(r, columns, digits));
    return lines;
}

std::vector<std::string> PrintHistoryHeader(const StockEntry& stock) {
    const bool index = isMarketIndex(stock);
    return {"Stock history for: " + stock.Name,
            underline(stock),
            "",
            index ? "Date            Index Value"
                  : "Date             High        Low      Close       Volume",
            index ? "----            -----------"
                  : "----             ----        ---      -----       ------",
            ""};
}

std::vector<std::string> printedHistory(const StockEntry& stock,
                                        const std::vector<PriceRecord>& records,
                                        PriceDigits digits) {
    if (records.empty()) return {};
    const HistoryColumns columns = HistoryColumnsOf(stock);
    const std::size_t pages = (records.size() + kHistoryLinesPerPage - 1) / kHistoryLinesPerPage;
    std::vector<std::string> out;
    std::size_t page = 0;
    int lines = 0;
    auto footer = [&] {
        ++page;
        out.insert(out.end(), 3, std::string());
        out.push_back("Page " + std::to_string(page) + " of " + std::to_string(pages));
        out.emplace_back(kFormFeedLine);
    };
    const std::vector<std::string> header = PrintHistoryHeader(stock);
    out.insert(out.end(), header.begin(), header.end());
    for (std::size_t i = 0; i < records.size(); ++i) {
        out.push_back(historyPrinterLine(records[i], columns, digits));
        if (++lines == kHistoryLinesPerPage) {
            footer();
            if (i + 1 < records.size()) out.insert(out.end(), header.begin(), header.end());
            lines = 0;
        }
    }
    if (lines > 0) {
        out.insert(out.end(), static_cast<std::size_t>(kHistoryLinesPerPage - lines),
                   std::string());
        footer();
    }
    return out;
}

DateKey dateKeyOf(std::string_view text, DateOrder order) {
    // The digits of characters from .. from + length - 1; 0 when one is missing or no digit.
    auto part = [text](std::size_t from, std::size_t length) {
        if (from >= text.size()) return 0;
        const std::size_t end = std::min(text.size(), from + length);
        int value = 0;
        for (std::size_t i = from; i < end; ++i) {
            const unsigned digit = static_cast<unsigned char>(text[i]) - '0';
            if (digit > 9) return 0;
            value = value * 10 + static_cast<int>(digit);
        }
        return value;
    };
    int first = 0, second = 0;
    DateKey key;
    if (text.size() >= 10) {
        // The whole ten-character form, as every record holds it: its digits read directly.
        const auto digit = [text](std::size_t at) {
            return static_cast<unsigned>(static_cast<unsigned char>(text[at])) - '0';
        };
        const auto two = [](unsigned a, unsigned b) {
            return a <= 9 && b <= 9 ? static_cast<int>(a * 10 + b) : 0;
        };
        first = two(digit(0), digit(1));
        second = two(digit(3), digit(4));
        const int century = two(digit(6), digit(7)), year = two(digit(8), digit(9));
        // Both halves must be digits: a "0" made of a non-digit would make a wrong year.
        key.year = digit(6) <= 9 && digit(7) <= 9 && digit(8) <= 9 && digit(9) <= 9
                       ? century * 100 + year
                       : 0;
    } else {
        first = part(0, 2);
        second = part(3, 2);
        key.year = part(6, 4);
    }
    const bool monthFirst = order == DateOrder::MonthFirst;
    key.day = monthFirst ? second : first;
    key.month = monthFirst ? first : second;
    return key;
}

bool inHistoryRange(std::string_view dateText, const HistoryRange& range, DateOrder order) {
    return HistoryBounds(range, order).contain(dateText);
}

HistoryBounds::HistoryBounds(const HistoryRange& range, DateOrder order)
    : from_(dateKeyOf(range.RangeFrom, order)),
      to_(dateKeyOf(range.RangeTo, order)),
      order_(order) {}

DateKey HistoryBounds::keyAfresh(std::string_view text) const {
    const DateKey key = dateKeyOf(text, order_);
    if (text.size() >= 10) {
        lastKey_ = key;
        std::memcpy(last_, text.data(), sizeof last_);
        haveLast_ = true;
    }
    return key;
}

}  // namespace vantrel
