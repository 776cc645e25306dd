// The line of a price record in the dates pick list: its date text.
#pragma once

#include <cstdint>
#include <string>

namespace vantrel {

// Reads the next record of the open PriceFile and answers its DateText; the empty text once
// `line` is beyond the file's records, at the end of the file, or when the record cannot be
// read. The caller places the file at record 0, so line L is record L - 1.
std::string PriceDateItem(std::int16_t line);

}  // namespace vantrel
