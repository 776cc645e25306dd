// The inputs of a CSV import: whole files (a CSV price file is read twice: once for its dates'
// order, once for its records), the files of a folder, and standard input.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace vantrel {

// Larger inputs are refused: a price file of a century of days is some 3 MB.
inline constexpr std::size_t MaxCsvInputBytes = 256u << 20;

struct CsvInputText {
    std::string text;
    std::string error;  // why it could not be read ("" when it was)
};

// The whole file at `path` ("-" for standard input). A folder, a device or a FIFO named as a
// file is refused with its reason; standard input may be a pipe.
CsvInputText ReadCsvInput(const std::string& path);

// The files of `folder` whose names end in .csv or .txt (any letter case), in byte order of
// their names; sub-folders are not entered.
std::vector<std::string> CsvFilesIn(const std::string& folder);

}  // namespace vantrel
