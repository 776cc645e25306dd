// A user-described layout written as one line of text, for the command line:
// "date=1:MM/DD/YYYY,ticker=2,high=3,low=4,close=5,volume=6", the comma flag apart.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "db/user_layout.h"

namespace vantrel {

struct LayoutTextReading {
    std::optional<UserLayout> layout;
    std::string error;  // why the text is refused
};

// Reads the text: names date (with the date code after a colon), ticker, high, low, close and
// volume, each once, with their positions; a name left out is an empty position, as in the
// "User Defined" dialog, which also limits the code to 12 characters and a position to 5.
LayoutTextReading ReadLayoutText(std::string_view text, bool commaDelimited);

// The layout in the same form, the names with empty positions left out.
std::string LayoutText(const UserLayout& layout);

}  // namespace vantrel
