// The databases the benchmarks run on, made once per run by a seeded generator (the same bytes
// every run): a folder holding startup.dat and its data folder with stock.idx and the price
// files. Prices follow a random walk from a fixed seed, in whole cents; dates are consecutive
// trading days.
#pragma once

#include <string>
#include <vector>

#include "db/price_record.h"
#include "db/stock_entry.h"

namespace vantrel::bench {

// The largest database: 1,499 stocks of 2,520 days.
inline constexpr int kFullSizeStocks = 1499;
inline constexpr int kFullSizeDays = 2520;
// The most records a price file takes.
inline constexpr int kLongFileRecords = 32000;

struct BenchDatabase {
    std::string folder;              // holds startup.dat; ends with "/"
    std::string dataDir;             // folder + "DATA/"
    std::vector<StockEntry> stocks;  // without the market index
    std::string priceFile(const std::string& ticker) const;
};

// `days` trading days of prices (weekdays up to the last day of 2026), oldest first, for stock
// number `seed`.
std::vector<PriceRecord> generatedPrices(int days, int seed);

// Makes (or finds already made in this run) the database `name` under the benchmarks'
// temporary folder: `stocks` stocks "T0", "T1", ... of `days` days each.
const BenchDatabase& databaseOf(const std::string& name, int stocks, int days);

// The full-size database, and one of two stocks (the smallest a user starts with).
const BenchDatabase& fullSizeDatabase();
const BenchDatabase& twoStockDatabase();

// A database of one stock "LONG" of `records` days (and the market index), made fresh each call
// in `folder` (which must exist), so that a benchmark may change it.
BenchDatabase longStockDatabase(const std::string& folder, int records);

// Writes the full-size, the two-stock and the long-stock (32,000 days) databases into
// `folder` + "full/", "two/" and "long/".
void writeDatabasesInto(const std::string& folder);

// The encoded records, one after the other.
std::string encodedRecords(const std::vector<PriceRecord>& records);

// The benchmarks' temporary folder, removed when the program ends; ends with "/".
const std::string& benchScratch();

}  // namespace vantrel::bench
