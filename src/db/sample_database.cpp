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
platform::IoResult writeStock(ProgramState& state, const SampleStock& stock, SampleRandom& random) {
    BindIndexFile(state);
    state.CurrentStock = StockEntry::padded(stock.name, stock.ticker);
    platform::IoResult step = state.IndexFile.open();
    if (step) step = state.IndexFile.seek(state.IndexFile.size());
    if (step) step = state.IndexFile.write(state.CurrentStock);
    state.IndexFile.close();

    BindPriceFile(state);
    platform::IoResult prices = state.PriceFile.rewrite();
    if (!prices) return step ? prices : step;
    PriceRecord p;
    for (std::uint16_t day = 1; day <= 30; ++day) {
        p.DateText = FormatDate(DateOrderOf(state.Settings.DateFormat), 1993, 6, day);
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
        prices = state.PriceFile.write(p);
        if (!prices) break;
    }
    state.PriceFile.close();
    return step ? prices : step;
}

}  // namespace

platform::IoResult CreateSampleDatabase(ProgramState& state,
                                        const std::function<std::uint64_t()>& seed) {
    SampleRandom random;
    platform::IoResult first = platform::ioSucceeded(IndexFilePath(state));
    for (const SampleStock& stock : kStocks) {
        random.reseed(seed());
        platform::IoResult written = writeStock(state, stock, random);
        if (first) first = std::move(written);
    }
    return first;
}

platform::IoResult CreateSampleDatabase(ProgramState& state) {
    return CreateSampleDatabase(state, &SampleRandom::clockSeed);
}

}  // namespace vantrel
