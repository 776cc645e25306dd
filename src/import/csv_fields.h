// The lines of a CSV text and the fields of one line: a separator outside double quotes ends a
// field; a doubled quote inside quotes is one quote character.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

// The lines of `text`, without their ends (LF, CR LF, or a CR alone), a byte-order mark at the
// start left out. A last line without an end counts; an empty text has no lines.
std::vector<std::string_view> CsvLines(std::string_view text);

// `text` without the blanks and tabs before and after it.
std::string TrimmedField(std::string_view text);

// The fields of `line` split at `separator`, each without the quotes around it and without the
// blanks before and after it.
std::vector<std::string> CsvFields(std::string_view line, char separator);

}  // namespace vantrel
