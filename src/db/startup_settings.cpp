// Byte layout of StartupSettings.
#include "db/startup_settings.h"

#include "db/text_field.h"

namespace vantrel {
namespace {
constexpr std::size_t kCountry = 0;
constexpr std::size_t kDataPath = 2;
// The path field takes a length byte and 90 characters from offset 2, so the next free offset is 2
// + 1 + 90 = 93.
constexpr std::size_t kColourChoice = 93;
constexpr std::size_t kSortOrder = 95;
// The last word fills bytes 96 and 97, which ends the record at its Size of 98; moving one offset
// means moving those after it.
constexpr std::size_t kDateFormat = 96;
}  // namespace

StartupSettings::Bytes StartupSettings::encode() const {
    Bytes b{};
    writeWord(b, kCountry, Country);
    encodeTextField(std::span(b).subspan(kDataPath, DataPathCapacity + 1), DataPathCapacity,
                    DataPath);
    writeWord(b, kColourChoice, ColourChoice);
    b[kSortOrder] = static_cast<std::uint8_t>(SortOrder);
    writeWord(b, kDateFormat, DateFormat);
    return b;
}

StartupSettings StartupSettings::decode(std::span<const std::uint8_t, Size> bytes) {
    StartupSettings s;
    s.Country = readWord(bytes, kCountry);
    s.DataPath = decodeTextField(bytes.subspan(kDataPath, DataPathCapacity + 1), DataPathCapacity);
    // Only the final separator is converted, and backslashes inside the path stay. Encoding the
    // result therefore writes "/" where the file had "\".
    if (!s.DataPath.empty() && s.DataPath.back() == '\\') s.DataPath.back() = '/';
    s.ColourChoice = readWord(bytes, kColourChoice);
    // Taken as stored: a byte other than 'N' or 'T' is passed on to the caller.
    s.SortOrder = static_cast<char>(bytes[kSortOrder]);
    s.DateFormat = readWord(bytes, kDateFormat);
    return s;
}

}  // namespace vantrel
