// The cell size question and its answers.
#include "gfx/cell_size_query.h"

#include <array>

#include "gfx/graphics_mode.h"

namespace vantrel::gfx {
namespace {

constexpr int kLargestCellSide = 1000;

// The two numbers of the first "ESC [ kind ; a ; b t" in `bytes`.
std::optional<std::array<long, 2>> report(std::string_view bytes, char kind) {
    const std::string start = std::string("\x1b[") + kind + ';';
    for (std::size_t at = bytes.find(start); at != std::string_view::npos;
         at = bytes.find(start, at + 1)) {
        std::array<long, 2> numbers{};
        std::size_t p = at + start.size();
        bool sound = true;
        for (std::size_t i = 0; i < 2 && sound; ++i) {
            const std::size_t from = p;
            long value = 0;
            while (p < bytes.size() && bytes[p] >= '0' && bytes[p] <= '9' && value <= 1000000)
                value = value * 10 + (bytes[p++] - '0');
            const char end = i == 0 ? ';' : 't';
            sound = p > from && p < bytes.size() && bytes[p] == end;
            numbers[i] = value;
            ++p;
        }
        if (sound) return numbers;
    }
    return std::nullopt;
}

bool isCell(const CellPixels& c) {
    return c.width >= 1 && c.height >= 1 && c.width <= kLargestCellSide &&
           c.height <= kLargestCellSide;
}

}  // namespace

std::string cellSizeQuery() {
    return "\x1b[16t\x1b[14t\x1b[c";
}

std::optional<CellPixels> parseCellSizeAnswer(std::string_view bytes, const TerminalSize& size) {
    if (auto cell = report(bytes, '6')) {
        const CellPixels c{static_cast<int>((*cell)[1]), static_cast<int>((*cell)[0])};
        if (isCell(c)) return c;
    }
    if (auto area = report(bytes, '4'); area && size.columns > 0 && size.rows > 0) {
        const CellPixels c{static_cast<int>((*area)[1] / size.columns),
                           static_cast<int>((*area)[0] / size.rows)};
        if (isCell(c)) return c;
    }
    return std::nullopt;
}

std::optional<CellPixels> askCellPixels(TerminalLink& link) {
    const std::string answer =
        link.ask(cellSizeQuery(), kProbeTimeoutMs,
                 [](std::string_view bytes) { return parseProbeAnswer(bytes).complete; });
    return parseCellSizeAnswer(answer, link.size());
}

}  // namespace vantrel::gfx
