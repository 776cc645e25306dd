// CsvLines and CsvFields.
#include "import/csv_fields.h"

namespace vantrel {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

std::vector<std::string_view> CsvLines(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r') continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

std::string TrimmedField(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return std::string(s);
}

std::vector<std::string> CsvFields(std::string_view line, char separator) {
    std::vector<std::string> fields;
    std::string field;
    bool quoted = false;     // inside double quotes
    bool wasQuoted = false;  // the field opened with a quote: its blanks are its own
    std::size_t i = 0;
    auto end = [&] {
        fields.push_back(wasQuoted ? field : TrimmedField(field));
        field.clear();
        wasQuoted = false;
    };
    for (; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c != '"') {
                field.push_back(c);
            } else if (i + 1 < line.size() && line[i + 1] == '"') {
                field.push_back('"');
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == '"' && TrimmedField(field).empty()) {
            quoted = true;
            wasQuoted = true;
            field.clear();
        } else if (c == separator) {
            end();
        } else if (!(wasQuoted && (c == ' ' || c == '\t'))) {
            field.push_back(c);
        }
    }
    end();
    return fields;
}

}  // namespace vantrel
