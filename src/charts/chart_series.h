// The series a chart view draws from a price file: the records that can be charted (in date
// order, with a finite close above 0) and what was left out, moving averages over every
// record, relative strength against the market index, and the pixel columns of the detail view.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "db/price_record.h"

namespace vantrel {

struct SoundSeries {
    std::vector<PriceRecord> records;    // in date order
    std::vector<std::size_t> fileIndex;  // each record's number in the price file
    std::size_t outOfOrder = 0;          // dated on or before a record before them
    std::size_t badCloses = 0;           // a close of 0 or less, or not a number
};

// The records of a price file that a chart view can draw. A record dated on or before the one
// kept before it is left out, as is a close that is not a finite number above 0; a high or a
// low that is not a finite number takes the close's value.
SoundSeries SoundRecords(std::span<const PriceRecord> file);
// "" when nothing was left out; otherwise what was, in words ("left out: 2 records out of date
// order, 1 close of 0 or less or not a number").
std::string LeftOutText(const SoundSeries& series);

// The simple moving average of `days` values ending at each value; not a number where fewer
// than `days` values stand before it (that one included).
std::vector<double> MovingAverage(std::span<const double> values, std::size_t days);
std::vector<double> Closes(std::span<const PriceRecord> records);
std::vector<double> Volumes(std::span<const PriceRecord> records);

// The close of each record divided by the market index's value on the same date; not a number
// where the index has no value above 0 on that date.
std::vector<double> RelativeStrength(std::span<const PriceRecord> records,
                                     std::span<const PriceRecord> index);

// One pixel column of the detail view: records first..last of the window (numbers within it).
struct PixelColumn {
    int x = 0;
    std::size_t first = 0, last = 0;
    double highestClose = 0, lowestClose = 0;
    double highestHigh = 0, lowestLow = 0;
    std::int32_t largestVolume = 0;
};

// The columns of `count` records spread over the pixels left .. left + width - 1: with no more
// records than pixels each record has a column of its own, spaced evenly from `left` to the
// last pixel; with more, each pixel takes the records that fall on it, none dropped.
std::vector<PixelColumn> DetailColumns(std::span<const PriceRecord> window, int left, int width);

}  // namespace vantrel
