// The data side of the line and bar charts: the records of a date range and their reduction to
// the at most 30 records a chart shows.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "db/price_record.h"

namespace vantrel {

// A line or bar chart shows at most this many records.
inline constexpr std::size_t MaxChartPoints = 30;

// Record numbers of a price file, in file order.
using RecordNumberList = std::vector<std::uint32_t>;

// The records dated on or after fromSerial and on or before toSerial, in file order. A price
// file is kept in date order, so this is one run of records; a damaged or imported file out of
// order gives just the records that fall in the range, wherever they stand.
RecordNumberList RecordsInRange(std::span<const PriceRecord> records, double fromSerial,
                                double toSerial);

// Reduces a list of more than 30 record numbers to the 30 charted, which it leaves at its start
// (the list is cut to them). The first number always stays; from the second on, one of every
// three is removed in a pass through the list, pass after pass, until 30 remain. So 31 numbers
// lose their second; 45 lose every third from the second on; 62 lose their last among others.
void ThinRecordList(RecordNumberList& list);

// The at most 30 records a line or bar chart shows for the range, in file order.
std::vector<PriceRecord> ChartPointsInRange(std::span<const PriceRecord> records, double fromSerial,
                                            double toSerial);

}  // namespace vantrel
