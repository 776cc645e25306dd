// The line of a stock in every stock pick list (name, five blanks, ticker) and the header above
// those lines.
#pragma once

#include <cstdint>
#include <string>

#include "db/program_state.h"
#include "platform/io_result.h"

namespace vantrel {

// The header above every stock pick list, lined up with StockListItem's lines.
inline constexpr const char* StockListHeader = "Stock Name                         Ticker";

// Reads the next record of the open `index` and answers its name (30 characters, blanks
// kept), five blanks and its ticker (6 characters). The empty text once `line` is beyond the
// file's records, at the end of the file, or when the record cannot be read. The caller places
// the file: at record 1 to leave the market index out, at record 0 to offer it. A read that
// fails is put in `failure` when given: the list ends there and was not the whole index.
std::string StockListItem(StockIndexFile& index, std::int16_t line,
                          platform::IoResult* failure = nullptr);

}  // namespace vantrel
