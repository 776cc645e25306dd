// Writing rows of named, typed values as CSV, TSV or JSON.
#include "cli/output_format.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "cli/text_output.h"
#include "db/database.h"
#include "db/dates.h"
#include "db/real6.h"
#include "db/ticker_rules.h"

namespace vantrel::cli {
namespace {

constexpr char kHex[] = "0123456789abcdef";

// The value of a cell as CSV and TSV hold it (before quoting), appended to `out`.
void appendValueText(std::string& out, const Cell& cell) {
    if (cell.missing) return;
    switch (cell.type) {
        case FieldType::Text:
        case FieldType::Date:
            out += cell.text;
            return;
        case FieldType::Integer: {
            char digits[24];
            const auto r = std::to_chars(digits, digits + sizeof digits, cell.integer);
            out.append(digits, r.ptr);
            return;
        }
        case FieldType::Price:
            AppendShortestPriceText(out, cell.number);
            return;
        case FieldType::Boolean:
            out += cell.integer != 0 ? "true" : "false";
            return;
        case FieldType::TextList: {
            for (std::size_t i = 0; i < cell.list.size(); ++i) {
                if (i > 0) out += ' ';
                out += cell.list[i];
            }
            return;
        }
    }
}

std::string valueText(const Cell& cell) {
    std::string out;
    appendValueText(out, cell);
    return out;
}

std::string csvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

// Tab-separated values cannot quote: a tab or line break in a text becomes a blank.
std::string tsvField(std::string text) {
    for (char& c : text) {
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    }
    return text;
}

std::string jsonString(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (byte < 0x20 || byte == 0x7f) {
                    out += "\\u00";
                    out += kHex[byte >> 4];
                    out += kHex[byte & 15];
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

std::string jsonValue(const Cell& cell) {
    if (cell.missing) return "null";
    switch (cell.type) {
        case FieldType::Text:
        case FieldType::Date:
            return jsonString(cell.text);
        case FieldType::Integer:
        case FieldType::Price:
        case FieldType::Boolean:
            return valueText(cell);
        case FieldType::TextList: {
            std::string out = "[";
            for (std::size_t i = 0; i < cell.list.size(); ++i) {
                if (i > 0) out += ',';
                out += jsonString(cell.list[i]);
            }
            return out + "]";
        }
    }
    return "null";
}

void appendSeparated(std::string& out, OutputFormat format, const std::vector<std::string>& texts) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) out += format == OutputFormat::Tsv ? '\t' : ',';
        out += format == OutputFormat::Tsv ? tsvField(texts[i]) : csvField(texts[i]);
    }
    out += '\n';
}

void writeSeparated(std::ostream& out, OutputFormat format, const std::vector<std::string>& texts) {
    std::string line;
    appendSeparated(line, format, texts);
    out << line;
}

// A row's field, its control characters shown as \xHH, then quoted (CSV) or blanked (TSV) as
// rowTexts and appendSeparated make it; most fields need neither and are copied as they are.
void appendField(std::string& out, OutputFormat format, const std::string& text) {
    const bool plain = std::none_of(text.begin(), text.end(), [format](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7f ||
               (format == OutputFormat::Csv && (c == ',' || c == '"'));
    });
    if (plain) {
        out += text;
        return;
    }
    const std::string escaped = EscapedControls(text);
    out += format == OutputFormat::Tsv ? tsvField(escaped) : csvField(escaped);
}

void appendObject(std::string& out, std::span<const Field> fields, std::span<const Cell> values) {
    out += '{';
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) out += ',';
        out += jsonString(fields[i].name);
        out += ':';
        out += i < values.size() ? jsonValue(values[i]) : std::string("null");
    }
    out += '}';
}

void writeObject(std::ostream& out, std::span<const Field> fields, std::span<const Cell> values) {
    std::string text;
    appendObject(text, fields, values);
    out << text;
}

// How much a RecordWriter gathers before handing it to the stream.
constexpr std::size_t kPendingMost = 64 * 1024;

std::vector<std::string> fieldNames(std::span<const Field> fields) {
    std::vector<std::string> names;
    for (const Field& f : fields) names.push_back(f.name);
    return names;
}

std::vector<std::string> rowTexts(std::span<const Cell> row) {
    std::vector<std::string> texts;
    for (const Cell& c : row) texts.push_back(EscapedControls(valueText(c)));
    return texts;
}

}  // namespace

FormatChoice ChosenFormat(const Invocation& invocation) {
    FormatChoice choice;
    const std::optional<std::string> named = invocation.value("--format");
    const bool csvFlag = invocation.flags.count("--csv") != 0;
    if (named) {
        if (*named == "text") {
            choice.format = OutputFormat::Text;
        } else if (*named == "csv") {
            choice.format = OutputFormat::Csv;
        } else if (*named == "tsv") {
            choice.format = OutputFormat::Tsv;
        } else if (*named == "json") {
            choice.format = OutputFormat::Json;
        } else {
            choice.error = "--format: unknown form " + *named + " (text, csv, tsv or json)";
            return choice;
        }
        if (csvFlag && choice.format != OutputFormat::Csv) {
            choice.error = "--csv and --format " + *named + " say different things";
        }
        return choice;
    }
    if (csvFlag) choice.format = OutputFormat::Csv;
    return choice;
}

OptionInfo FormatOption() {
    return {"--format", "FORM", "text (the default), csv, tsv or json"};
}

OptionInfo CsvOption() {
    return {"--csv", "", "the same as --format csv"};
}

Cell Cell::Text(std::string value) {
    Cell c;
    c.type = FieldType::Text;
    c.text = std::move(value);
    return c;
}

Cell Cell::Integer(std::int64_t value) {
    Cell c;
    c.type = FieldType::Integer;
    c.integer = value;
    return c;
}

Cell Cell::Price(double value) {
    Cell c;
    c.type = FieldType::Price;
    c.number = value;
    c.missing = !std::isfinite(value);
    return c;
}

Cell Cell::DateSerial(double serial) {
    Cell c;
    c.type = FieldType::Date;
    c.text = IsoDateOfSerial(serial);
    c.missing = c.text.empty();
    return c;
}

Cell Cell::Boolean(bool value) {
    Cell c;
    c.type = FieldType::Boolean;
    c.integer = value ? 1 : 0;
    return c;
}

Cell Cell::TextList(std::vector<std::string> values) {
    Cell c;
    c.type = FieldType::TextList;
    c.list = std::move(values);
    return c;
}

Cell Cell::Missing(FieldType type) {
    Cell c;
    c.type = type;
    c.missing = true;
    return c;
}

namespace {

// `value` rounded to `decimals` decimals as a whole number of such parts, by integer arithmetic on
// its exact binary value, and the double a reader of that text gets back: nothing where the
// parts reach 2^53 (the division would no longer give what a reader gets) or the value is out
// of the arithmetic's reach.
struct Rounded {
    std::uint64_t parts = 0;
    double back = 0;
};
std::optional<Rounded> roundedTo(double value, int decimals) {
    static constexpr std::uint64_t kTens[] = {1,
                                              10,
                                              100,
                                              1000,
                                              10000,
                                              100000,
                                              1000000,
                                              10000000,
                                              100000000,
                                              1000000000,
                                              10000000000,
                                              100000000000,
                                              1000000000000,
                                              10000000000000,
                                              100000000000000,
                                              1000000000000000,
                                              10000000000000000,
                                              100000000000000000};
    if (decimals < 0 || decimals > 17) return std::nullopt;
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const int biased = static_cast<int>(bits >> 52 & 0x7FF);
    const int shift = 1075 - biased;
    if (biased == 0 || shift <= 0 || shift >= 128) return std::nullopt;
    const std::uint64_t significand = (bits & ((std::uint64_t{1} << 52) - 1)) | std::uint64_t{1}
                                                                                    << 52;
    if (decimals <= 3 && shift < 64) {
        // Prices typed with up to three decimals: 64 bits hold the product (below 2^63).
        const std::uint64_t product = significand * kTens[decimals];
        std::uint64_t scaled = product >> shift;
        const std::uint64_t rest = product & ((std::uint64_t{1} << shift) - 1);
        const std::uint64_t half = std::uint64_t{1} << (shift - 1);
        if (rest > half || (rest == half && (scaled & 1) != 0)) ++scaled;
        if (scaled >= (std::uint64_t{1} << 53)) return std::nullopt;
        Rounded r;
        r.parts = scaled;
        const double magnitude = static_cast<double>(scaled) / static_cast<double>(kTens[decimals]);
        r.back = (bits >> 63) != 0 ? -magnitude : magnitude;
        return r;
    }
    const unsigned __int128 m = significand;
    const unsigned __int128 product = m * kTens[decimals];
    unsigned __int128 scaled = product >> shift;
    const unsigned __int128 rest = product & ((static_cast<unsigned __int128>(1) << shift) - 1);
    const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
    if (rest > half || (rest == half && (scaled & 1) != 0)) ++scaled;
    if (scaled >= (static_cast<unsigned __int128>(1) << 53)) return std::nullopt;
    Rounded r;
    r.parts = static_cast<std::uint64_t>(scaled);
    const double magnitude = static_cast<double>(r.parts) / static_cast<double>(kTens[decimals]);
    r.back = (bits >> 63) != 0 ? -magnitude : magnitude;
    return r;
}

// The text of `parts` with `decimals` decimals (all of them written), after a minus for a
// negative value.
void appendParts(std::string& out, bool negative, std::uint64_t parts, int decimals) {
    char digits[32];
    char* end = digits + sizeof digits;
    char* at = end;
    for (int i = 0; i < decimals; ++i, parts /= 10) *--at = static_cast<char>('0' + parts % 10);
    if (decimals > 0) *--at = '.';
    do {
        *--at = static_cast<char>('0' + parts % 10);
        parts /= 10;
    } while (parts != 0);
    if (negative) *--at = '-';
    out.append(at, end);
}

// The search for the shortest text beyond three decimals: more decimals until one reads back.
// Each try is made by integer arithmetic where it reaches, else by to_chars and from_chars.
// Where the search starts: at three decimals by to_chars, or past them when three decimals are
// known not to read back.
enum class SearchStart { ThreeDecimals, MoreDecimals };

std::string searchedPriceText(double value, double stored, SearchStart start) {
    char text[400];
    const auto readsBack = [&](const char* end) {
        double back = 0;
        std::from_chars(text, end, back);
        return roundToReal6(back) == stored;
    };
    if (start == SearchStart::ThreeDecimals) {
        // Out of the arithmetic's reach: three decimals by to_chars, trailing zeros dropped.
        const auto r = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 3);
        if (r.ec == std::errc() && readsBack(r.ptr)) {
            const char* end = r.ptr;
            while (end[-1] == '0') --end;
            if (end[-1] == '.') --end;
            std::string out(static_cast<const char*>(text), end);
            return out == "-0" ? "0" : out;
        }
    }
    // A text whose value lies more than a step of Real6's last bit from the stored value cannot
    // read back as it: it is passed over without the exact test. Its distance is first taken in
    // doubles, whose error (a part in 10^16) is far below the step (a part in 10^12), so a
    // clear miss costs a multiplication.
    int exponent = 0;
    std::frexp(stored, &exponent);
    const double step = std::ldexp(1.0, exponent - 40);
    double ten = 1000;
    for (int decimals = 4; decimals <= 17; ++decimals) {
        ten *= 10;
        const double scaled = value * ten;
        if (std::fabs(scaled - std::nearbyint(scaled)) > 2 * step * ten) continue;
        if (const std::optional<Rounded> r = roundedTo(value, decimals)) {
            if (std::fabs(r->back - stored) > step || roundToReal6(r->back) != stored) continue;
            std::string out;
            appendParts(out, std::signbit(value), r->parts, decimals);
            return out;
        }
        const auto r =
            std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
        if (r.ec != std::errc()) break;
        if (readsBack(r.ptr)) return std::string(text, r.ptr);
    }
    // Beyond 17 decimals only a tiny magnitude is left: the shortest double text reads back.
    const auto r = std::to_chars(text, text + sizeof text, value);
    return std::string(text, r.ptr);
}

}  // namespace

void AppendShortestPriceText(std::string& out, double value) {
    if (!std::isfinite(value)) return;
    if (value == 0) {
        out += '0';
        return;
    }
    const double stored = roundToReal6(value);
    // Prices are typed with up to three decimals: when three read back, the shortest text is
    // those digits without their trailing zeros (fewer decimals give the same digits).
    const std::optional<Rounded> three = roundedTo(value, 3);
    if (!three) {
        out += searchedPriceText(value, stored, SearchStart::ThreeDecimals);
        return;
    }
    if (roundToReal6(three->back) != stored) {
        out += searchedPriceText(value, stored, SearchStart::MoreDecimals);
        return;
    }
    std::uint64_t parts = three->parts;
    int decimals = 3;
    while (decimals > 0 && parts % 10 == 0) {
        parts /= 10;
        --decimals;
    }
    // "-0" is 0.
    appendParts(out, std::signbit(value) && parts != 0, parts, decimals);
}

std::string ShortestPriceText(double value) {
    std::string out;
    AppendShortestPriceText(out, value);
    return out;
}

RecordWriter::RecordWriter(std::ostream& out, OutputFormat format, std::vector<Field> fields)
    : out_(out), format_(format), fields_(std::move(fields)) {
    if (format_ == OutputFormat::Json) {
        pending_ += '[';
    } else {
        appendSeparated(pending_, format_, fieldNames(fields_));
    }
}

RecordWriter::~RecordWriter() {
    finish();
}

void RecordWriter::write(std::span<const Cell> row) {
    if (format_ == OutputFormat::Json) {
        pending_ += rows_ == 0 ? "\n" : ",\n";
        appendObject(pending_, fields_, row);
    } else {
        const char separator = format_ == OutputFormat::Tsv ? '\t' : ',';
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0) pending_ += separator;
            const Cell& cell = row[i];
            // Numbers and dates hold no character that needs quoting or showing: written as
            // they are made.
            if (cell.type == FieldType::Price || cell.type == FieldType::Integer ||
                (cell.type == FieldType::Date && !cell.missing)) {
                appendValueText(pending_, cell);
                continue;
            }
            field_.clear();
            appendValueText(field_, cell);
            appendField(pending_, format_, field_);
        }
        pending_ += '\n';
    }
    ++rows_;
    if (pending_.size() >= kPendingMost) flush();
}

void RecordWriter::flush() {
    out_.write(pending_.data(), static_cast<std::streamsize>(pending_.size()));
    pending_.clear();
}

void RecordWriter::finish() {
    if (finished_) return;
    finished_ = true;
    if (format_ == OutputFormat::Json) pending_ += rows_ == 0 ? "]\n" : "\n]\n";
    flush();
}

void WriteSummary(std::ostream& out, OutputFormat format, std::span<const Field> fields,
                  std::span<const Cell> values) {
    if (format == OutputFormat::Json) {
        writeObject(out, fields, values);
        out << '\n';
        return;
    }
    writeSeparated(out, format, fieldNames(fields));
    writeSeparated(out, format, rowTexts(values));
}

std::string TickerForOutput(std::string_view ticker) {
    const std::string trimmed = TrimmedTicker(ticker);
    return trimmed == MarketIndexTicker ? std::string("index") : trimmed;
}

std::string EscapedControls(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace vantrel::cli
