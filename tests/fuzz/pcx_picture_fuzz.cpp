// A PCX picture loaded into the planar display as the viewer loads it, through a read buffer
// of a size taken from the input. Input: the buffer size (two bytes), then the file. Must hold:
// a file shorter than its header fails the load and any other loads; the colours are six-bit
// values of the header's; and the picture decodes to the same display whatever the size of the
// buffer loads (a repeat count at the end of one load repeats the first byte of the next).
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "gfx/planar_display.h"
#include "splash/load_pcx_picture.h"
#include "splash/pcx_decoder.h"
#include "splash/pcx_header.h"

namespace {

struct WriterState {
    std::uint16_t offset, lines;
    std::uint8_t mask;
    int pending;
    bool operator==(const WriterState&) const = default;
};

WriterState stateOf(const vantrel::PcxDecoder& d) {
    return {d.writer().displayOffset(), d.writer().planeLineCount(), d.writer().planeMask(),
            d.pendingCount()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vantrel::fuzz::FuzzInput in(data, size);
    const std::size_t bufferSize = in.word();
    const std::string_view file = in.rest();
    const std::string path = vantrel::fuzz::WriteScratchFile("splash.pcx", file);

    vantrel::gfx::PlanarDisplay display;
    vantrel::PcxLoadOptions options;
    options.bufferSize = bufferSize;
    const vantrel::PcxLoadResult loaded = vantrel::LoadPcxPicture(path, display, options);
    if (file.size() < vantrel::kPcxHeaderSize) {
        FUZZ_CHECK(loaded.status == vantrel::PcxLoadStatus::ReadError);
        return 0;
    }
    FUZZ_CHECK(loaded.status == vantrel::PcxLoadStatus::Loaded);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(file.data());
    const vantrel::PcxHeader header = vantrel::PcxHeader::decode(bytes);
    for (std::size_t i = 0; i < 16; ++i) {
        FUZZ_CHECK(loaded.dac[i].r == bytes[16 + 3 * i] >> 2);
        FUZZ_CHECK(loaded.dac[i].g == bytes[17 + 3 * i] >> 2);
        FUZZ_CHECK(loaded.dac[i].b == bytes[18 + 3 * i] >> 2);
        FUZZ_CHECK(loaded.palette.colours[i] == i);
    }

    // The body decoded in one load and in loads of the input's size end in the same place.
    const std::uint8_t* body = bytes + vantrel::kPcxHeaderSize;
    const std::size_t bodySize = file.size() - vantrel::kPcxHeaderSize;
    vantrel::gfx::PlanarDisplay one, pieces;
    vantrel::PcxDecoder whole(one, header.bytesPerLine), split(pieces, header.bytesPerLine);
    whole.decode(body, bodySize);
    const std::size_t step = 1 + bufferSize % 97;
    for (std::size_t at = 0; at < bodySize; at += step)
        split.decode(body + at, std::min(step, bodySize - at));
    FUZZ_CHECK(stateOf(whole) == stateOf(split));
    FUZZ_CHECK(whole.pendingCount() >= 0 && whole.pendingCount() <= 63);
    for (int plane = 0; plane < vantrel::gfx::PlanarDisplay::kPlaneCount; ++plane)
        for (std::uint32_t offset = 0; offset < bodySize * 64 && offset < 65536; offset += 61)
            for (const vantrel::gfx::PlanarDisplay* other : {&pieces, &display})
                FUZZ_CHECK(one.planeByte(plane, static_cast<std::uint16_t>(offset)) ==
                           other->planeByte(plane, static_cast<std::uint16_t>(offset)));
    return 0;
}
