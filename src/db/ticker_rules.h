// The ticker rule: which ticker codes can name a price file in the data directory and be shown
// on any terminal. Every ticker a user types, an import file gives or the command line names
// passes it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vantrel {

// The message shown when a ticker is refused by the rule.
inline constexpr std::string_view UnsafeTickerMessage =
    "Ticker codes may hold only letters, digits and . - & (not first)";

// True for a ticker of letters (A-Z, a-z) and digits, with ".", "-" and "&" allowed after the
// first character, and for the market index's "######". Anything else (a control character,
// ESC, "/", "*", "?", ":", "~", a blank inside, a leading "-" or ".") could name a file outside
// the data directory, a file a shell reads as an option or a pattern, or change the terminal
// that shows it. Blanks at the end are ignored, as they are when the file name is formed; an
// empty ticker is not safe. The length is not checked here (ParseTicker does).
bool IsSafeTicker(std::string_view ticker);

// The older, wider rule that tickers already in a stock list were kept under: no "/", "\" or
// control character and no leading ".", so that the price file lies inside the data directory
// and its name cannot act on a terminal. A stock added
// before the rule above keeps its prices readable and its advice, and can still be deleted;
// only new tickers must pass IsSafeTicker.
bool NamesFileInDataFolder(std::string_view ticker);

// The ticker of `text` without its trailing blanks, when it is safe and has at most the six
// characters of a ticker; nothing otherwise.
std::optional<std::string> ParseTicker(std::string_view text);

}  // namespace vantrel
