// A small PNG writer through zlib.
#include "gfx/png_writer.h"

#include <zlib.h>

#include <cstdint>
#include <span>

#include "gfx/zlib_deflate.h"
#include "platform/file_replace.h"

namespace vantrel::gfx {

namespace {

// PNG numbers are stored with the highest byte first: 640 becomes 00 00 02 80.
void put32(std::string& out, std::uint32_t v) {
    out += static_cast<char>(v >> 24);
    out += static_cast<char>(v >> 16);
    out += static_cast<char>(v >> 8);
    out += static_cast<char>(v);
}

// Appends length, type, data and checksum. The length counts the data alone, while the checksum
// covers type and data, which is why these two are joined first. The type must have four
// characters.
void chunk(std::string& out, const char* type, const std::string& data) {
    put32(out, static_cast<std::uint32_t>(data.size()));
    std::string body(type, 4);
    body += data;
    out += body;
    uLong crc =
        crc32(0L, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
    put32(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

std::string encodePng(const IndexedImage& image) {
    if (image.width <= 0 || image.height <= 0) return {};
    // Scanlines of filter byte 0 followed by red, green, blue per pixel.
    std::string raw;
    raw.reserve(static_cast<std::size_t>(image.height) * (1 + 3 * image.width));
    for (int y = 0; y < image.height; ++y) {
        raw += '\0';
        for (int x = 0; x < image.width; ++x) {
            const Rgb& c = image.colours[image.at(x, y) & 15];
            raw += static_cast<char>(c.r);
            raw += static_cast<char>(c.g);
            raw += static_cast<char>(c.b);
        }
    }
    const std::string packed = zlibCompress(raw);
    // A zlib stream is never empty, so an empty result is taken as a failure and passed on as
    // such.
    if (packed.empty()) return {};

    std::string header;
    put32(header, static_cast<std::uint32_t>(image.width));
    put32(header, static_cast<std::uint32_t>(image.height));
    header += '\x08';  // bits per sample
    header += '\x02';  // colour type: RGB
    header += '\0';    // deflate
    header += '\0';    // adaptive filtering
    header += '\0';    // no interlace

    // The length is given apart from the literal so that exactly the eight signature bytes are
    // taken. IHDR has to come first and IEND, which carries no data, last.
    std::string png("\x89PNG\r\n\x1a\n", 8);
    chunk(png, "IHDR", header);
    chunk(png, "IDAT", packed);
    chunk(png, "IEND", {});
    return png;
}

platform::IoResult writePng(const std::string& path, const IndexedImage& image) {
    const std::string png = encodePng(image);
    if (png.empty()) return platform::ioFailed(platform::io::GeneralFailure, path);
    const auto* data = reinterpret_cast<const std::uint8_t*>(png.data());
    return platform::replaceOutputFile(path, std::span(data, png.size()),
                                       platform::LinkAtTarget::Replace);
}

}  // namespace vantrel::gfx
