// UserLayout records and the rules read from them.
#include "db/user_layout.h"

#include <algorithm>
#include <vector>

#include "db/safe_replace.h"
#include "db/text_field.h"
#include "platform/io_result.h"
#include "platform/record_file.h"

namespace vantrel {
namespace {

// Converts a UserLayout between its 51-byte record and its strings, reads and writes that record
// as a file, and turns the strings into the numbers an import works with. encode and decode share
// one set of offsets, so both directions stay in step. ReadUserLayout passes the bytes it reads to
// decode, and WriteUserLayout stores what encode returns. RulesOf works on a layout in memory and
// reports unusable text as 0 instead of failing.
constexpr std::size_t kDateLayoutAt = 0;
// Each position takes PosCapacity + 1 = 6 bytes, so the offsets step by 6 and the last field ends
// at 43 + 6 = 49, where the flags word begins.
constexpr std::size_t kPosAt[] = {13, 19, 25, 31, 37, 43};
constexpr std::size_t kFlagsAt = 49;

// The order must match kPosAt, because encode and decode use one index for both.
std::string* positions(UserLayout& l, std::size_t i) {
    std::string* p[] = {&l.DatePos, &l.TickerPos, &l.HighPos, &l.LowPos, &l.ClosePos, &l.VolumePos};
    return p[i];
}

std::string withoutBlanks(const std::string& s) {
    std::string out;
    for (char c : s)
        if (c != ' ') out.push_back(c);
    return out;
}

std::uint16_t placeOf(const std::string& code, const char* part) {
    const std::size_t at = code.find(part);
    return at == std::string::npos ? 0 : static_cast<std::uint16_t>(at + 1);
}

}  // namespace

UserLayout::Bytes UserLayout::encode() const {
    Bytes b{};
    encodeTextField(std::span(b).subspan(kDateLayoutAt, LayoutCapacity + 1), LayoutCapacity,
                    DateLayout);
    // positions hands out mutable pointers, so this const method works on a copy.
    UserLayout copy = *this;
    for (std::size_t i = 0; i < 6; ++i)
        encodeTextField(std::span(b).subspan(kPosAt[i], PosCapacity + 1), PosCapacity,
                        *positions(copy, i));
    writeWord(b, kFlagsAt, LayoutFlags);
    return b;
}

UserLayout UserLayout::decode(std::span<const std::uint8_t, Size> bytes) {
    UserLayout l;
    l.DateLayout =
        decodeTextField(bytes.subspan(kDateLayoutAt, LayoutCapacity + 1), LayoutCapacity);
    for (std::size_t i = 0; i < 6; ++i)
        *positions(l, i) = decodeTextField(bytes.subspan(kPosAt[i], PosCapacity + 1), PosCapacity);
    l.LayoutFlags = readWord(bytes, kFlagsAt);
    return l;
}

UserLayoutRead ReadUserLayoutFile(const std::string& path) {
    // The reading carries its own code.
    UserLayoutRead out;
    platform::RecordFile file(path);
    platform::IoResult step = file.open(UserLayout::Size);
    if (step) {
        UserLayout::Bytes b{};
        step = file.read(b);
        if (step) out.layout = UserLayout::decode(b);
        (void)file.close();  // the layout is read, or the read's failure is the answer
    }
    out.code = step.code;
    return out;
}

bool UserLayoutRead::unreadable() const {
    return !layout && code != platform::io::FileNotFound && code != platform::io::ReadPastEnd;
}

std::optional<UserLayout> ReadUserLayout(const std::string& path) {
    return ReadUserLayoutFile(path).layout;
}

platform::IoResult WriteUserLayout(const std::string& path, const UserLayout& layout) {
    const UserLayout::Bytes b = layout.encode();
    return replaceFileContents(path, b);
}

std::uint16_t PositionValue(const std::string& text) {
    const std::string digits = withoutBlanks(text);
    // At most five digits keep value within 99999, so it cannot overflow before the check against
    // 65535: "70000" gives 0. Blanks inside the text vanish too, so "1 2" gives 12.
    if (digits.empty() || digits.size() > 5) return 0;
    unsigned value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return 0;
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    return value > 65535 ? 0 : static_cast<std::uint16_t>(value);
}

LayoutRules RulesOf(const UserLayout& layout) {
    LayoutRules r;
    r.comma = layout.commaDelimited();
    std::string code = layout.DateLayout;
    std::transform(code.begin(), code.end(), code.begin(), [](char c) {
        return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    });
    r.fourDigitYear = code.find("YYYY") != std::string::npos;
    r.dayAt = placeOf(code, "DD");
    r.monthAt = placeOf(code, "MM");
    r.yearAt = placeOf(code, r.fourDigitYear ? "YYYY" : "YY");
    r.datePos = PositionValue(layout.DatePos);
    r.tickerPos = PositionValue(layout.TickerPos);
    r.highPos = PositionValue(layout.HighPos);
    r.lowPos = PositionValue(layout.LowPos);
    r.closePos = PositionValue(layout.ClosePos);
    r.volumePos = PositionValue(layout.VolumePos);
    // Emptiness is tested on the text, not on the number: a ticker position of "abc" gives
    // tickerPos 0 but leaves oneStock false.
    r.oneStock = withoutBlanks(layout.TickerPos).empty();
    r.hasHigh = !withoutBlanks(layout.HighPos).empty();
    r.hasLow = !withoutBlanks(layout.LowPos).empty();
    r.hasVolume = !withoutBlanks(layout.VolumePos).empty();
    return r;
}

}  // namespace vantrel
