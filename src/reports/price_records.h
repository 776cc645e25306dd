// Every record of a price file, read in one block and decoded.
#pragma once

#include <string>
#include <vector>

#include "db/price_record.h"

namespace vantrel {

struct PriceRecordsRead {
    // The whole records (a record cut short at the end is no record), in date order: a file
    // that another program has not yet put back in order reads as it will be.
    std::vector<PriceRecord> records;
    int code = 0;  // the file code of a failed open or read (records empty)
};

PriceRecordsRead readPriceRecords(const std::string& path);

}  // namespace vantrel
