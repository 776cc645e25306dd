// vantrel_helpc: compiles the help source (UTF-8 text) into the help file stock.hlp.
//
//   vantrel_helpc SOURCE OUTPUT
//
// Before the source is parsed, its text is turned into code page 437 (a character without a
// code page 437 form is an error), and a line ".centre TEXT" becomes TEXT with the centring
// mark (character 3) in front. Every topic that the menus ask for must be present.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ui/help_file.h"
#include "ui/terminal/cp437.h"

using namespace vantrel;

namespace {

// Decodes UTF-8 into code page 437; false (with the line number) at a character it lacks.
bool toCp437(const std::string& in, std::string& out, int& badLine) {
    int line = 1;
    for (std::size_t i = 0; i < in.size();) {
        auto b = static_cast<unsigned char>(in[i]);
        if (b == '\n') ++line;
        if (b < 0x80) {
            out += static_cast<char>(b);
            ++i;
            continue;
        }
        int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= in.size()) {
            badLine = line;
            return false;
        }
        char32_t cp = b & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(in[i + static_cast<std::size_t>(k)]) & 0x3F);
        std::uint8_t c = ui::terminal::unicodeToCp437(cp);
        if (c == 0) {
            badLine = line;
            return false;
        }
        out += static_cast<char>(c);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

std::string centreLines(const std::string& text) {
    std::istringstream in(text);
    std::string out, line;
    while (std::getline(in, line)) {
        if (line.rfind(".centre ", 0) == 0) line = "\x03" + line.substr(8);
        out += line + "\n";
    }
    return out;
}

// The help contexts of the menu table that have an entry (separators have none), and 0.
const std::vector<std::uint16_t> kRequiredTopics = {0,  1,  2,  3,  4,  5,  7,  8,  10, 11, 12, 13,
                                                    14, 16, 17, 19, 20, 21, 22, 23, 24, 25, 26, 27,
                                                    28, 29};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: vantrel_helpc SOURCE OUTPUT\n");
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "%s: cannot read\n", argv[1]);
        return 1;
    }
    std::ostringstream raw;
    raw << file.rdbuf();
    std::string text;
    int badLine = 0;
    if (!toCp437(raw.str(), text, badLine)) {
        std::fprintf(stderr, "%s:%d: a character without a code page 437 form\n", argv[1], badLine);
        return 1;
    }
    std::vector<ui::HelpTopic> topics;
    int errorLine = 0;
    if (ui::parseHelpSource(centreLines(text), topics, errorLine) != ui::HelpStatus::Ok) {
        std::fprintf(stderr, "%s:%d: malformed .topic line\n", argv[1], errorLine);
        return 1;
    }
    for (std::uint16_t n : kRequiredTopics) {
        bool found = false;
        for (const ui::HelpTopic& t : topics) found = found || t.number == n;
        if (!found) {
            std::fprintf(stderr, "%s: no help for context %u\n", argv[1], static_cast<unsigned>(n));
            return 1;
        }
    }
    ui::HelpStatus s = ui::writeHelpFile(argv[2], topics);
    if (s == ui::HelpStatus::DuplicateTopic) {
        std::fprintf(stderr, "%s: a topic number is used twice\n", argv[1]);
        return 1;
    }
    if (s != ui::HelpStatus::Ok) {
        std::fprintf(stderr, "%s: cannot write\n", argv[2]);
        return 1;
    }
    return 0;
}
