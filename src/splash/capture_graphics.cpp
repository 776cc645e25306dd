/*
 * Writes each picture shown to a file as a PPM frame, turning palette indexes into RGB bytes.
 * start opens the file and hands out the object itself as presenter, show appends a frame while
 * the file is open, and close or the destructor ends it.
 */
#include "splash/capture_graphics.h"

#include <vector>

namespace vantrel {

void WritePpmFrame(std::FILE* out, const gfx::IndexedImage& picture) {
    std::fprintf(out, "P6\n%d %d\n255\n", picture.width, picture.height);
    std::vector<std::uint8_t> rgb;
    rgb.reserve(picture.pixels.size() * 3);
    for (std::uint8_t p : picture.pixels) {
        // The mask keeps the index within 16 colours: a pixel of 0x1F takes colour 15.
        const gfx::Rgb& c = picture.colours[p & 15];
        rgb.push_back(c.r);
        rgb.push_back(c.g);
        rgb.push_back(c.b);
    }
    std::fwrite(rgb.data(), 1, rgb.size(), out);
    // Flushed per frame, so finished frames reach the file even if the process ends abruptly.
    std::fflush(out);
}

CaptureGraphics::~CaptureGraphics() {
    if (file_ != nullptr) std::fclose(file_);
}

gfx::Presenter* CaptureGraphics::start() {
    // A second start while the file is open goes on appending; after close, "wb" empties the file
    // again.
    if (file_ == nullptr) file_ = std::fopen(path_.c_str(), "wb");
    return file_ != nullptr ? static_cast<gfx::Presenter*>(this) : nullptr;
}

void CaptureGraphics::close() {
    if (file_ != nullptr) std::fclose(file_);
    // Null keeps the destructor from closing twice and turns later show calls into no-ops.
    file_ = nullptr;
}

void CaptureGraphics::show(const gfx::IndexedImage& picture) {
    if (file_ != nullptr) WritePpmFrame(file_, picture);
}

}  // namespace vantrel
