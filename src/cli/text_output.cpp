// Code page 437 to UTF-8 for the command line's output.
#include "cli/text_output.h"

#include "platform/cp437.h"

namespace vantrel::cli {

std::string AsUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            out += c;
        } else {
            platform::appendCp437AsUtf8(out, byte);
        }
    }
    return out;
}

std::optional<std::string> FromUtf8(std::string_view text) {
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        if (lead < 0x80) {
            out += text[at++];
            continue;
        }
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
        if (length == 0 || at + length > text.size()) return std::nullopt;
        char32_t cp = lead & (0x7F >> length);
        for (std::size_t i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(text[at + i]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            cp = (cp << 6) | (next & 0x3F);
        }
        const std::uint8_t byte = platform::unicodeToCp437(cp);
        if (byte == 0) return std::nullopt;
        out += static_cast<char>(byte);
        at += length;
    }
    return out;
}

}  // namespace vantrel::cli
