// Help source to help topics.
#include "shell/help_source.h"

#include <algorithm>

#include "platform/cp437.h"

namespace vantrel {

namespace {

// Decodes UTF-8 into code page 437; false (with the line number) at a character it lacks or
// at a malformed sequence.
bool toCp437(std::string_view in, std::string& out, int& badLine) {
    int line = 1;
    for (std::size_t i = 0; i < in.size();) {
        auto b = static_cast<unsigned char>(in[i]);
        if (b == '\n') ++line;
        if (b < 0x80) {
            out += static_cast<char>(b);
            ++i;
            continue;
        }
        int extra = b >= 0xF8 ? -1 : b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= in.size()) {
            badLine = line;
            return false;
        }
        char32_t cp = b & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            auto c = static_cast<unsigned char>(in[i + static_cast<std::size_t>(k)]);
            if ((c & 0xC0) != 0x80) {
                badLine = line;
                return false;
            }
            cp = (cp << 6) | (c & 0x3F);
        }
        std::uint8_t c = platform::unicodeToCp437(cp);
        if (c == 0) {
            badLine = line;
            return false;
        }
        out += static_cast<char>(c);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

std::string centreLines(std::string_view text) {
    constexpr std::string_view kCentre = ".centre ";
    std::string out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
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
                                                      24, 25, 26, 27, 28, 29, 30, 31};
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
