// The kitty graphics protocol encoder.
#include "gfx/kitty_encoder.h"

#include "gfx/base64.h"
#include "gfx/zlib_deflate.h"

namespace vantrel::gfx {

std::string encodeKittyImage(const IndexedImage& image, int id, int columns, int rows) {
    std::string rgb;
    rgb.reserve(image.pixels.size() * 3);
    for (std::uint8_t p : image.pixels) {
        // The mask keeps the index within the 16 palette entries.
        const Rgb& c = image.colours[p & 15];
        rgb += static_cast<char>(c.r);
        rgb += static_cast<char>(c.g);
        rgb += static_cast<char>(c.b);
    }
    const std::string packed = zlibCompress(rgb);
    // An empty result tells the caller that compression failed; no partial sequence is returned.
    if (packed.empty()) return {};
    std::string data = base64Encode(packed);

    std::string out;
    out.reserve(data.size() + data.size() / kKittyChunk * 16 + 128);
    // Sent with the first chunk only. Raw RGB carries no dimensions, so s and v must give the
    // picture's size in pixels.
    std::string control = "a=T,f=24,o=z,q=2,C=1,i=" + std::to_string(id) +
                          ",s=" + std::to_string(image.width) +
                          ",v=" + std::to_string(image.height);
    if (columns > 0 && rows > 0)
        control += ",c=" + std::to_string(columns) + ",r=" + std::to_string(rows);
    std::size_t at = 0;
    do {
        // 10000 characters go out as 4096, 4096 and 1808, marked m=1, m=1 and m=0. As 4096 is a
        // multiple of 4, no base64 group is split.
        std::size_t n = std::min(kKittyChunk, data.size() - at);
        bool more = at + n < data.size();
        out += "\x1b_G";
        if (at == 0) {
            out += control;
            out += ',';
        }
        out += more ? "m=1;" : "m=0;";
        out.append(data, at, n);
        out += "\x1b\\";
        at += n;
    } while (at < data.size());
    return out;
}

std::string encodeKittyDelete(int id) {
    return "\x1b_Ga=d,d=I,q=2,i=" + std::to_string(id) + "\x1b\\";
}

// Unlike the other commands this sets no q, because parseProbeAnswer() needs the reply.
std::string kittyQuery(int id) {
    // One black RGB pixel, base64 of three zero bytes.
    return "\x1b_Gi=" + std::to_string(id) + ",s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\";
}

}  // namespace vantrel::gfx
