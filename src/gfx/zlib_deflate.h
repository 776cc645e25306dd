// zlib compression of the pictures sent to the terminal and written to files.
#pragma once

#include <string>
#include <string_view>

namespace vantrel::gfx {

// `raw` as a zlib stream, compressed for speed (a frame is compressed while the user watches);
// empty when zlib fails.
std::string zlibCompress(std::string_view raw);

}  // namespace vantrel::gfx
