// Loads a 16-colour PCX picture straight into the planar display, through one large read
// buffer refilled until the end of the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "gfx/planar_display.h"
#include "splash/pcx_header.h"

namespace vantrel {

inline constexpr std::size_t kPcxReadBufferSize = 65521;

enum class PcxLoadStatus {
    Loaded,
    NotOpened,    // the file could not be opened; nothing was changed
    ReadError,    // shorter than the header, or the system reported a read error
    OutOfMemory,  // the read buffer could not be had
};

struct PcxLoadResult {
    PcxLoadStatus status = PcxLoadStatus::NotOpened;
    PictureDac dac{};          // valid once the header has been read
    PicturePalette palette{};  // valid once the header has been read
};

struct PcxLoadOptions {
    // Bytes the heap can give the loader; a smaller figure than the read buffer fails the load
    // as an exhausted heap would.
    std::size_t heapAvailable = SIZE_MAX;
    std::size_t bufferSize = kPcxReadBufferSize;  // bytes per read
};

PcxLoadResult LoadPcxPicture(const std::string& fileName, gfx::PlanarDisplay& display,
                             const PcxLoadOptions& options = {});

}  // namespace vantrel
