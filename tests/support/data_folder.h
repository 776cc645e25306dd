// A temporary data folder for database tests, with its stock.idx and price files written and
// read as records. Header only: the tests that use it link the database layer.
#pragma once

#include <string>
#include <vector>

#include "db/price_record.h"
#include "db/stock_entry.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace vantrel::test {

struct DataFolder {
    // The data directory the helpers use, ending with "/".
    std::string data() const { return dataDir; }

    void writeIndex(const std::vector<StockEntry>& entries) const {
        writeFileBytes(dataDir + "stock.idx", bytesOf(entries));
    }
    std::vector<StockEntry> readIndex() const {
        return decodeRecords<StockEntry>(readFileBytes(dataDir + "stock.idx"));
    }
    std::string priceFile(const std::string& ticker) const { return dataDir + ticker + ".pce"; }
    void writePrices(const std::string& ticker, const std::vector<PriceRecord>& records) const {
        writeFileBytes(priceFile(ticker), encodeRecords(records));
    }
    std::vector<PriceRecord> readPrices(const std::string& ticker) const {
        return decodeRecords<PriceRecord>(readFileBytes(priceFile(ticker)));
    }

    // A day's record closing at `close`, with high and low one either side.
    static PriceRecord price(const std::string& dateText, double serial, double close = 10.0) {
        PriceRecord r;
        r.DateText = dateText;
        r.DateSerial = serial;
        r.High = close + 1;
        r.Low = close - 1;
        r.Close = close;
        r.Volume = 100;
        return r;
    }
    static std::string bytesOf(const std::vector<StockEntry>& entries) {
        return encodeRecords(entries);
    }

    TempDir dir;
    std::string dataDir = dir.prefix() + "data/";
};

}  // namespace vantrel::test
