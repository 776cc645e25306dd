// Help source to help topics.
#include "shell/help_source.h"

#include <algorithm>

#include "platform/cp437.h"

namespace vantrel {

namespace {

// Decodes UTF-8 into code page 437; false (with the line number) at a character it lacks or
// at a malformed sequence.
bool toCp437(std::string_view in, std::string& out, int& badLine) {
    std::size_t badAt = 0;
    std::optional<std::string> text = platform::utf8ToCp437(in, &badAt);
    if (!text) {
        badLine = 1 + static_cast<int>(std::count(
                          in.begin(), in.begin() + static_cast<std::ptrdiff_t>(badAt), '\n'));
        return false;
    }
    out += *text;
    return true;
}

// Works line by line on text already in code page 437. Each line in gives exactly one line out, so
// a line number from ui::parseHelpSource also fits the source as written. A last line without a
// newline gains one.
std::string centreLines(std::string_view text) {
    constexpr std::string_view kCentre = ".centre ";
    std::string out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        // Only a line that starts with the word and its blank counts; an indented one stays
        // ordinary text.
        if (line.substr(0, kCentre.size()) == kCentre) {
            out += '\x03';
            line.remove_prefix(kCentre.size());
        }
        out += line;
        out += '\n';
        start = end + 1;
    }
    return out;
}

}  // namespace

const std::vector<std::uint16_t>& RequiredHelpTopics() {
    static const std::vector<std::uint16_t> topics = {0,  1,  2,  3,  4,  5,  7,  8,  10, 11,
                                                      12, 13, 14, 16, 17, 19, 20, 21, 22, 23,
                                                      24, 25, 26, 27, 28, 29, 30, 31, 36, 37};
    return topics;
}

bool CompileHelpSource(std::string_view utf8, std::vector<ui::HelpTopic>& topics,
                       std::string& error) {
    topics.clear();
    std::string text;
    int line = 0;
    if (!toCp437(utf8, text, line)) {
        error = "line " + std::to_string(line) + ": a character without a code page 437 form";
        return false;
    }
    if (ui::parseHelpSource(centreLines(text), topics, line) != ui::HelpStatus::Ok) {
        error = "line " + std::to_string(line) + ": malformed or repeated .topic line";
        return false;
    }
    // Stops at the first number missing in list order, so one run reports one gap; topics then
    // still holds what was parsed.
    for (std::uint16_t n : RequiredHelpTopics()) {
        bool found = std::any_of(topics.begin(), topics.end(),
                                 [n](const ui::HelpTopic& t) { return t.number == n; });
        if (!found) {
            error = "no help for context " + std::to_string(n);
            return false;
        }
    }
    return true;
}

}  // namespace vantrel
