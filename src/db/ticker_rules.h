// Which ticker codes can safely name a price file inside the data directory.
#pragma once

#include <string_view>

namespace vantrel {

// The message shown when a ticker is refused for naming a file outside the data directory.
inline constexpr std::string_view UnsafeTickerMessage =
    "Ticker codes may not contain / or \\ or start with a dot";

// False for a ticker that holds "/", "\" or a NUL character, or starts with ".": its price file
// name (ticker + ".pce") would lie outside the data directory or name a different file. Blanks
// at the end are ignored, as they are when the name is formed.
bool IsSafeTicker(std::string_view ticker);

}  // namespace vantrel
