// Reading a command's words.
#include "cli/arguments.h"

#include <algorithm>
#include <cctype>

namespace vantrel::cli {
namespace {

// Words are read from left to right in a single pass, each one becoming an operand, a flag or an
// option with its value. The first error ends the reading, and the result then holds just what
// came before it. The test for numbers runs ahead of the option lookup, so -5 and -.5 are operands
// and need no "--" before them.
bool looksLikeNumber(const std::string& word) {
    return word.size() >= 2 && word[0] == '-' &&
           (std::isdigit(static_cast<unsigned char>(word[1])) != 0 || word[1] == '.');
}

const OptionInfo* findOption(std::span<const OptionInfo> options, const std::string& name) {
    auto it = std::find_if(options.begin(), options.end(),
                           [&](const OptionInfo& o) { return o.name == name; });
    return it == options.end() ? nullptr : &*it;
}

}  // namespace

// An option given with an empty value yields an empty string, which differs from the nullopt of
// one not given.
std::optional<std::string> Invocation::value(const std::string& option) const {
    auto it = values.find(option);
    if (it == values.end()) return std::nullopt;
    return it->second;
}

ParsedWords ParseWords(std::span<const std::string> words, std::span<const OptionInfo> options) {
    ParsedWords parsed;
    Invocation& inv = parsed.invocation;
    bool operandsOnly = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (operandsOnly || word.empty() || word[0] != '-' || word == "-" ||
            looksLikeNumber(word)) {
            inv.operands.push_back(word);
            continue;
        }
        if (word == "--") {
            operandsOnly = true;
            continue;
        }
        if (word == "--help" || word == "-h") {
            inv.help = true;
            continue;
        }
        const std::size_t equals = word.find('=');
        const std::string name = word.substr(0, equals);
        const OptionInfo* spec = findOption(options, name);
        if (spec == nullptr) {
            parsed.error = "unknown option " + name;
            return parsed;
        }
        if (inv.has(name)) {
            parsed.error = "option " + name + " given twice";
            return parsed;
        }
        if (spec->valueName.empty()) {
            if (equals != std::string::npos) {
                parsed.error = "option " + name + " takes no value";
                return parsed;
            }
            inv.flags.insert(name);
            continue;
        }
        if (equals != std::string::npos) {
            inv.values[name] = word.substr(equals + 1);
        } else if (i + 1 < words.size()) {
            inv.values[name] = words[++i];
        } else {
            parsed.error = "option " + name + " needs a value (" + spec->valueName + ")";
            return parsed;
        }
    }
    return parsed;
}

}  // namespace vantrel::cli
