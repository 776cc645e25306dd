// The command table as the completion scripts read it.
#include <algorithm>
#include <sstream>

#include "cli/command_line.h"

namespace vantrel::cli {
namespace {

std::vector<std::string> wordsOf(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

std::string valueKind(const std::string& valueName) {
    if (valueName == "FILE") return "file";
    if (valueName == "DIR") return "dir";
    if (valueName == "TICKER") return "ticker";
    if (valueName == "FORM") return "form";
    return "-";
}

std::string operandKind(const CommandInfo& command, std::string word) {
    if (word.find('|') != std::string::npos) {
        for (char& c : word) {
            if (c == '|') c = ',';
        }
        return word;
    }
    // "TICKER..." and "FILE..." take one or more.
    const bool more = word.size() > 3 && word.ends_with("...");
    if (more) word.resize(word.size() - 3);
    std::string kind = "-";
    if (word == "TICKER") {
        kind = command.marketIndexOperand ? "ticker+index" : "ticker";
    } else if (word == "FILE" || word.starts_with("FILE.")) {
        kind = "file";
    } else if (word == "DIR") {
        kind = "dir";
    }
    return more ? kind + "..." : kind;
}

// The operands of the synopsis: its words that are no option and no option's value, up to a
// "|" that begins another form ("line|bar|pf TICKER [--from DATE] --png FILE" gives line|bar|pf
// and TICKER; an optional "[TICKER...]" counts as well).
std::vector<std::string> operandWords(const CommandInfo& command) {
    std::vector<std::string> operands;
    int depth = 0;
    bool valueNext = false;
    for (const std::string& w : wordsOf(command.synopsis)) {
        if (w == "|" && depth == 0) break;
        const int opened = static_cast<int>(std::count(w.begin(), w.end(), '['));
        const int closed = static_cast<int>(std::count(w.begin(), w.end(), ']'));
        const bool outside = depth == 0 && opened == 0;
        depth += opened - closed;
        // "[TICKER...]" alone: an operand that may be left out.
        if (opened == 1 && closed == 1 && w.size() > 2 && w[1] != '-') {
            operands.push_back(w.substr(1, w.size() - 2));
            continue;
        }
        if (!outside) continue;
        if (valueNext) {
            valueNext = false;
            continue;
        }
        if (w.rfind("--", 0) == 0) {
            for (const OptionInfo& o : command.options) {
                if (o.name == w) valueNext = !o.valueName.empty();
            }
            continue;
        }
        operands.push_back(w);
    }
    return operands;
}

}  // namespace

std::string CompletionTable() {
    std::ostringstream table;
    table << "-\t-\t-C=dir --help --version\n";
    for (const CommandInfo& c : Commands()) {
        table << c.name << '\t';
        const std::vector<std::string> operands = operandWords(c);
        if (operands.empty()) table << '-';
        for (std::size_t i = 0; i < operands.size(); ++i) {
            table << (i > 0 ? " " : "") << operandKind(c, operands[i]);
        }
        table << '\t';
        for (std::size_t i = 0; i < c.options.size(); ++i) {
            const OptionInfo& o = c.options[i];
            table << (i > 0 ? " " : "") << o.name;
            if (!o.valueName.empty()) table << '=' << valueKind(o.valueName);
        }
        table << (c.options.empty() ? "--help" : " --help") << '\n';
    }
    return table.str();
}

}  // namespace vantrel::cli
