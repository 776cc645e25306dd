// Helpers for the graphics tests.
#include "picture_helpers.h"

#include <sstream>

namespace vantrel::gfx::test {

// Parses the header of a binary PPM word by word, then copies the raw pixel bytes; `ok` stays
// false on a wrong magic word, another maxval or too few bytes, so callers must check it before
// using the pixels.
RgbPicture readPpm(const std::string& bytes) {
    RgbPicture pic;
    std::size_t at = 0;
    // Blanks and comment lines before a word are skipped. At the end of the input the word is
    // empty, so empty input fails the magic check.
    auto token = [&]() {
        while (at < bytes.size()) {
            if (bytes[at] == '#') {
                while (at < bytes.size() && bytes[at] != '\n') ++at;
            } else if (std::isspace(static_cast<unsigned char>(bytes[at]))) {
                ++at;
            } else {
                break;
            }
        }
        std::size_t start = at;
        while (at < bytes.size() && !std::isspace(static_cast<unsigned char>(bytes[at]))) ++at;
        return bytes.substr(start, at - start);
    };
    if (token() != "P6") return pic;
    pic.width = std::stoi(token());
    pic.height = std::stoi(token());
    if (token() != "255") return pic;
    ++at;  // the single blank after maxval
    std::size_t need = static_cast<std::size_t>(pic.width) * pic.height * 3;
    if (bytes.size() < at + need) return pic;
    for (std::size_t i = 0; i < need; i += 3)
        pic.pixels.push_back({static_cast<std::uint8_t>(bytes[at + i]),
                              static_cast<std::uint8_t>(bytes[at + i + 1]),
                              static_cast<std::uint8_t>(bytes[at + i + 2])});
    pic.ok = true;
    return pic;
}

}  // namespace vantrel::gfx::test
