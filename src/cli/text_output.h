// The program's texts as a command writes them: names are kept in code page 437, output goes
// out in UTF-8 as the terminal shows them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vantrel::cli {

// `text` with every byte above 127 given as its UTF-8 character; ASCII stays as it is.
std::string AsUtf8(std::string_view text);

// A UTF-8 text typed on the command line in code page 437, as the files keep names; nothing when
// it holds a character that code page 437 has not, or is no valid UTF-8.
std::optional<std::string> FromUtf8(std::string_view text);

// A text of the database (a name, a ticker, a date text, a line of an import file), as the
// command line prints it: its control characters shown as \xHH (EscapedControls of
// output_format.h), then AsUtf8.
std::string ShownText(std::string_view text);

}  // namespace vantrel::cli
