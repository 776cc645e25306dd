// The turning-point search and TrendAdvice, written once over a series of records that is
// either decoded records or the raw bytes of a price file.
#include "reports/trend_advice.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "db/record_io.h"

namespace vantrel {
namespace {

constexpr std::size_t kWindow = 15;
constexpr std::size_t kMiddle = 7;  // W[8] of the 15, counted from 0

struct RecordSeries {
    const std::vector<PriceRecord>& records;
    std::int64_t size() const { return static_cast<std::int64_t>(records.size()); }
    double close(std::int64_t i) const { return records[static_cast<std::size_t>(i)].Close; }
    double serial(std::int64_t i) const { return records[static_cast<std::size_t>(i)].DateSerial; }
    std::int32_t volume(std::int64_t i) const {
        return records[static_cast<std::size_t>(i)].Volume;
    }
};

// The fields of the encoded records of a price file, read in place.
struct ByteSeries {
    std::span<const std::uint8_t> bytes;

    std::int64_t size() const { return static_cast<std::int64_t>(recordCount<PriceRecord>(bytes)); }
    double close(std::int64_t i) const {
        return PriceRecord::closeAt(bytes, static_cast<std::size_t>(i));
    }
    double serial(std::int64_t i) const {
        return PriceRecord::dateSerialAt(bytes, static_cast<std::size_t>(i));
    }
    std::int32_t volume(std::int64_t i) const {
        return PriceRecord::volumeAt(bytes, static_cast<std::size_t>(i));
    }
};

// One pass of the search, going on from record p backwards. The window holds the closes
// read last, the oldest first, so its middle entry belongs to record p + 7.
template <typename Series>
bool searchPass(const Series& s, std::int64_t& p, std::int64_t& peak, std::int64_t& trough) {
    std::array<double, kWindow> w{};
    bool found = false;
    while (p > 0 && !found) {
        --p;
        std::copy_backward(w.begin(), w.end() - 1, w.end());
        w[0] = s.close(p);
        if (std::find(w.begin(), w.end(), 0.0) != w.end()) continue;  // not full yet
        const double middle = w[kMiddle];
        bool isPeak = true, isTrough = true;
        for (std::size_t k = 0; k < kWindow; ++k) {
            if (k == kMiddle) continue;
            isPeak = isPeak && middle >= w[k];
            isTrough = isTrough && middle <= w[k];
        }
        // Both tests in this order: a flat window is a peak and a trough at once.
        if (isPeak) {
            peak = p + static_cast<std::int64_t>(kMiddle);
            if (trough >= 0) found = true;
        }
        if (isTrough) {
            trough = p + static_cast<std::int64_t>(kMiddle);
            if (peak >= 0) found = true;
        }
    }
    return found;
}

template <typename Series>
std::optional<TurningPoints> searchTurningPoints(const Series& s) {
    TurningPoints t;
    std::int64_t p = s.size();
    if (!searchPass(s, p, t.P1, t.T1)) return std::nullopt;
    if (!searchPass(s, p, t.P2, t.T2)) return std::nullopt;
    return t;
}

template <typename Series>
AdviceCode adviceOf(const Series& s, const TurningPoints& t) {
    const std::int64_t count = s.size();
    for (std::int64_t point : {t.P1, t.P2, t.T1, t.T2})
        if (point < 0 || point >= count) return 'H';
    std::int64_t sum = 0;
    for (std::int64_t i = 0; i < count; ++i) sum += s.volume(i);
    const std::int64_t average = sum / count;

    const std::int64_t last = count - 1;
    const double cl = s.close(last);
    const double sl = s.serial(last);
    const std::int64_t vl = s.volume(last);

    const double c1 = s.close(t.P1), s1 = s.serial(t.P1);
    const double c2 = s.close(t.P2), s2 = s.serial(t.P2);
    if (s1 == s2) return 'H';
    // Resistance through the two peaks, carried on to the newest date.
    const double m1 = (c1 - c2) / std::fabs(s1 - s2);
    const double e1 = c1 + (sl - s1) * m1;
    AdviceCode state = cl > e1 ? 'B' : 'H';

    const double c3 = s.close(t.T1), s3 = s.serial(t.T1);
    const double c4 = s.close(t.T2), s4 = s.serial(t.T2);
    if (s3 != s4) {
        // Support through the two troughs; above resistance and below support is no signal.
        const double m2 = (c3 - c4) / std::fabs(s3 - s4);
        const double e2 = c3 + (sl - s3) * m2;
        if (cl < e2) state = state == 'H' ? 'S' : 'H';
    }
    // Below 1.1 times the average volume the signal is not confirmed (in whole numbers:
    // 10 * volume < 11 * average).
    if (10 * vl < 11 * average) {
        if (state == 'S') state = 'D';
        if (state == 'B') state = 'U';
    }
    return state;
}

}  // namespace

std::optional<TurningPoints> findTurningPoints(const std::vector<PriceRecord>& records) {
    return searchTurningPoints(RecordSeries{records});
}

AdviceCode TrendAdvice(const std::vector<PriceRecord>& records, const TurningPoints& points) {
    return adviceOf(RecordSeries{records}, points);
}

AdviceCode adviceForRecords(const std::vector<PriceRecord>& records) {
    for (const PriceRecord& r : records)
        if (!std::isfinite(r.Close) || !std::isfinite(r.DateSerial)) return 'H';
    const RecordSeries s{records};
    std::optional<TurningPoints> t = searchTurningPoints(s);
    return t ? adviceOf(s, *t) : 'H';
}

AdviceCode adviceForFileBytes(std::span<const std::uint8_t> bytes) {
    const ByteSeries s{bytes.first(bytes.size() - bytes.size() % PriceRecord::Size)};
    std::optional<TurningPoints> t = searchTurningPoints(s);
    return t ? adviceOf(s, *t) : 'H';
}

}  // namespace vantrel
