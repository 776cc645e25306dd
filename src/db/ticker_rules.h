// The ticker rule: which ticker codes can name a price file in the data directory and be shown
// on any terminal. Every ticker a user types, an import file gives or the command line names
// passes it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace vantrel {

// The message shown when a ticker is refused by the rule.
inline constexpr std::string_view UnsafeTickerMessage =
    "Ticker codes may hold only letters, digits and . - & (not first)";

// True for a ticker of letters (A-Z, a-z) and digits, with ".", "-" and "&" allowed after the
// first character, and for the market index's "######". Anything else (a control character,
// ESC, "/", "*", "?", ":", "~", a blank inside, a leading "-" or ".") could name a file outside
// the data directory, a file a shell reads as an option or a pattern, or change the terminal
// that shows it. Blanks at the end are ignored, as they are when the file name is formed; an
// empty ticker is not safe. The length is not checked here (TickerFaultOf does).
bool IsSafeTicker(std::string_view ticker);

// The older, wider rule that tickers already in a stock list were kept under: no "/", "\" or
// control character and no leading ".", so that the price file lies inside the data directory
// and its name cannot act on a terminal. A stock added
// before the rule above keeps its prices readable and its advice, and can still be deleted;
// only new tickers must pass IsSafeTicker.
bool NamesFileInDataFolder(std::string_view ticker);

// `text` with the letters a to z upper-cased and nothing else changed.
std::string UpperCaseLetters(std::string_view text);
// A ticker of the stock list (filled with blanks to six) without its trailing blanks, as it is
// shown and compared.
std::string TrimmedTicker(std::string_view text);
// A ticker as typed or as an import file gives it, in the form it is kept: every blank removed
// and the letters a to z upper-cased.
std::string TickerText(std::string_view text);

// Why a ticker text (in the form of TickerText) cannot be a new ticker.
enum class TickerFault { Empty, Unsafe, TooLong };
// The fault of `ticker`, checked in that order; nothing when it passes IsSafeTicker and has at
// most the six characters of a ticker.
std::optional<TickerFault> TickerFaultOf(std::string_view ticker);

// A ticker code that passed a ticker rule, held in its kept form: upper case (for a new ticker),
// no blanks at its end. Made only by its two constructors, so a Ticker in hand is one that may
// name a price file.
class Ticker {
  public:
    // A new ticker, as typed or as an import file gives it: TickerText of `text`, when it has no
    // TickerFault.
    static std::optional<Ticker> Parse(std::string_view text);
    // A ticker already in the stock list, kept under the wider rule: its text without the
    // trailing blanks, when NamesFileInDataFolder allows it. Its case is kept as it is on file.
    static std::optional<Ticker> OnFile(std::string_view stored);

    const std::string& text() const { return text_; }
    // Filled with blanks to the six characters of StockEntry::Ticker.
    std::string padded() const;

    bool operator==(const Ticker&) const = default;

  private:
    explicit Ticker(std::string text) : text_(std::move(text)) {}
    std::string text_;
};

}  // namespace vantrel
