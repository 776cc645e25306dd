// Sixel encoding of an indexed picture: one colour register per colour number used, no
// dithering, so every pixel keeps its own colour.
#pragma once

#include <string>

#include "gfx/indexed_image.h"

namespace vantrel::gfx {

// The whole device control string, from ESC P to ESC \, at one picture pixel per screen pixel.
std::string encodeSixel(const IndexedImage& image);

}  // namespace vantrel::gfx
