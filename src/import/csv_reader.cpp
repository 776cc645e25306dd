// ReadCsvText: a first pass over the date column decides the order of day and month, a second
// makes the records.
#include "import/csv_reader.h"

#include <algorithm>

#include "db/dates.h"
#include "db/ticker_rules.h"
#include "import/csv_fields.h"

namespace vantrel {
namespace {

constexpr std::size_t kSampleLines = 500;
constexpr std::size_t kShownLine = 255;  // of a skipped line, as the other imports keep

bool blank(std::string_view line) {
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

void skip(CsvReading& r, std::int64_t lineNumber, SkipReason reason, std::string_view line) {
    ++r.skipped[static_cast<std::size_t>(reason)];
    if (r.skippedLines.size() < ImportResult::MaxSkippedLines) {
        r.skippedLines.push_back({lineNumber, reason, std::string(line.substr(0, kShownLine))});
    }
}

const std::string* field(const std::vector<std::string>& fields, int column) {
    if (column == CsvLayout::None || static_cast<std::size_t>(column) >= fields.size())
        return nullptr;
    return &fields[static_cast<std::size_t>(column)];
}

}  // namespace

CsvReading ReadCsvText(std::string_view text, DateOrder databaseOrder) {
    CsvReading r;
    const std::vector<std::string_view> lines = CsvLines(text);
    std::size_t headerAt = 0;
    while (headerAt < lines.size() && blank(lines[headerAt])) ++headerAt;
    if (headerAt == lines.size()) {
        r.error = "the file is empty";
        return r;
    }
    if (lines[headerAt].size() > MaxCsvLine) {
        r.error = "the first line is too long to be a header naming the columns";
        return r;
    }
    std::vector<std::string_view> sample;
    for (std::size_t i = headerAt + 1; i < lines.size() && sample.size() < kSampleLines; ++i)
        if (!blank(lines[i]) && lines[i].size() <= MaxCsvLine) sample.push_back(lines[i]);
    CsvRecognition recognition = RecognizeCsvHeader(lines[headerAt], sample);
    if (!recognition.layout) {
        r.error = std::move(recognition.error);
        return r;
    }
    r.layout = std::move(recognition.layout);
    const CsvLayout& l = *r.layout;

    // The order of day and month: a part above 12 tells which is the day.
    std::int64_t firstIsDay = 0, secondIsDay = 0;
    std::optional<CsvDateReading> firstDate;
    for (std::size_t i = headerAt + 1; i < lines.size(); ++i) {
        if (lines[i].size() > MaxCsvLine || blank(lines[i])) continue;
        const auto fields = CsvFields(lines[i], l.separator);
        const std::string* d = field(fields, l.date);
        if (!d) continue;
        const auto date = ReadCsvDate(*d);
        if (!date) continue;
        if (!firstDate) firstDate = date;
        if (date->form != CsvDateReading::Form::Numeric) continue;
        if (date->first > 12) ++firstIsDay;
        if (date->second > 12) ++secondIsDay;
    }
    DateOrder order = databaseOrder;
    if (firstIsDay != secondIsDay)
        order = firstIsDay > secondIsDay ? DateOrder::DayFirst : DateOrder::MonthFirst;
    else if (firstDate && firstDate->form == CsvDateReading::Form::Numeric)
        r.dateOrderFromFile = false;
    if (firstDate) r.dateForm = CsvDateFormName(*firstDate, order);

    for (std::size_t i = headerAt + 1; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        const auto lineNumber = static_cast<std::int64_t>(i + 1);
        if (blank(line)) continue;
        ++r.dataLines;
        if (line.size() > MaxCsvLine) {
            skip(r, lineNumber, SkipReason::LineTooLong, line);
            continue;
        }
        const auto fields = CsvFields(line, l.separator);
        CsvRow row;
        row.lineNumber = lineNumber;
        if (l.ticker != CsvLayout::None) {
            const std::string* t = field(fields, l.ticker);
            row.ticker = t ? TickerText(*t) : std::string();
            if (row.ticker.empty()) {
                skip(r, lineNumber, SkipReason::NoTicker, line);
                continue;
            }
        }
        const std::string* d = field(fields, l.date);
        const auto reading = d ? ReadCsvDate(*d) : std::nullopt;
        const auto date = reading ? CsvDateParts(*reading, order) : std::nullopt;
        if (!date) {
            skip(r, lineNumber, SkipReason::BadDate, line);
            continue;
        }
        PriceRecord& rec = row.record;
        rec.DateText = FormatDate(databaseOrder, date->year, date->month, date->day);
        rec.DateSerial = MakeDateSerial(date->year, date->month, date->day);
        const std::string* c = field(fields, l.close);
        const auto close = c ? CsvPrice(*c, l.decimalComma) : std::nullopt;
        if (!close) {
            skip(r, lineNumber, SkipReason::BadNumber, line);
            continue;
        }
        rec.Close = *close;
        // A missing or empty high or low is the close; a volume, 0.
        bool sound = true;
        for (auto [column, target] : {std::pair{l.high, &rec.High}, std::pair{l.low, &rec.Low}}) {
            const std::string* v = field(fields, column);
            if (!v || v->empty()) {
                *target = rec.Close;
            } else if (const auto p = CsvPrice(*v, l.decimalComma)) {
                *target = *p;
            } else {
                sound = false;
            }
        }
        if (const std::string* v = field(fields, l.volume); v && !v->empty()) {
            const auto volume = CsvVolume(*v, l.decimalComma);
            if (!volume) sound = false;
            rec.Volume = volume.value_or(0);
        }
        if (!sound) {
            skip(r, lineNumber, SkipReason::BadNumber, line);
            continue;
        }
        r.rows.push_back(std::move(row));
    }
    return r;
}

}  // namespace vantrel
