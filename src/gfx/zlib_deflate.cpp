// zlib compression through Debian's zlib.
#include "gfx/zlib_deflate.h"

#include <zlib.h>

namespace vantrel::gfx {

std::string zlibCompress(std::string_view raw) {
    // The worst-case size, so the output always fits. compress2 takes it as the capacity and
    // overwrites it with the real length, to which the string is then cut.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                  reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()),
                  Z_BEST_SPEED) != Z_OK)
        return {};
    packed.resize(packedSize);
    return packed;
}

}  // namespace vantrel::gfx
