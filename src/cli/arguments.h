// The words of a command line read against the command's own list of options: what was given,
// or the one-line reason why the line cannot be used.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace vantrel::cli {

// One option a command accepts: "--from DATE" takes a value, "--csv" does not.
struct OptionInfo {
    std::string name;       // with its dashes: "--from"
    std::string valueName;  // "DATE"; empty for a flag
    std::string meaning;    // one line for the help text
};

// The words after the command name.
struct Invocation {
    std::vector<std::string> operands;
    std::map<std::string, std::string> values;  // options with a value, by name
    std::set<std::string> flags;                // flags given
    bool help = false;                          // --help (or -h) among them

    bool has(const std::string& option) const {
        return values.count(option) != 0 || flags.count(option) != 0;
    }
    std::optional<std::string> value(const std::string& option) const;
};

struct ParsedWords {
    Invocation invocation;
    std::string error;  // empty when the words could be read
};

// Reads `words` (the command's arguments) against `options`. Accepted: "--name VALUE",
// "--name=VALUE", flags, "--" before operands that start with a dash. A word that starts with
// a dash and a digit or a point is an operand (a negative price). Unknown options, a missing
// value, a value given to a flag and an option given twice are errors.
ParsedWords ParseWords(std::span<const std::string> words, std::span<const OptionInfo> options);

}  // namespace vantrel::cli
