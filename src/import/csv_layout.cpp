// RecognizeCsvHeader: the columns by their names, the separator and the decimal mark.
#include "import/csv_layout.h"

#include <array>

#include "import/csv_fields.h"

namespace vantrel {
namespace {

enum class Role { Date, Ticker, High, Low, Close, Volume, Name, Other };

// The name without blanks, quotes and the <> of bulk files, in lower case.
std::string normalName(std::string_view name) {
    std::string out;
    for (char c : name) {
        if (c == ' ' || c == '"' || c == '\t') continue;
        out.push_back((c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c);
    }
    if (out.size() >= 2 && out.front() == '<' && out.back() == '>')
        out = out.substr(1, out.size() - 2);
    return out;
}

// The role of a name, and how strongly it claims the close (Close before Close/Last before
// Last before Price), so that a file with both Close and Price takes Close.
Role roleOf(const std::string& n, int& closeRank) {
    closeRank = 0;
    if (n == "date" || n == "timestamp" || n == "data" || n == "datetime") return Role::Date;
    if (n == "ticker" || n == "symbol") return Role::Ticker;
    if (n == "name") return Role::Name;
    if (n == "high") return Role::High;
    if (n == "low") return Role::Low;
    if (n == "close") return closeRank = 4, Role::Close;
    if (n == "close/last") return closeRank = 3, Role::Close;
    if (n == "last") return closeRank = 2, Role::Close;
    if (n == "price") return closeRank = 1, Role::Close;
    if (n == "volume" || n == "vol." || n == "vol") return Role::Volume;
    return Role::Other;
}

// A value that can be a ticker: letters, digits and . - & only, not too long for a suffixed one.
bool symbolLike(std::string_view v) {
    if (v.empty() || v.size() > 12) return false;
    for (char c : v) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                        (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '&' || c == '^' ||
                        c == '=';
        if (!ok) return false;
    }
    return true;
}

CsvLayout place(const std::vector<std::string>& names, char separator,
                std::span<const std::string_view> sample) {
    CsvLayout l;
    l.separator = separator;
    l.header = names;
    int bestClose = 0;
    int nameColumn = CsvLayout::None;
    for (int i = 0; i < static_cast<int>(names.size()); ++i) {
        int rank = 0;
        const Role role = roleOf(normalName(names[static_cast<std::size_t>(i)]), rank);
        auto first = [i](int& column) {
            if (column == CsvLayout::None) column = i;
        };
        switch (role) {
            case Role::Date:
                first(l.date);
                break;
            case Role::Ticker:
                first(l.ticker);
                break;
            case Role::Name:
                if (nameColumn == CsvLayout::None) nameColumn = i;
                break;
            case Role::High:
                first(l.high);
                break;
            case Role::Low:
                first(l.low);
                break;
            case Role::Close:
                if (rank > bestClose) bestClose = rank, l.close = i;
                break;
            case Role::Volume:
                first(l.volume);
                break;
            case Role::Other:
                break;
        }
    }
    if (l.ticker == CsvLayout::None && nameColumn != CsvLayout::None) {
        // A Name column is the ticker only when its values are symbols, not company names.
        bool symbols = !sample.empty();
        for (std::string_view line : sample) {
            const auto fields = CsvFields(line, separator);
            const auto at = static_cast<std::size_t>(nameColumn);
            if (at < fields.size() && !fields[at].empty() && !symbolLike(fields[at]))
                symbols = false;
        }
        if (symbols) l.ticker = nameColumn;
    }
    return l;
}

// Decides the decimal mark from the prices of the sample: the mark after the last of the
// other one, a comma with no point after it and not three digits behind it, and so on; a
// semicolon file with no telling value takes the comma, as such files are written with it.
bool decimalCommaIn(const CsvLayout& l, std::span<const std::string_view> sample) {
    int commaVotes = 0, pointVotes = 0;
    for (std::string_view line : sample) {
        const auto fields = CsvFields(line, l.separator);
        for (int column : {l.high, l.low, l.close}) {
            if (column == CsvLayout::None || static_cast<std::size_t>(column) >= fields.size())
                continue;
            const std::string& v = fields[static_cast<std::size_t>(column)];
            const std::size_t comma = v.rfind(','), point = v.rfind('.');
            if (comma != std::string::npos && point != std::string::npos) {
                (comma > point ? commaVotes : pointVotes)++;
            } else if (comma != std::string::npos) {
                if (v.size() - comma - 1 != 3) ++commaVotes;
            } else if (point != std::string::npos) {
                if (v.size() - point - 1 != 3 || v.find('.') == point) ++pointVotes;
            }
        }
    }
    if (commaVotes != pointVotes) return commaVotes > pointVotes;
    return l.separator == ';';
}

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) {
        if (n.empty()) continue;
        if (!out.empty()) out += ", ";
        out += n;
    }
    return out;
}

}  // namespace

CsvRecognition RecognizeCsvHeader(std::string_view header,
                                  std::span<const std::string_view> sample) {
    std::optional<CsvLayout> best;
    CsvLayout widest;
    for (char separator : {',', ';', '\t'}) {
        const auto names = CsvFields(header, separator);
        CsvLayout l = place(names, separator, sample);
        if (names.size() > widest.header.size()) widest = l;
        if (l.date == CsvLayout::None || l.close == CsvLayout::None) continue;
        if (!best || names.size() > best->header.size()) best = std::move(l);
    }
    CsvRecognition r;
    if (!best) {
        std::string missing;
        if (widest.date == CsvLayout::None) missing = "a date column (Date, Timestamp or Data)";
        if (widest.close == CsvLayout::None) {
            if (!missing.empty()) missing += " and ";
            missing += "a close column (Close, Close/Last, Last or Price)";
        }
        std::string found = joined(widest.header);
        if (found.size() > 200) found = found.substr(0, 200) + "...";
        bool printable = true;
        for (char c : found)
            if (static_cast<unsigned char>(c) < 32 || c == 127) printable = false;
        r.error = (found.empty() || !printable)
                      ? "the file has no header line naming its columns; it needs " + missing
                      : "the header names the columns " + found + "; it needs " + missing;
        return r;
    }
    best->decimalComma = decimalCommaIn(*best, sample);
    r.layout = std::move(best);
    return r;
}

std::string SeparatorName(char separator) {
    switch (separator) {
        case ';':
            return "semicolon";
        case '\t':
            return "tab";
        default:
            return "comma";
    }
}

std::string TakenColumnsText(const CsvLayout& l) {
    std::string out;
    auto add = [&](const char* role, int column) {
        if (column == CsvLayout::None) return;
        if (!out.empty()) out += ", ";
        out += std::string(role) + "=" + l.header[static_cast<std::size_t>(column)];
    };
    add("date", l.date);
    add("ticker", l.ticker);
    add("high", l.high);
    add("low", l.low);
    add("close", l.close);
    add("volume", l.volume);
    return out;
}

}  // namespace vantrel
