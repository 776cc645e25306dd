// Writing rows of named, typed values as CSV, TSV or JSON.
#include "cli/output_format.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "cli/text_output.h"
#include "db/database.h"
#include "db/dates.h"
#include "db/real6.h"
#include "db/ticker_rules.h"

namespace vantrel::cli {
namespace {

constexpr char kHex[] = "0123456789abcdef";
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";
constexpr std::uint64_t kPowersOfTen[] = {1,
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
                                          100000000000000000,
                                          1000000000000000000,
                                          10000000000000000000u};

// The number of decimal digits of `value` (1 for 0): from its bits, log10(2) being close to
// 1233 / 4096, then one comparison.
[[gnu::always_inline]] inline int decimalDigits(std::uint64_t value) {
    const std::uint64_t odd = value | 1;  // the same digits; 0 has one
    const int estimate = (std::bit_width(odd) * 1233) >> 12;
    return estimate + 1 - (odd < kPowersOfTen[estimate] ? 1 : 0);
}

// The texts of 0 to 999 as a whole part ("7", "42", "999"), as three digits after others
// ("007"), and as thousandths after a point without their trailing zeros (".5", ".05", ".125";
// nothing for 0), 4 bytes each.
struct ThreeDigitTexts {
    char whole[1000][4] = {};
    char padded[1000][4] = {};
    char decimals[1000][4] = {};
    std::uint8_t wholeLength[1000] = {};
    std::uint8_t decimalsLength[1000] = {};
};

constexpr ThreeDigitTexts threeDigitTexts() {
    ThreeDigitTexts t;
    for (unsigned n = 0; n < 1000; ++n) {
        const char digits[3] = {static_cast<char>('0' + n / 100),
                                static_cast<char>('0' + n / 10 % 10),
                                static_cast<char>('0' + n % 10)};
        const unsigned first = n >= 100 ? 0 : n >= 10 ? 1 : 2;
        for (unsigned i = first; i < 3; ++i) t.whole[n][i - first] = digits[i];
        for (unsigned i = 0; i < 3; ++i) t.padded[n][i] = digits[i];
        t.wholeLength[n] = static_cast<std::uint8_t>(3 - first);
        const unsigned last = n % 10 != 0 ? 3 : n % 100 != 0 ? 2 : n != 0 ? 1 : 0;
        if (last > 0) t.decimals[n][0] = '.';
        for (unsigned i = 0; i < last; ++i) t.decimals[n][i + 1] = digits[i];
        t.decimalsLength[n] = static_cast<std::uint8_t>(last > 0 ? last + 1 : 0);
    }
    return t;
}

constexpr ThreeDigitTexts kThreeDigits = threeDigitTexts();

// The writers of single fields below are made in line into the row writer (the attribute): the
// calls would cost as much as their work.

// `value` in decimal at `out`, its length first, then its digits from the end, two at a time;
// the end of the text.
[[gnu::always_inline]] inline char* writeUnsigned(std::uint64_t value, char* out) {
    // Below a thousand million (volumes, whole parts of prices) in groups of three from the
    // table: 4 bytes written for each, the first group's length kept. (Made in a buffer and
    // copied from after its leading zeros instead, the copy would wait for the writes.)
    auto group = [&out](const char(&text)[4], std::size_t length) {
        std::memcpy(out, text, 4);
        out += length;
    };
    if (value < 1000) {
        group(kThreeDigits.whole[value], kThreeDigits.wholeLength[value]);
        return out;
    }
    if (value < 1000000) {
        const std::uint64_t high = value / 1000;
        group(kThreeDigits.whole[high], kThreeDigits.wholeLength[high]);
        group(kThreeDigits.padded[value - high * 1000], 3);
        return out;
    }
    if (value < 1000000000) {
        const std::uint64_t high = value / 1000000, rest = value - high * 1000000;
        const std::uint64_t middle = rest / 1000;
        group(kThreeDigits.whole[high], kThreeDigits.wholeLength[high]);
        group(kThreeDigits.padded[middle], 3);
        group(kThreeDigits.padded[rest - middle * 1000], 3);
        return out;
    }
    char* const end = out + decimalDigits(value);
    char* at = end;
    for (; value >= 100; value /= 100) {
        at -= 2;
        std::memcpy(at, kDigitPairs + 2 * (value % 100), 2);
    }
    if (value >= 10) {
        std::memcpy(at - 2, kDigitPairs + 2 * value, 2);
    } else {
        at[-1] = static_cast<char>('0' + value);
    }
    return end;
}

// The value of a cell as CSV and TSV hold it (before quoting), appended to `out`.
void appendValueText(std::string& out, const Cell& cell) {
    if (cell.missing) return;
    switch (cell.type) {
        case FieldType::Text:
            out += cell.text;
            return;
        case FieldType::Date: {
            char text[10];
            if (WriteIsoDate(cell.number, text)) out.append(text, sizeof text);
            return;
        }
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
            return jsonString(cell.text);
        case FieldType::Date: {
            const std::string text = IsoDateOfSerial(cell.number);
            return text.empty() ? std::string("null") : jsonString(text);
        }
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
    if (decimals < 0 || decimals > 17) return std::nullopt;
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const int biased = static_cast<int>(bits >> 52 & 0x7FF);
    const int shift = 1075 - biased;
    if (biased == 0 || shift <= 0 || shift >= 128) return std::nullopt;
    const std::uint64_t significand = (bits & ((std::uint64_t{1} << 52) - 1)) | std::uint64_t{1}
                                                                                    << 52;
    if (decimals <= 3 && shift < 64) {
        // Prices typed with up to three decimals: 64 bits hold the product (below 2^63).
        const std::uint64_t product = significand * kPowersOfTen[decimals];
        std::uint64_t scaled = product >> shift;
        const std::uint64_t rest = product & ((std::uint64_t{1} << shift) - 1);
        const std::uint64_t half = std::uint64_t{1} << (shift - 1);
        if (rest > half || (rest == half && (scaled & 1) != 0)) ++scaled;
        if (scaled >= (std::uint64_t{1} << 53)) return std::nullopt;
        Rounded r;
        r.parts = scaled;
        const double magnitude =
            static_cast<double>(scaled) / static_cast<double>(kPowersOfTen[decimals]);
        r.back = (bits >> 63) != 0 ? -magnitude : magnitude;
        return r;
    }
    const unsigned __int128 m = significand;
    const unsigned __int128 product = m * kPowersOfTen[decimals];
    unsigned __int128 scaled = product >> shift;
    const unsigned __int128 rest = product & ((static_cast<unsigned __int128>(1) << shift) - 1);
    const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
    if (rest > half || (rest == half && (scaled & 1) != 0)) ++scaled;
    if (scaled >= (static_cast<unsigned __int128>(1) << 53)) return std::nullopt;
    Rounded r;
    r.parts = static_cast<std::uint64_t>(scaled);
    const double magnitude =
        static_cast<double>(r.parts) / static_cast<double>(kPowersOfTen[decimals]);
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

// Whether `parts` thousandths, the three-decimal rounding of `value` (significand times 2^-shift)
// that lies `distance` / (1000 * 2^shift) from it, read back as the value stored: the reader's
// double (within half of the double's last place of the text) rounded to Real6's 40 bits.
// A value that is a Real6 itself, as the values of the files are, is decided by the distance
// alone, unless it lies within a double's rounding of half a Real6 step: then, like any other
// value, by reading the text back.
[[gnu::always_inline]] inline bool threeDecimalsReadBack(double value, std::uint64_t significand,
                                                         std::uint64_t distance,
                                                         std::uint64_t parts, bool negative) {
    constexpr std::uint64_t kReal6Bits = (std::uint64_t{1} << 13) - 1;  // dropped by a Real6
    // Half a Real6 step is 2^12 of the double's last places; half of one of those, 500 units.
    constexpr std::uint64_t kHalfStep = 1000 << 12;
    constexpr std::uint64_t kMargin = 1000;
    // Above a power of two the step below is half as long: not decided by the distance here.
    if ((significand & kReal6Bits) == 0 && significand != (std::uint64_t{1} << 52)) {
        if (distance < kHalfStep - kMargin) return true;
        if (distance > kHalfStep + kMargin) return false;
    }
    const double magnitude = static_cast<double>(parts) / 1000.0;
    return roundToReal6Inline(negative ? -magnitude : magnitude) == roundToReal6Inline(value);
}

// A finite `value` as a whole number of thousandths, when three decimals or fewer read back and
// the value is in the reach of 64-bit arithmetic, as the prices of a file are (`ok`); otherwise
// its text must be searched for. The prices of a row are all taken so before any is written, so
// that their arithmetic goes on side by side.
struct Thousandths {
    std::uint64_t parts = 0;
    std::uint64_t whole = 0;      // parts / 1000
    std::size_t thousandths = 0;  // parts % 1000
    bool negative = false;
    bool ok = false;
};

[[gnu::always_inline]] inline Thousandths thousandthsOf(double value) {
    Thousandths t;
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const int biased = static_cast<int>(bits >> 52 & 0x7FF);
    const int shift = 1075 - biased;
    if (shift <= 0 || shift >= 64) {
        t.ok = value == 0;
        return t;
    }
    // roundedTo's 64-bit way for three decimals: the product stays below 2^63.
    const std::uint64_t significand = (bits & ((std::uint64_t{1} << 52) - 1)) | std::uint64_t{1}
                                                                                    << 52;
    const std::uint64_t product = significand * 1000;
    std::uint64_t parts = product >> shift;
    const std::uint64_t rest = product & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    // To nearest, ties to even, without a branch: the prices of a file go either way.
    const bool up = (rest > half) | ((rest == half) & ((parts & 1) != 0));
    parts += up ? 1 : 0;
    t.parts = parts;
    t.whole = parts / 1000;
    t.thousandths = static_cast<std::size_t>(parts - t.whole * 1000);
    t.negative = (bits >> 63) != 0;
    t.ok = parts < (std::uint64_t{1} << 53) &&
           threeDecimalsReadBack(value, significand, up ? (std::uint64_t{1} << shift) - rest : rest,
                                 parts, t.negative);
    return t;
}

// The text of thousandths that read back (thousandthsOf) at `out`: the end of the text.
[[gnu::always_inline]] inline char* writeThousandths(const Thousandths& t, char* out) {
    char* at = out;
    if (t.negative && t.parts != 0) *at++ = '-';  // "-0" is 0
    // The whole part and the decimals without their trailing zeros. The texts of the parts
    // below 1000 are taken whole from the table (4 bytes written, the text's length kept).
    if (t.whole < 1000) {
        std::memcpy(at, kThreeDigits.whole[t.whole], 4);
        at += kThreeDigits.wholeLength[t.whole];
    } else {
        at = writeUnsigned(t.whole, at);
    }
    std::memcpy(at, kThreeDigits.decimals[t.thousandths], 4);
    at += kThreeDigits.decimalsLength[t.thousandths];
    return at;
}

// The shortest text of a finite `value` written at `out` (18 characters at most) when
// thousandthsOf makes it: the end of the text, or nullptr with nothing written when the text
// must be searched for. A writer of many prices pays this rather than the general way.
[[gnu::always_inline]] inline char* writeThreeDecimalPrice(double value, char* out) {
    const Thousandths t = thousandthsOf(value);
    return t.ok ? writeThousandths(t, out) : nullptr;
}

}  // namespace

void AppendShortestPriceText(std::string& out, double value) {
    if (!std::isfinite(value)) return;
    char text[24];
    if (const char* end = writeThreeDecimalPrice(value, text)) {
        out.append(text, static_cast<std::size_t>(end - text));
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

namespace {

// The room a RecordWriter's buffer has beyond kPendingMost, and the most a number or date field
// made in place can take (a three-decimal price is 18 characters at most).
constexpr std::size_t kBufferRoom = 1024;
constexpr std::size_t kFieldMost = 32;

// `value` in decimal at `out`, its digits made two at a time; the end of the text.
[[gnu::always_inline]] inline char* writeInteger(std::int64_t value, char* out) {
    if (value < 0) {
        *out++ = '-';
        // The magnitude as unsigned, which also holds that of the lowest value.
        return writeUnsigned(std::uint64_t{0} - static_cast<std::uint64_t>(value), out);
    }
    return writeUnsigned(static_cast<std::uint64_t>(value), out);
}

}  // namespace

RecordWriter::RecordWriter(std::ostream& out, OutputFormat format, std::vector<Field> fields)
    : out_(out),
      format_(format),
      fields_(std::move(fields)),
      buffer_(std::make_unique<char[]>(kPendingMost + kBufferRoom)) {
    std::string start;
    if (format_ == OutputFormat::Json) {
        start += '[';
    } else {
        appendSeparated(start, format_, fieldNames(fields_));
    }
    put(start);
}

RecordWriter::~RecordWriter() {
    finish();
}

// Made in line into write: a long table pays the call for every row.
[[gnu::always_inline]] inline void RecordWriter::writeSeparatedRow(std::span<const Cell> row) {
    const char separator = format_ == OutputFormat::Tsv ? '\t' : ',';
    // Numbers and dates hold no character that needs quoting or showing: they are made in
    // place at the buffer's end. A history of thousands of rows is mostly these, and this way
    // costs no string operation per field.
    char* const buffer = buffer_.get();
    char* at = buffer + used_;
    // The room is made sure of for a whole row of such fields at once where the buffer's room
    // beyond kPendingMost holds one (a field of another kind puts its text in through put,
    // which makes its own room); for wider rows, for each field.
    const std::size_t rowMost = row.size() * (kFieldMost + 1) + 1;
    const bool eachField = rowMost > kBufferRoom;
    auto makeRoom = [&](std::size_t bytes) {
        if (at + bytes > buffer + kPendingMost + kBufferRoom) {
            used_ = static_cast<std::size_t>(at - buffer);
            flush();
            at = buffer;
        }
    };
    if (!eachField) makeRoom(rowMost);
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (eachField) makeRoom(kFieldMost + 2);
        if (i > 0) *at++ = separator;
        const Cell& cell = row[i];
        if (cell.missing) continue;
        switch (cell.type) {
            case FieldType::Price:
                if (char* end = writeThreeDecimalPrice(cell.number, at)) {
                    at = end;
                    continue;
                }
                field_.clear();
                AppendShortestPriceText(field_, cell.number);
                break;
            case FieldType::Date:
                if (dates_.write(cell.number, at)) at += 10;
                continue;
            case FieldType::Integer:
                at = writeInteger(cell.integer, at);
                continue;
            default:
                text_.clear();
                appendValueText(text_, cell);
                field_.clear();
                appendField(field_, format_, text_);
        }
        used_ = static_cast<std::size_t>(at - buffer);
        put(field_);
        at = buffer + used_;
        if (!eachField) makeRoom(rowMost);
    }
    *at++ = '\n';
    used_ = static_cast<std::size_t>(at - buffer);
}

void RecordWriter::writeDayRow(double dateSerial, double high, double low, double close,
                               std::int64_t volume) {
    auto asCells = [&] {
        const Cell row[] = {Cell::DateSerial(dateSerial), Cell::Price(high), Cell::Price(low),
                            Cell::Price(close), Cell::Integer(volume)};
        write(row);
    };
    if (format_ == OutputFormat::Json) return asCells();
    constexpr std::size_t kRowMost = 5 * (kFieldMost + 1) + 1;
    if (used_ + kRowMost > kPendingMost + kBufferRoom) flush();
    const char separator = format_ == OutputFormat::Tsv ? '\t' : ',';
    char* const start = buffer_.get() + used_;
    char* at = start;
    // The three prices are taken apart first; one that no three decimals make (or no number)
    // is written the general way, and so is its row.
    const Thousandths prices[] = {thousandthsOf(high), thousandthsOf(low), thousandthsOf(close)};
    if (!(prices[0].ok && prices[1].ok && prices[2].ok)) return asCells();
    if (dates_.write(dateSerial, at)) at += 10;
    for (const Thousandths& price : prices) {
        *at++ = separator;
        at = writeThousandths(price, at);
    }
    *at++ = separator;
    at = writeInteger(volume, at);
    *at++ = '\n';
    used_ += static_cast<std::size_t>(at - start);
    ++rows_;
    if (used_ >= kPendingMost) flush();
}

void RecordWriter::write(std::span<const Cell> row) {
    if (format_ == OutputFormat::Json) {
        field_.assign(rows_ == 0 ? "\n" : ",\n");
        appendObject(field_, fields_, row);
        put(field_);
    } else {
        writeSeparatedRow(row);
    }
    ++rows_;
    if (used_ >= kPendingMost) flush();
}

void RecordWriter::put(std::string_view text) {
    if (text.size() > kPendingMost + kBufferRoom - used_) flush();
    if (text.size() > kPendingMost + kBufferRoom) {
        out_.write(text.data(), static_cast<std::streamsize>(text.size()));
        return;
    }
    std::memcpy(buffer_.get() + used_, text.data(), text.size());
    used_ += text.size();
}

void RecordWriter::flush() {
    out_.write(buffer_.get(), static_cast<std::streamsize>(used_));
    used_ = 0;
}

void RecordWriter::finish() {
    if (finished_) return;
    finished_ = true;
    if (format_ == OutputFormat::Json) put(rows_ == 0 ? "]\n" : "\n]\n");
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
