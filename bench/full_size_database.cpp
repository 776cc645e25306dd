// The benchmarks' generated databases.
#include "full_size_database.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>

#include "db/dates.h"
#include "db/startup_settings.h"

namespace vantrel::bench {
namespace {

struct Scratch {
    Scratch() {
        std::string tmpl =
            (std::filesystem::temp_directory_path() / "vantrel-bench-db-XXXXXX").string();
        if (::mkdtemp(tmpl.data()) == nullptr) std::abort();
        path = tmpl + "/";
    }
    ~Scratch() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string path;
};

void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) std::abort();
}

std::string dateText(const CalendarDay& day) {
    return TwoDigits(day.day) + "-" + TwoDigits(day.month) + "-" + std::to_string(day.year);
}

// Writes startup.dat naming DATA/, stock.idx with the market index first, and each price file.
BenchDatabase writeDatabase(const std::string& folder, const std::vector<std::string>& tickers,
                            const std::vector<int>& days) {
    BenchDatabase db;
    db.folder = folder;
    db.dataDir = folder + "DATA/";
    std::filesystem::create_directories(db.dataDir);
    StartupSettings settings;
    settings.Country = 1;
    settings.DataPath = db.dataDir;
    settings.SortOrder = 'N';
    settings.DateFormat = 0;
    const StartupSettings::Bytes s = settings.encode();
    writeBytes(folder + "startup.dat", std::string(s.begin(), s.end()));
    std::string index;
    const StockEntry::Bytes m = StockEntry::padded("Market Index", "######").encode();
    index.append(m.begin(), m.end());
    for (std::size_t i = 0; i < tickers.size(); ++i) {
        db.stocks.push_back(StockEntry::padded("Stock number " + tickers[i], tickers[i]));
        const StockEntry::Bytes e = db.stocks.back().encode();
        index.append(e.begin(), e.end());
        writeBytes(db.priceFile(tickers[i]),
                   encodedRecords(generatedPrices(days[i], static_cast<int>(i))));
    }
    writeBytes(db.dataDir + "stock.idx", index);
    return db;
}

}  // namespace

std::string BenchDatabase::priceFile(const std::string& ticker) const {
    return dataDir + ticker + ".pce";
}

std::vector<PriceRecord> generatedPrices(int days, int seed) {
    std::mt19937 rng(20240601u + static_cast<unsigned>(seed));
    std::normal_distribution<double> step(0.0, 0.02);
    std::uniform_int_distribution<std::int32_t> volume(100'000, 5'000'000);
    // Weekdays counted back from the last day of 2026 (day 1, 1 January 1980, was a Tuesday).
    std::vector<double> serials;
    for (double serial = MakeDateSerial(2026, 12, 31); static_cast<int>(serials.size()) < days;
         serial -= 1) {
        const long weekday = (static_cast<long>(serial) + 1) % 7;  // 0 Sunday
        if (weekday != 0 && weekday != 6) serials.push_back(serial);
    }
    std::vector<PriceRecord> out;
    out.reserve(serials.size());
    double close = 10.0 + seed % 90;
    for (auto it = serials.rbegin(); it != serials.rend(); ++it) {
        close = std::max(0.05, close * (1.0 + step(rng)));
        // Prices in whole cents, as markets quote them and as they are typed.
        auto cents = [](double price) { return std::round(price * 100) / 100; };
        PriceRecord r;
        r.DateText = dateText(DateOfSerial(*it).value_or(CalendarDay{1980, 1, 1}));
        r.DateSerial = *it;
        r.Close = cents(close);
        r.High = std::max(r.Close, cents(close * 1.01));
        r.Low = std::min(r.Close, cents(close * 0.99));
        r.Volume = volume(rng);
        out.push_back(r);
    }
    return out;
}

std::string encodedRecords(const std::vector<PriceRecord>& records) {
    std::string bytes;
    bytes.reserve(records.size() * PriceRecord::Size);
    for (const PriceRecord& r : records) {
        const PriceRecord::Bytes b = r.encode();
        bytes.append(b.begin(), b.end());
    }
    return bytes;
}

const std::string& benchScratch() {
    static Scratch scratch;
    return scratch.path;
}

const BenchDatabase& databaseOf(const std::string& name, int stocks, int days) {
    static std::map<std::string, std::unique_ptr<BenchDatabase>> made;
    auto it = made.find(name);
    if (it != made.end()) return *it->second;
    std::vector<std::string> tickers;
    for (int i = 0; i < stocks; ++i) tickers.push_back("T" + std::to_string(i));
    const std::string folder = benchScratch() + name + "/";
    std::filesystem::create_directories(folder);
    auto db = std::make_unique<BenchDatabase>(
        writeDatabase(folder, tickers, std::vector<int>(static_cast<std::size_t>(stocks), days)));
    return *made.emplace(name, std::move(db)).first->second;
}

const BenchDatabase& fullSizeDatabase() {
    return databaseOf("full", kFullSizeStocks, kFullSizeDays);
}

const BenchDatabase& twoStockDatabase() {
    return databaseOf("two", 2, kFullSizeDays);
}

BenchDatabase longStockDatabase(const std::string& folder, int records) {
    std::error_code ec;
    std::filesystem::remove_all(folder + "DATA", ec);
    return writeDatabase(folder, {"LONG"}, {records});
}

void writeDatabasesInto(const std::string& folder) {
    auto numbered = [](int stocks) {
        std::vector<std::string> tickers;
        for (int i = 0; i < stocks; ++i) tickers.push_back("T" + std::to_string(i));
        return tickers;
    };
    writeDatabase(folder + "full/", numbered(kFullSizeStocks),
                  std::vector<int>(kFullSizeStocks, kFullSizeDays));
    writeDatabase(folder + "two/", numbered(2), {kFullSizeDays, kFullSizeDays});
    std::filesystem::create_directories(folder + "long/");
    longStockDatabase(folder + "long/", kLongFileRecords);
}

}  // namespace vantrel::bench
