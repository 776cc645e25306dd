// Code page 437 to UTF-8 for the command line's output.
#include "cli/text_output.h"

#include "cli/output_format.h"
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
    return platform::utf8ToCp437(text);
}

std::string ShownText(std::string_view text) {
    return AsUtf8(EscapedControls(text));
}

}  // namespace vantrel::cli
