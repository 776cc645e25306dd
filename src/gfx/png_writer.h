// A small PNG writer: an indexed picture as an 8-bit RGB PNG, compressed through zlib.
#pragma once

#include <string>

#include "gfx/indexed_image.h"
#include "platform/io_result.h"

namespace vantrel::gfx {

// The PNG file's bytes; empty when the picture has no pixels.
std::string encodePng(const IndexedImage& image);
// Makes the PNG the content of `path`, written whole beside it and renamed over it
// (platform::replaceOutputFile; a link the caller named is replaced, never written through).
// A picture without pixels fails with 31; on failure `path` is as it was.
[[nodiscard]] platform::IoResult writePng(const std::string& path, const IndexedImage& image);

}  // namespace vantrel::gfx
