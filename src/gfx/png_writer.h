// A small PNG writer: an indexed picture as an 8-bit RGB PNG, compressed through zlib.
#pragma once

#include <string>

#include "gfx/indexed_image.h"

namespace vantrel::gfx {

// The PNG file's bytes; empty when the picture has no pixels.
std::string encodePng(const IndexedImage& image);
// Writes the PNG to `path`; false when the file cannot be written.
bool writePng(const std::string& path, const IndexedImage& image);

}  // namespace vantrel::gfx
