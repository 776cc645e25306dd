// CreateSampleDatabase: the draws in their stated order, the real number before the whole one.
#include "db/sample_database.h"

#include "db/database.h"
#include "db/dates.h"
#include "db/sample_random.h"

namespace vantrel {
namespace {

struct SampleStock {
    const char* name;
    const char* ticker;
    std::uint32_t highSpread;  // High = random() + random(highSpread) + highBase
    double highBase;
    std::uint32_t dropSpread;  // Low and Close = High - random(dropSpread) - random()
    std::uint32_t volumeSpread;
    std::int32_t volumeBase;
};

constexpr SampleStock kStocks[] = {
    {"Big Hill Mining Co.", "BHM", 5, 20.0, 2, 2000, 3000},
    {"Flounder Corporation", "FCO", 10, 40.0, 10, 5000, 4500},
};

// The first failed step's result; the steps after it in the same file are not tried.
platform::IoResult writeStock(const SampleStock& stock, SampleRandom& random) {
    BindIndexFile();
    State().CurrentStock = StockEntry::padded(stock.name, stock.ticker);
    platform::IoResult step = State().IndexFile.open();
    if (step) step = State().IndexFile.seek(State().IndexFile.size());
    if (step) step = State().IndexFile.write(State().CurrentStock);
    State().IndexFile.close();

    BindPriceFile();
    platform::IoResult prices = State().PriceFile.rewrite();
    if (!prices) return step ? prices : step;
    for (std::uint16_t day = 1; day <= 30; ++day) {
        PriceRecord& p = State().CurrentPrice;
        p.DateText = FormatDate(DateOrderOf(State().Settings.DateFormat), 1993, 6, day);
        p.DateSerial = MakeDateSerial(1993, 6, day);
        double r = random.real();
        p.High = r + random.whole(stock.highSpread) + stock.highBase;
        r = random.real();
        p.Low = p.High - random.whole(stock.dropSpread) - r;
        do {
            r = random.real();
            p.Close = p.High - random.whole(stock.dropSpread) - r;
        } while (!(p.Low <= p.Close && p.Close <= p.High));
        p.Volume = static_cast<std::int32_t>(random.whole(stock.volumeSpread)) + stock.volumeBase;
        prices = State().PriceFile.write(p);
        if (!prices) break;
    }
    State().PriceFile.close();
    return step ? prices : step;
}

}  // namespace

platform::IoResult CreateSampleDatabase(const std::function<std::uint64_t()>& seed) {
    SampleRandom random;
    platform::IoResult first = platform::ioSucceeded(IndexFilePath());
    for (const SampleStock& stock : kStocks) {
        random.reseed(seed());
        platform::IoResult written = writeStock(stock, random);
        if (first) first = std::move(written);
    }
    return first;
}

platform::IoResult CreateSampleDatabase() {
    return CreateSampleDatabase(&SampleRandom::clockSeed);
}

}  // namespace vantrel
