// The buy/sell advice of one stock: the two-pass search for the latest peaks and troughs of
// the closing price, and TrendAdvice, which draws a resistance line through the peaks and a
// support line through the troughs and weighs the newest close and volume against them.
// Pure functions over price records, usable without the toolkit.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "db/price_record.h"

namespace vantrel {

// 'H' hold, 'B' buy, 'S' sell, 'U' buy on weak volume, 'D' sell on weak volume.
using AdviceCode = char;

// The record numbers (0 = oldest) of the two latest peaks and troughs: P1 and T1 from the
// first pass, P2 and T2 from the second.
struct TurningPoints {
    std::int64_t P1 = -1, P2 = -1, T1 = -1, T2 = -1;
    bool operator==(const TurningPoints&) const = default;
};

// Searches backwards from the newest record with a window of 15 closes: a window whose
// middle close is the highest is a peak, the lowest a trough; a window holding a close of 0
// does not count. Nothing when either pass ends without a peak and a trough.
std::optional<TurningPoints> findTurningPoints(const std::vector<PriceRecord>& records);

// The advice for the turning points of `records` (the newest record last). The volume sum is
// held in 64 bits; the average is the sum divided by the count, the fraction dropped.
AdviceCode TrendAdvice(const std::vector<PriceRecord>& records, const TurningPoints& points);

// The whole advice of a stock: 'H' when the search finds no pairs, or when a close or a day
// number is not a finite number (a damaged file); otherwise TrendAdvice.
AdviceCode adviceForRecords(const std::vector<PriceRecord>& records);

// The same over the bytes of a price file (whole 39-byte records), decoding only the fields
// the advice looks at. Stored numbers are always finite.
AdviceCode adviceForFileBytes(std::span<const std::uint8_t> bytes);

}  // namespace vantrel
