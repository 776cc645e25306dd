// user.def read as the imports read it, and the rules taken from its layout. Input: the file.
// Must hold: a file shorter than one record gives nothing and a longer one its first record;
// the texts stay within their widths and keep when written back; the rules' places lie inside
// the date code and their positions are the numbers the texts hold.
#include <cstdint>

#include "db/user_layout.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using vantrel::UserLayout;
    const std::string path =
        vantrel::fuzz::WriteScratchFile("user.def", {reinterpret_cast<const char*>(data), size});
    const std::optional<UserLayout> layout = vantrel::ReadUserLayout(path);
    FUZZ_CHECK(layout.has_value() == (size >= UserLayout::Size));
    if (!layout) return 0;
    FUZZ_CHECK(*layout == UserLayout::decode(std::span<const std::uint8_t, UserLayout::Size>(
                              data, UserLayout::Size)));
    FUZZ_CHECK(layout->DateLayout.size() <= UserLayout::LayoutCapacity);
    for (const std::string* pos : {&layout->DatePos, &layout->TickerPos, &layout->HighPos,
                                   &layout->LowPos, &layout->ClosePos, &layout->VolumePos})
        FUZZ_CHECK(pos->size() <= UserLayout::PosCapacity);
    FUZZ_CHECK(UserLayout::decode(layout->encode()) == *layout);

    const vantrel::LayoutRules rules = vantrel::RulesOf(*layout);
    FUZZ_CHECK(rules.comma == layout->commaDelimited());
    const std::size_t code = layout->DateLayout.size();
    FUZZ_CHECK(rules.dayAt == 0 || rules.dayAt + 1u <= code);
    FUZZ_CHECK(rules.monthAt == 0 || rules.monthAt + 1u <= code);
    FUZZ_CHECK(rules.yearAt == 0 || rules.yearAt + (rules.fourDigitYear ? 3u : 1u) <= code);
    FUZZ_CHECK(rules.datePos == vantrel::PositionValue(layout->DatePos));
    FUZZ_CHECK(rules.closePos == vantrel::PositionValue(layout->ClosePos));
    FUZZ_CHECK(rules.oneStock == (layout->TickerPos.find_first_not_of(' ') == std::string::npos));
    return 0;
}
