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

void writeStock(ProgramState& state, const SampleStock& stock, SampleRandom& random) {
    BindIndexFile(state);
    // A failed step leaves its code pending: the first run checks it once the samples are written.
    state.CurrentStock = StockEntry::padded(stock.name, stock.ticker);
    if (state.IndexFile.open() && state.IndexFile.seek(state.IndexFile.size())) {
        (void)state.IndexFile.write(state.CurrentStock);
    }
    state.IndexFile.close();

    BindPriceFile(state);
    if (!state.PriceFile.rewrite()) return;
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
        if (!state.PriceFile.write(p)) break;
    }
    state.PriceFile.close();
}

}  // namespace

void CreateSampleDatabase(ProgramState& state, const std::function<std::uint64_t()>& seed) {
    SampleRandom random;
    for (const SampleStock& stock : kStocks) {
        random.reseed(seed());
        writeStock(state, stock, random);
    }
}

void CreateSampleDatabase(ProgramState& state) {
    CreateSampleDatabase(state, &SampleRandom::clockSeed);
}

}  // namespace vantrel
