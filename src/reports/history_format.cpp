// The stock history's texts.
#include "reports/history_format.h"

#include <bit>
#include <charconv>
#include <cstdint>

#include "db/database.h"
#include "db/text_field.h"

namespace vantrel {
namespace {

// Appends `value` with `decimals` (0 to 3) decimals, right-aligned in `width`: the text printf's
// "%*.*f" gives, rounded half to even on the exact binary value as printf rounds, without its
// cost, which a history of 32,000 lines pays four times a line. The value is its 53-bit
// significand m times 2^-shift, so value * 10^decimals rounds with integer arithmetic alone.
void appendFixed(std::string& out, double value, int decimals, int width = 0) {
    static constexpr std::uint64_t kScale[] = {1, 10, 100, 1000};
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const int biased = static_cast<int>(bits >> 52 & 0x7FF);
    const int shift = 1075 - biased;
    if (biased == 0x7FF || shift <= 0 || decimals < 0 || decimals > 3) {
        // Not a number, infinite or beyond 2^52: never a price, but shown all the same.
        char digits[400];
        const std::to_chars_result r = std::to_chars(digits, digits + sizeof digits, value,
                                                     std::chars_format::fixed, decimals);
        const auto length = static_cast<std::size_t>(r.ptr - digits);
        if (r.ec != std::errc()) return;
        if (static_cast<int>(length) < width) out.append(width - length, ' ');
        out.append(digits, length);
        return;
    }
    const std::uint64_t scale = kScale[decimals];
    // A subnormal has no hidden bit; the product stays below 2^63.
    const std::uint64_t m =
        (bits & ((std::uint64_t{1} << 52) - 1)) | (biased == 0 ? 0 : std::uint64_t{1} << 52);
    const std::uint64_t product = m * scale;
    std::uint64_t scaled = 0;
    if (shift < 64) {
        scaled = product >> shift;
        const std::uint64_t rest = product & ((std::uint64_t{1} << shift) - 1);
        const std::uint64_t half = std::uint64_t{1} << (shift - 1);
        if (rest > half || (rest == half && (scaled & 1) != 0)) ++scaled;
    }  // else below half of the last decimal: 0
    char text[32];
    char* end = text + sizeof text;
    char* at = end;
    // The decimals, then the whole part, by constant divisions (the compiler's multiplications).
    for (int i = 0; i < decimals; ++i, scaled /= 10) *--at = static_cast<char>('0' + scaled % 10);
    if (decimals > 0) *--at = '.';
    do {
        *--at = static_cast<char>('0' + scaled % 10);
        scaled /= 10;
    } while (scaled != 0);
    if ((bits >> 63) != 0) *--at = '-';
    const auto length = static_cast<int>(end - at);
    if (length < width) out.append(static_cast<std::size_t>(width - length), ' ');
    out.append(at, end);
}

std::string fixed(double value, int decimals, int width = 0) {
    std::string out;
    appendFixed(out, value, decimals, width);
    return out;
}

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
    const std::size_t point = text.find('.');
    if (point != std::string::npos) text.erase(point, 3);
    return text;
}

std::string underline(const StockEntry& stock) {
    return "===================" + std::string(trimTrailingBlanks(stock.Name).size(), '=');
}

constexpr const char* kBlanks3 = "   ";

}  // namespace

bool WholeNumberPrices(std::uint16_t country) {
    return country == 27;
}

bool isMarketIndex(const StockEntry& stock) {
    return trimTrailingBlanks(stock.Ticker) == MarketIndexTicker;
}

std::string screenPrice(double value, bool whole) {
    if (!whole) return cut(fixed(value, 3, 8), 8);
    std::string text = fixed(value, 3);
    text = text.substr(0, text.find('.'));
    return cut(rightAligned(text, 8), 8);
}

std::string filePrice(double value, bool whole) {
    std::string text = cut(fixed(value, 2), 8);
    return whole ? withoutDecimals(text) : text;
}

std::string printerPrice(double value, bool whole) {
    std::string text = cut(fixed(value, 2, 8), 8);
    return whole ? padBlanks(withoutDecimals(text), 8) : text;
}

std::string screenVolume(std::int32_t volume) {
    return cut(rightAligned(std::to_string(volume), 10), 10);
}

std::string fileVolume(std::int32_t volume) {
    return cut(std::to_string(volume), 10);
}

std::string historyScreenLine(const PriceRecord& r, bool marketIndex, bool whole) {
    if (marketIndex) return r.DateText + kBlanks3 + screenPrice(r.Close, whole);
    return r.DateText + kBlanks3 + screenPrice(r.High, whole) + kBlanks3 +
           screenPrice(r.Low, whole) + kBlanks3 + screenPrice(r.Close, whole) + kBlanks3 +
           screenVolume(r.Volume);
}

namespace {

// filePrice and fileVolume, appended to `out` in place.
void appendFilePrice(std::string& out, double value, bool whole) {
    const std::size_t start = out.size();
    appendFixed(out, value, 2);
    if (out.size() - start > 8) out.resize(start + 8);
    if (!whole) return;
    const std::size_t point = out.find('.', start);
    if (point != std::string::npos) out.erase(point, 3);
}

void appendFileVolume(std::string& out, std::int32_t volume) {
    char digits[16];
    const std::to_chars_result r = std::to_chars(digits, digits + sizeof digits, volume);
    out.append(digits, std::min<std::size_t>(static_cast<std::size_t>(r.ptr - digits), 10));
}

}  // namespace

void appendHistoryFileLine(std::string& out, const PriceRecord& r, bool marketIndex, bool whole) {
    out += r.DateText;
    out += ',';
    if (marketIndex) {
        appendFilePrice(out, r.Close, whole);
        return;
    }
    appendFilePrice(out, r.High, whole);
    out += ',';
    appendFilePrice(out, r.Low, whole);
    out += ',';
    appendFilePrice(out, r.Close, whole);
    out += ',';
    appendFileVolume(out, r.Volume);
}

std::string historyFileLine(const PriceRecord& r, bool marketIndex, bool whole) {
    std::string line;
    appendHistoryFileLine(line, r, marketIndex, whole);
    return line;
}

std::string historyPrinterLine(const PriceRecord& r, bool marketIndex, bool whole) {
    if (marketIndex) return r.DateText + "    " + printerPrice(r.Close, whole);
    return r.DateText + kBlanks3 + printerPrice(r.High, whole) + kBlanks3 +
           printerPrice(r.Low, whole) + kBlanks3 + printerPrice(r.Close, whole) + kBlanks3 +
           screenVolume(r.Volume);
}

std::string historyScreenHeader(bool marketIndex) {
    return marketIndex ? "Date             Index Value    "
                       : "Date             High        Low      Close       Volume    ";
}

std::string historyFileName(const StockEntry& stock) {
    if (isMarketIndex(stock)) return "MKTINDEX.HST";
    std::string name;
    for (char c : stock.Ticker)
        if (c != ' ') name += c;
    return name + ".HST";
}

std::vector<std::string> historyFileLines(const StockEntry& stock,
                                          const std::vector<PriceRecord>& records, bool whole) {
    const bool index = isMarketIndex(stock);
    std::vector<std::string> lines;
    lines.reserve(records.size() + 4);
    lines.push_back("Stock history for: " + stock.Name);
    lines.push_back(underline(stock));
    lines.emplace_back();
    lines.emplace_back(index ? "Date,Index Value" : "Date,High,Low,Close,Volume");
    for (const PriceRecord& r : records) lines.push_back(historyFileLine(r, index, whole));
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
                                        const std::vector<PriceRecord>& records, bool whole) {
    if (records.empty()) return {};
    const bool index = isMarketIndex(stock);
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
        out.push_back(historyPrinterLine(records[i], index, whole));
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

DateKey dateKeyOf(std::string_view text, std::uint16_t dateFormat) {
    auto part = [text](std::size_t from, std::size_t length) {
        if (from >= text.size()) return 0;
        std::string_view digits = text.substr(from, length);
        int value = 0;
        for (char c : digits) {
            if (c < '0' || c > '9') return 0;
            value = value * 10 + (c - '0');
        }
        return value;
    };
    const int first = part(0, 2);
    const int second = part(3, 2);
    DateKey key;
    key.year = part(6, 4);
    key.day = dateFormat == 1 ? second : first;
    key.month = dateFormat == 1 ? first : second;
    return key;
}

bool inHistoryRange(std::string_view dateText, const HistoryRange& range,
                    std::uint16_t dateFormat) {
    return HistoryBounds(range, dateFormat).contain(dateText);
}

HistoryBounds::HistoryBounds(const HistoryRange& range, std::uint16_t dateFormat)
    : from_(dateKeyOf(range.RangeFrom, dateFormat)),
      to_(dateKeyOf(range.RangeTo, dateFormat)),
      dateFormat_(dateFormat) {}

bool HistoryBounds::contain(std::string_view dateText) const {
    const DateKey date = dateKeyOf(dateText, dateFormat_);
    return date >= from_ && date <= to_;
}

}  // namespace vantrel
