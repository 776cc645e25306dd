// `vantrel add-price`: one day's prices of a stock, checked as price entry checks them and put
// at their date's place in the price file.
#include <string>

#include "cli/command_dates.h"
#include "cli/commands.h"
#include "cli/database_access.h"
#include "db/database.h"
#include "db/dates.h"
#include "db/insert_price.h"
#include "db/io_error.h"
#include "db/number_text.h"
#include "db/picked_again.h"
#include "db/program_state.h"
#include "db/real6.h"
#include "db/writer_lock.h"
#include "maintain/add_prices.h"
#include "platform/directory.h"
#include "platform/io_result.h"

namespace vantrel::cli {
namespace {

struct PriceTexts {
    std::string high, low, close, volume;
};

// The typed prices as a record, or the message of the check that refused them (and whether
// that was the line's fault, exit 1, or the values', exit 2).
struct PriceCheck {
    std::optional<PriceRecord> record;
    std::string error;
    bool usageError = false;
};

PriceCheck checkPrices(PriceTexts t) {
    PriceCheck check;
    t.high = RemoveBlanks(t.high);
    t.low = RemoveBlanks(t.low);
    t.volume = RemoveBlanks(t.volume);
    if (t.high.empty()) t.high = t.close;
    if (t.low.empty()) t.low = t.close;
    if (t.volume.empty()) t.volume.assign(1, '0');
    PriceRecord r;
    bool ok = ConvertReal(t.high, r.High);
    ok = ConvertReal(t.low, r.Low) && ok;
    ok = ConvertReal(t.close, r.Close) && ok;
    ok = ConvertLong(t.volume, r.Volume) && ok;
    if (!ok) {
        check.error = "Invalid characters entered - record not added";
        check.usageError = true;
        return check;
    }
    r.High = roundToReal6(r.High);
    r.Low = roundToReal6(r.Low);
    r.Close = roundToReal6(r.Close);
    if (r.Low > r.High) {
        check.error = "Low price cannot exceed High price";
    } else if (r.Close > r.High || r.Close < r.Low) {
        check.error = "Closing price must be between the High and Low prices";
    } else if (r.High == 0) {
        // The menu leaves such an entry without a word; here silence would read as success.
        check.error = "A day's high of 0 is not a price - record not added";
    } else {
        check.record = r;
    }
    return check;
}

// Puts the record into the stock's price file, opened once for the count and the insertion;
// the file layer reports its own errors.
int insertRecord(const StockEntry& stock, const PriceRecord& record, CommandIo& io) {
    ProgramState& state = State();
    state.CurrentStock = stock;
    state.NewPriceRecord = record;
    BindPriceFile();
    const std::string path = PriceFileNameFor(stock.Ticker);
    if (!state.PriceFile.open()) {
        const int code = platform::takeIoResult();
        if (platform::fileExists(path)) {
            return io.failed(path + " cannot be read or is damaged (not whole records)");
        }
        // Only a missing file is created: one that cannot be opened keeps its records.
        if (code != platform::io::FileNotFound) {
            platform::failIo(code);
            CheckIO();
            return kExitFailed;
        }
        if (!state.PriceFile.rewrite()) {
            CheckIO();
            return kExitFailed;
        }
    }
    if (state.PriceFile.size() >= MaxPriceRecords) {
        state.PriceFile.close();
        platform::takeIoResult();
        return io.failed("There are too many prices on file - no more may be added...");
    }
    const bool inserted = InsertPriceRecord();
    state.PriceFile.close();
    platform::takeIoResult();
    if (!inserted) return kExitFailed;
    io.out << "The new stock prices have been added.\n";
    return kExitOk;
}

int runAddPrice(const Invocation& inv, CommandIo& io) {
    DatabaseOpening opening = OpenDatabase();
    if (!opening.database) return io.failed(opening.error);
    const Database& db = *opening.database;

    TickerLookup stock = FindTicker(db, inv.operands[0], false);
    if (!stock.entry) {
        if (stock.isMarketIndex || stock.usageError) return io.usage(stock.error);
        return io.failed(stock.error);
    }
    DateReading date = ReadCommandDate(inv.operands[1], FutureDates::Refused);
    if (!date.date) return io.usage(date.error);

    PriceCheck check =
        checkPrices({inv.value("--high").value_or(""), inv.value("--low").value_or(""),
                     inv.operands[2], inv.value("--volume").value_or("")});
    if (!check.record) return check.usageError ? io.usage(check.error) : io.failed(check.error);
    PriceRecord record = *check.record;
    const CommandDate& d = *date.date;
    record.DateText = FormatDate(d.year, d.month, d.day);
    record.DateSerial = MakeDateSerial(d.year, d.month, d.day);

    WriterLock lock;
    if (const int refused = LockDatabase(lock, db, io); refused != kExitOk) return refused;
    // The stock list was read before the lock: a stock another program deleted since gets no
    // price file again.
    if (!FindStockRecord(stock.entry->Ticker)) {
        platform::takeIoResult();
        return io.failed("the stock " + TrimmedTicker(stock.entry->Ticker) +
                         " has left the stock list meanwhile; nothing was changed");
    }
    return insertRecord(*stock.entry, record, io);
}

}  // namespace

CommandSpec AddPriceCommandSpec() {
    return CommandSpec{
        .name = "add-price",
        .synopsis = "TICKER DATE CLOSE [--high H] [--low L] [--volume V]",
        .summary = "add one day's prices of a stock",
        .details = {"The record goes into the stock's price file at its date's place. A missing",
                    "high or low is taken as the close, a missing volume as 0. The low may not",
                    "exceed the high, and the close must lie between them. The date may not be",
                    "after today."},
        .options = {{"--high", "H", "the day's high price"},
                    {"--low", "L", "the day's low price"},
                    {"--volume", "V", "the number of shares traded"}},
        .leastOperands = 3,
        .mostOperands = 3,
        .run = runAddPrice,
    };
}

}  // namespace vantrel::cli
