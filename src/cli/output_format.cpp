// Writing rows of named, typed values as CSV, TSV or JSON.
#include "cli/output_format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "cli/text_output.h"
#include "db/database.h"
#include "db/dates.h"
#include "db/real6.h"

namespace vantrel::cli {
namespace {

constexpr char kHex[] = "0123456789abcdef";

std::string valueText(const Cell& cell) {
    if (cell.missing) return {};
    switch (cell.type) {
        case FieldType::Text:
        case FieldType::Date:
            return cell.text;
        case FieldType::Integer:
            return std::to_string(cell.integer);
        case FieldType::Price:
            return ShortestPriceText(cell.number);
        case FieldType::Boolean:
            return cell.integer != 0 ? "true" : "false";
        case FieldType::TextList: {
            std::string joined;
            for (const std::string& t : cell.list) joined += (joined.empty() ? "" : " ") + t;
            return joined;
        }
    }
    return {};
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

void writeSeparated(std::ostream& out, OutputFormat format, const std::vector<std::string>& texts) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) out << (format == OutputFormat::Tsv ? '\t' : ',');
        out << (format == OutputFormat::Tsv ? tsvField(texts[i]) : csvField(texts[i]));
    }
    out << '\n';
}

void writeObject(std::ostream& out, std::span<const Field> fields, std::span<const Cell> values) {
    out << '{';
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) out << ',';
        out << jsonString(fields[i].name) << ':'
            << (i < values.size() ? jsonValue(values[i]) : std::string("null"));
    }
    out << '}';
}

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

OptionSpec FormatOption() {
    return {"--format", "FORM", "text (the default), csv, tsv or json"};
}

OptionSpec CsvOption() {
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

std::string ShortestPriceText(double value) {
    if (!std::isfinite(value)) return {};
    if (value == 0) return "0";
    const double stored = roundToReal6(value);
    char text[400];
    const auto readsBack = [&](const char* end) {
        double back = 0;
        std::from_chars(text, end, back);
        return roundToReal6(back) == stored;
    };
    // Prices are typed with up to three decimals: when three read back, the shortest text is
    // those digits without their trailing zeros (fewer decimals give the same digits).
    auto r = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 3);
    if (r.ec == std::errc() && readsBack(r.ptr)) {
        const char* end = r.ptr;
        while (end[-1] == '0') --end;
        if (end[-1] == '.') --end;
        std::string out(static_cast<const char*>(text), end);
        return out == "-0" ? "0" : out;
    }
    for (int decimals = 4; decimals <= 17; ++decimals) {
        r = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
        if (r.ec != std::errc()) break;
        if (readsBack(r.ptr)) return std::string(text, r.ptr);
    }
    // Beyond 17 decimals only a tiny magnitude is left: the shortest double text reads back.
    r = std::to_chars(text, text + sizeof text, value);
    return std::string(text, r.ptr);
}

RecordWriter::RecordWriter(std::ostream& out, OutputFormat format, std::vector<Field> fields)
    : out_(out), format_(format), fields_(std::move(fields)) {
    if (format_ == OutputFormat::Json) {
        out_ << '[';
    } else {
        writeSeparated(out_, format_, fieldNames(fields_));
    }
}

RecordWriter::~RecordWriter() {
    finish();
}

void RecordWriter::write(std::span<const Cell> row) {
    if (format_ == OutputFormat::Json) {
        out_ << (rows_ == 0 ? "\n" : ",\n");
        writeObject(out_, fields_, row);
    } else {
        writeSeparated(out_, format_, rowTexts(row));
    }
    ++rows_;
}

void RecordWriter::finish() {
    if (finished_) return;
    finished_ = true;
    if (format_ == OutputFormat::Json) out_ << (rows_ == 0 ? "]\n" : "\n]\n");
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
    const std::size_t end = ticker.find_last_not_of(' ');
    const std::string trimmed =
        end == std::string_view::npos ? std::string() : std::string(ticker.substr(0, end + 1));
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
