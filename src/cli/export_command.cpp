// `vantrel export`: each stock's history as a file of its own, with a header row, ISO dates and
// prices in full.
#include <array>
#include <filesystem>
#include <sstream>

#include "cli/commands.h"
#include "cli/database_access.h"
#include "cli/output_format.h"
#include "cli/user_file.h"
#include "db/database.h"
#include "platform/directory.h"

namespace vantrel::cli {
namespace {

std::string extensionOf(OutputFormat format) {
    switch (format) {
        case OutputFormat::Json:
            return ".json";
        case OutputFormat::Tsv:
            return ".tsv";
        default:
            return ".csv";
    }
}

int runExport(Session& session, const Invocation& inv, CommandIo& io) {
    const FormatChoice format = ChosenFormat(inv);
    if (!format.error.empty()) return io.usage(format.error);
    if (!inv.has("--format") && !inv.has("--csv")) {
        return io.usage("name the form with --format csv, tsv or json");
    }
    if (format.format == OutputFormat::Text) return io.usage("export writes csv, tsv or json");
    const std::string dir = withTrailingSeparator(inv.value("--dir").value_or("."));
    if (!platform::directoryExists(dir)) {
        return io.failed("the folder " + dir + " to export to is not there");
    }
    DatabaseOpening opening = OpenDatabase(session);
    if (!opening.database) return io.failed(opening.error);
    const Database& db = *opening.database;

    std::vector<TickerLookup> stocks;
    if (inv.operands.empty()) {
        for (std::size_t i = 0; i < db.entries.size(); ++i) {
            TickerLookup all;
            all.entry = db.entries[i];
            all.isMarketIndex = i == 0;
            stocks.push_back(all);
        }
    } else {
        for (const std::string& word : inv.operands) {
            TickerLookup one = FindTicker(db, word, MarketIndexChoice::Offered);
            if (!one.entry) return one.usageError ? io.usage(one.error) : io.failed(one.error);
            stocks.push_back(one);
        }
    }
    for (const TickerLookup& s : stocks) {
        const PriceReading prices = ReadPriceFile(PriceFileNameIn(db.dataDir, s.entry->Ticker));
        if (!prices.error.empty()) return io.failed(prices.error);
        std::ostringstream text;
        {
            RecordWriter writer(text, format.format,
                                {{"date", FieldType::Date},
                                 {"high", FieldType::Price},
                                 {"low", FieldType::Price},
                                 {s.isMarketIndex ? "index" : "close", FieldType::Price},
                                 {"volume", FieldType::Integer}});
            for (const PriceRecord& r : prices.records) {
                const std::array<Cell, 5> row = {Cell::DateSerial(r.DateSerial),
                                                 Cell::Price(r.High), Cell::Price(r.Low),
                                                 Cell::Price(r.Close), Cell::Integer(r.Volume)};
                writer.write(row);
            }
        }
        // The market index has no ticker a file could be named after; "######" would need
        // quoting in every shell.
        const std::string name =
            (s.isMarketIndex ? std::string("MKTINDEX") : TrimmedTicker(s.entry->Ticker)) +
            extensionOf(format.format);
        if (std::string why = WriteUserFile(dir + name, text.str()); !why.empty()) {
            return io.failed(why);
        }
        io.out << dir << name << ": " << prices.records.size() << " record(s)\n";
    }
    return kExitOk;
}

}  // namespace

CommandInfo ExportCommandInfo() {
    return CommandInfo{
        .name = "export",
        .synopsis = "[TICKER...] --format csv|tsv|json [--dir DIR]",
        .summary = "write each stock's history to a file of its own",
        .details = {"One file per stock (TICKER.csv, .tsv or .json; the market index as",
                    "MKTINDEX), every stock and the market index when no ticker is named: a",
                    "header row, dates as YYYY-MM-DD, prices in full, in file order."},
        .options = {FormatOption(), CsvOption(), {"--dir", "DIR", "the folder to write to (.)"}},
        .leastOperands = 0,
        .mostOperands = kAnyNumber,
        .run = runExport,
    };
}

}  // namespace vantrel::cli
