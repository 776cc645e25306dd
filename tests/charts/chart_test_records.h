// Price records for the chart tests: a day number, a close and, where it matters, the rest.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "db/dates.h"
#include "db/price_record.h"

namespace vantrel::test {

// Day `serial` with the given prices; its date text is dd-mm-yyyy of that day.
inline PriceRecord DayRecord(double serial, double close, double high = 0, double low = 0,
                             std::int32_t volume = 0) {
    PriceRecord r;
    r.DateSerial = serial;
    r.Close = close;
    r.High = high == 0 ? close : high;
    r.Low = low == 0 ? close : low;
    r.Volume = volume;
    r.DateText = "d" + std::to_string(static_cast<long>(serial));
    return r;
}

// Records on consecutive days from day 1000 with the given closes.
inline std::vector<PriceRecord> Closes(const std::vector<double>& closes) {
    std::vector<PriceRecord> out;
    for (std::size_t i = 0; i < closes.size(); ++i)
        out.push_back(DayRecord(1000.0 + static_cast<double>(i), closes[i]));
    return out;
}

}  // namespace vantrel::test
