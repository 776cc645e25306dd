// The ticker rule.
#include "db/ticker_rules.h"

#include "db/database.h"
#include "db/number_text.h"
#include "db/stock_entry.h"
#include "db/text_field.h"

namespace vantrel {
namespace {

bool isLetterOrDigit(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

std::string_view withoutTrailingBlanks(std::string_view text) {
    const std::size_t end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

bool isLowerCaseLetter(char c) {
    return c >= 'a' && c <= 'z';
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

std::string UpperCaseLetters(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (isLowerCaseLetter(c)) c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

std::string TrimmedTicker(std::string_view text) {
    return std::string(withoutTrailingBlanks(text));
}

std::string TickerText(std::string_view text) {
    return UpperCaseLetters(RemoveBlanks(text));
}

std::optional<TickerFault> TickerFaultOf(std::string_view ticker) {
    if (ticker.empty()) return TickerFault::Empty;
    if (!IsSafeTicker(ticker)) return TickerFault::Unsafe;
    if (ticker.size() > StockEntry::TickerCapacity) return TickerFault::TooLong;
    return std::nullopt;
}

std::optional<Ticker> Ticker::Parse(std::string_view text) {
    std::string t = TickerText(text);
    if (TickerFaultOf(t)) return std::nullopt;
    return Ticker(std::move(t));
}

std::optional<Ticker> Ticker::OnFile(std::string_view stored) {
    if (!NamesFileInDataFolder(stored)) return std::nullopt;
    return Ticker(TrimmedTicker(stored));
}

std::string Ticker::padded() const {
    return padBlanks(text_, StockEntry::TickerCapacity);
}

}  // namespace vantrel
