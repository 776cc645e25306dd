// The series a chart view draws.
#include "charts/chart_series.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace vantrel {

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

std::string counted(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}
}  // namespace

SoundSeries SoundRecords(std::span<const PriceRecord> file) {
    SoundSeries s;
    s.records.reserve(file.size());
    s.fileIndex.reserve(file.size());
    for (std::size_t i = 0; i < file.size(); ++i) {
        PriceRecord r = file[i];
        if (!(std::isfinite(r.Close) && r.Close > 0)) {
            ++s.badCloses;
            continue;
        }
        if (!std::isfinite(r.DateSerial) ||
            (!s.records.empty() && !(r.DateSerial > s.records.back().DateSerial))) {
            ++s.outOfOrder;
            continue;
        }
        if (!std::isfinite(r.High)) r.High = r.Close;
        if (!std::isfinite(r.Low)) r.Low = r.Close;
        s.records.push_back(r);
        s.fileIndex.push_back(i);
    }
    return s;
}

std::string LeftOutText(const SoundSeries& s) {
    std::string text;
    if (s.outOfOrder > 0)
        text = counted(s.outOfOrder, "record out of date order", "records out of date order");
    if (s.badCloses > 0) {
        if (!text.empty()) text += ", ";
        text += counted(s.badCloses, "close of 0 or less or not a number",
                        "closes of 0 or less or not a number");
    }
    return text.empty() ? text : "left out: " + text;
}

std::vector<double> MovingAverage(std::span<const double> values, std::size_t days) {
    std::vector<double> out(values.size(), kNaN);
    if (days == 0) return out;
    // A running sum, renewed now and then so that rounding does not build up over 32,000 days.
    double sum = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        sum += values[i];
        if (i >= days) sum -= values[i - days];
        if (i % 4096 == 4095 && i + 1 >= days) {
            sum = 0;
            for (std::size_t k = i + 1 - days; k <= i; ++k) sum += values[k];
        }
        if (i + 1 >= days) out[i] = sum / static_cast<double>(days);
    }
    return out;
}

std::vector<double> Closes(std::span<const PriceRecord> records) {
    std::vector<double> v;
    v.reserve(records.size());
    for (const PriceRecord& r : records) v.push_back(r.Close);
    return v;
}

std::vector<double> Volumes(std::span<const PriceRecord> records) {
    std::vector<double> v;
    v.reserve(records.size());
    for (const PriceRecord& r : records) v.push_back(std::max<double>(0, r.Volume));
    return v;
}

std::vector<double> RelativeStrength(std::span<const PriceRecord> records,
                                     std::span<const PriceRecord> index) {
    std::map<double, double> byDate;
    for (const PriceRecord& r : index)
        if (std::isfinite(r.DateSerial) && std::isfinite(r.Close) && r.Close > 0)
            byDate[r.DateSerial] = r.Close;
    std::vector<double> out;
    out.reserve(records.size());
    for (const PriceRecord& r : records) {
        auto it = byDate.find(r.DateSerial);
        out.push_back(it == byDate.end() ? kNaN : r.Close / it->second);
    }
    return out;
}

std::vector<PixelColumn> DetailColumns(std::span<const PriceRecord> window, int left, int width) {
    std::vector<PixelColumn> columns;
    const std::size_t n = window.size();
    if (n == 0 || width <= 0) return columns;
    const std::size_t pixels = static_cast<std::size_t>(width);
    auto xOf = [&](std::size_t i) {
        if (n <= pixels) {
            if (n == 1) return left;
            return left + static_cast<int>(std::lround(static_cast<double>(i) * (width - 1) /
                                                       static_cast<double>(n - 1)));
        }
        return left + static_cast<int>(i * pixels / n);
    };
    for (std::size_t i = 0; i < n; ++i) {
        const PriceRecord& r = window[i];
        const int x = xOf(i);
        if (columns.empty() || columns.back().x != x) {
            PixelColumn c;
            c.x = x;
            c.first = c.last = i;
            c.highestClose = c.lowestClose = r.Close;
            c.highestHigh = std::max(r.High, r.Close);
            c.lowestLow = std::min(r.Low, r.Close);
            c.largestVolume = r.Volume;
            columns.push_back(c);
            continue;
        }
        PixelColumn& c = columns.back();
        c.last = i;
        c.highestClose = std::max(c.highestClose, r.Close);
        c.lowestClose = std::min(c.lowestClose, r.Close);
        c.highestHigh = std::max({c.highestHigh, r.High, r.Close});
        c.lowestLow = std::min({c.lowestLow, r.Low, r.Close});
        c.largestVolume = std::max(c.largestVolume, r.Volume);
    }
    return columns;
}

}  // namespace vantrel
