// Reading, writing and comparing the advice memory.
#include "cli/advice_memory.h"

#include "cli/output_format.h"
#include "db/text_field.h"
#include "db/ticker_rules.h"

namespace vantrel::cli {
namespace {

std::string memoryKey(std::string_view ticker) {
    return EscapedControls(TrimmedTicker(ticker));
}

}  // namespace

std::string AdviceWord(AdviceCode code) {
    return trimTrailingBlanks(AdviceText(code));
}

AdviceMemory ParseAdviceMemory(std::string_view text) {
    AdviceMemory memory;
    std::size_t at = 0;
    bool first = true;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        if (first) {
            if (line != AdviceMemoryHeader) return {};
            first = false;
            continue;
        }
        const std::size_t tab = line.find('\t');
        if (tab == 0 || tab == std::string_view::npos || tab + 1 >= line.size()) continue;
        memory[std::string(line.substr(0, tab))] = std::string(line.substr(tab + 1));
    }
    return memory;
}

std::string AdviceMemoryText(const AdviceTable& table) {
    std::string text = std::string(AdviceMemoryHeader) + "\n";
    for (const AdviceEntry& e : table) {
        const std::string key = memoryKey(e.Ticker);
        if (key.empty()) continue;
        text += key + "\t" + AdviceWord(e.Advice) + "\n";
    }
    return text;
}

std::vector<AdviceChange> ChangedAdvice(const AdviceTable& table, const AdviceMemory& memory) {
    std::vector<AdviceChange> changes;
    for (const AdviceEntry& e : table) {
        const auto found = memory.find(memoryKey(e.Ticker));
        if (found == memory.end()) {
            changes.push_back({e, std::nullopt});
        } else if (found->second != AdviceWord(e.Advice)) {
            changes.push_back({e, found->second});
        }
    }
    return changes;
}

}  // namespace vantrel::cli
