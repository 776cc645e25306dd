// The forms a command's data can be written in for other programs: comma- or tab-separated
// with a header row, or JSON; each column is named and typed, the same in every form.
#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/arguments.h"
#include "db/dates.h"

namespace vantrel::cli {

enum class OutputFormat { Text, Csv, Tsv, Json };

struct FormatChoice {
    OutputFormat format = OutputFormat::Text;
    std::string error;  // a usage error when not empty
};

// `--format text|csv|tsv|json`, with `--csv` as another way to say `--format csv`.
FormatChoice ChosenFormat(const Invocation& invocation);
// The options above, for a command's option list.
OptionInfo FormatOption();
OptionInfo CsvOption();

enum class FieldType {
    Text,     // a string (names in UTF-8)
    Integer,  // a whole number (volumes, counts)
    Price,    // the shortest decimal that reads back to the stored value
    Date,     // YYYY-MM-DD
    Boolean,
    TextList,  // strings: a JSON array; in CSV and TSV one field, the texts joined by blanks
};

struct Field {
    std::string name;
    FieldType type = FieldType::Text;
};

// One value of a row; a Price that is not finite, or a Date that is no day, is written as an
// empty field (null in JSON).
struct Cell {
    FieldType type = FieldType::Text;
    std::string text;
    double number = 0.0;
    std::int64_t integer = 0;
    std::vector<std::string> list;
    bool missing = false;

    static Cell Text(std::string value);
    static Cell Integer(std::int64_t value);
    static Cell Price(double value);
    static Cell DateSerial(double serial);
    static Cell Boolean(bool value);
    static Cell TextList(std::vector<std::string> values);
    static Cell Missing(FieldType type);

    // A kept Price or Date cell given another value, as a writer of many rows of one kind keeps
    // a row's cells: no text or list is made or freed.
    void setNumber(double value) {
        number = value;
        missing = type == FieldType::Price && !std::isfinite(value);
    }
    // The same for an Integer cell.
    void setInteger(std::int64_t value) { integer = value; }
};

// The kinds a table of thousands of rows is made of, in line.
inline Cell Cell::Integer(std::int64_t value) {
    Cell c;
    c.type = FieldType::Integer;
    c.integer = value;
    return c;
}

inline Cell Cell::Price(double value) {
    Cell c;
    c.type = FieldType::Price;
    c.number = value;
    c.missing = !std::isfinite(value);
    return c;
}

inline Cell Cell::DateSerial(double serial) {
    Cell c;
    c.type = FieldType::Date;
    // Its text is made where it is written: a serial that is no day gives an empty field.
    c.number = serial;
    return c;
}

// The shortest decimal text (fixed notation) that, stored as the files store prices, gives
// back `value`: 21.5, 10.125, 0.001.
std::string ShortestPriceText(double value);
// The same text appended to `out`.
void AppendShortestPriceText(std::string& out, double value);

// Writes rows as they come: the header row first (CSV, TSV), the array's brackets around the
// objects (JSON). `format` must not be Text. The text is gathered and handed to the stream in
// large pieces (and whole when the writer finishes), as a history of thousands of rows would
// otherwise cost more in the stream than in making its texts.
class RecordWriter {
  public:
    RecordWriter(std::ostream& out, OutputFormat format, std::vector<Field> fields);
    ~RecordWriter();
    RecordWriter(const RecordWriter&) = delete;
    RecordWriter& operator=(const RecordWriter&) = delete;

    void write(std::span<const Cell> row);
    // The row of a day's prices (a Date, three Prices, an Integer), the same as write() of those
    // cells, made in place without them where it can: a history is thousands of these.
    void writeDayRow(double dateSerial, double high, double low, double close, std::int64_t volume);
    // Closes the JSON array; the destructor does it when it has not been done.
    void finish();

  private:
    void writeSeparatedRow(std::span<const Cell> row);
    // Adds `text` to the buffer, handing the buffer to the stream first when it has no room.
    void put(std::string_view text);
    void flush();

    std::ostream& out_;
    OutputFormat format_;
    std::vector<Field> fields_;
    std::size_t rows_ = 0;
    bool finished_ = false;
    std::unique_ptr<char[]> buffer_;  // written, not yet handed to the stream
    std::size_t used_ = 0;
    std::string field_, text_;  // a field's (or JSON object's) text, made again for each
    IsoDateSequence dates_;
};

// The ticker as machine output names it: without its filling blanks, and `index` for the
// market index.
std::string TickerForOutput(std::string_view ticker);

// One record of summary values: a header row and one row (CSV, TSV), or one JSON object.
void WriteSummary(std::ostream& out, OutputFormat format, std::span<const Field> fields,
                  std::span<const Cell> values);

// `text` with its control characters (and DEL) shown as \xHH, so that a text read from a file
// cannot act on the terminal it is printed to.
std::string EscapedControls(std::string_view text);

}  // namespace vantrel::cli
