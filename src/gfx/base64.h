// Base64 (RFC 4648, with padding), as the kitty graphics protocol carries its data.
#pragma once

#include <string>
#include <string_view>

namespace vantrel::gfx {

std::string base64Encode(std::string_view bytes);
// False when the text holds a character outside the alphabet or a bad length.
bool base64Decode(std::string_view text, std::string& bytes);

}  // namespace vantrel::gfx
