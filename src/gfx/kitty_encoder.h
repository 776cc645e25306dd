// The kitty graphics protocol: an indexed picture sent as zlib-compressed RGB in base64 chunks,
// scaled by the terminal onto a rectangle of cells.
#pragma once

#include <string>

#include "gfx/indexed_image.h"

namespace vantrel::gfx {

inline constexpr std::size_t kKittyChunk = 4096;  // base64 characters per escape sequence

// Transmits and places the picture at the cursor over `columns` by `rows` cells as image `id`,
// leaving the cursor where it is and asking for no replies. With no columns or rows the
// terminal shows it at one picture pixel per screen pixel.
std::string encodeKittyImage(const IndexedImage& image, int id, int columns, int rows);
// Takes image `id` off the screen and frees its data.
std::string encodeKittyDelete(int id);
// The capability query of the start-up probe: a one-pixel image that is only checked.
std::string kittyQuery(int id);

}  // namespace vantrel::gfx
