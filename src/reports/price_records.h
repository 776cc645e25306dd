// Every record of a price file, read in one block and decoded.
#pragma once

#include <string>
#include <vector>

#include "db/price_record.h"

namespace vantrel {

struct PriceRecordsRead {
    std::vector<PriceRecord> records;  // the whole records, in file order
    int code = 0;                      // the file code of a failed open or read (records empty)
};

PriceRecordsRead readPriceRecords(const std::string& path);

}  // namespace vantrel
