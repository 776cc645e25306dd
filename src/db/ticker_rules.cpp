// The ticker rule.
#include "db/ticker_rules.h"

#include "db/database.h"
#include "db/stock_entry.h"

namespace vantrel {
namespace {

bool isLetterOrDigit(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

std::string_view withoutTrailingBlanks(std::string_view text) {
    const std::size_t end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

}  // namespace

bool IsSafeTicker(std::string_view ticker) {
    const std::string_view t = withoutTrailingBlanks(ticker);
    if (t.empty()) return false;
    if (t == MarketIndexTicker) return true;
    if (!isLetterOrDigit(t.front())) return false;
    for (char c : t.substr(1)) {
        if (!isLetterOrDigit(c) && c != '.' && c != '-' && c != '&') return false;
    }
    return true;
}

bool NamesFileInDataFolder(std::string_view ticker) {
    const std::string_view t = withoutTrailingBlanks(ticker);
    if (t.empty() || t.front() == '.') return false;
    for (char c : t) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || byte < 0x20 || byte == 0x7f) return false;
    }
    return true;
}

std::optional<std::string> ParseTicker(std::string_view text) {
    const std::string_view t = withoutTrailingBlanks(text);
    if (t.size() > StockEntry::TickerCapacity || !IsSafeTicker(t)) return std::nullopt;
    return std::string(t);
}

}  // namespace vantrel
