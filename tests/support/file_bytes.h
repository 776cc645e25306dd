// Whole files as bytes, and data files as the records they hold, for tests that build or check
// files by hand.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace vantrel::test {

// The bytes of a file ("" when it cannot be read).
std::string readFileBytes(const std::string& path);
// Replaces a file with exactly these bytes.
void writeFileBytes(const std::string& path, const std::string& bytes);

// The names of the working copies ("X.$$$", "temp.$$$") in a folder, links among them, one
// after another with a blank between; "" when none is left.
std::string workingCopiesIn(const std::string& folder);

// Records of a fixed-size type (with Size, Bytes, encode and decode) one after another.
template <class Record>
std::string encodeRecords(const std::vector<Record>& records) {
    std::string bytes;
    for (const auto& r : records) {
        auto b = r.encode();
        bytes.append(b.begin(), b.end());
    }
    return bytes;
}

// The whole records in `bytes`; a trailing part record is left out.
template <class Record>
std::vector<Record> decodeRecords(const std::string& bytes) {
    std::vector<Record> out;
    for (std::size_t at = 0; at + Record::Size <= bytes.size(); at += Record::Size) {
        typename Record::Bytes b{};
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), Record::Size, b.begin());
        out.push_back(Record::decode(b));
    }
    return out;
}

}  // namespace vantrel::test
