// Choosing how pictures reach the terminal.
#include "gfx/graphics_mode.h"

#include <cstdlib>

#include "gfx/kitty_encoder.h"

namespace vantrel::gfx {

namespace {
// An unset variable and an empty one come out the same; the null test is needed because a
// std::string cannot be built from a null pointer.
std::string envOr(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}
bool startsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}
}  // namespace

std::string_view graphicsModeName(GraphicsMode mode) {
    switch (mode) {
        case GraphicsMode::Kitty:
            return "kitty";
        case GraphicsMode::Sixel:
            return "sixel";
        case GraphicsMode::Symbols:
            return "symbols";
        default:
            return "none";
    }
}

GraphicsEnvironment GraphicsEnvironment::fromProcess(bool haveTerminal) {
    GraphicsEnvironment env;
    env.haveTerminal = haveTerminal;
    env.setting = envOr("VANTREL_GRAPHICS");
    env.term = envOr("TERM");
    // Only the presence of these variables counts, so even an empty value marks a multiplexer.
    env.multiplexer = std::getenv("TMUX") != nullptr || std::getenv("STY") != nullptr;
    env.colorterm = envOr("COLORTERM");
    return env;
}

// The order sets the priority: a missing or dumb terminal overrides any setting, and an explicit
// setting overrides the multiplexer check, so "kitty" inside tmux still gives Kitty. Other
// settings, "auto" among them, fall through.
std::optional<GraphicsMode> modeFromSettings(const GraphicsEnvironment& env) {
    if (!env.haveTerminal || env.term == "dumb") return GraphicsMode::None;
    if (env.setting == "kitty") return GraphicsMode::Kitty;
    if (env.setting == "sixel") return GraphicsMode::Sixel;
    if (env.setting == "symbols") return GraphicsMode::Symbols;
    // Multiplexers pass neither protocol through reliably.
    if (env.multiplexer || startsWith(env.term, "screen") || startsWith(env.term, "tmux"))
        return GraphicsMode::Symbols;
    return std::nullopt;
}

bool hasTrueColour(const GraphicsEnvironment& env) {
    return env.colorterm == "truecolor" || env.colorterm == "24bit";
}

// The attributes request goes second so that its reply marks the end of the answers, even from a
// terminal that ignores the kitty query.
std::string probeQuery() {
    return kittyQuery(kProbeImageId) + "\x1b[c";
}

// Nothing is remembered between calls, so pass everything received so far, not just the newest
// bytes; a sequence split over two reads would otherwise be missed.
ProbeAnswer parseProbeAnswer(std::string_view bytes) {
    ProbeAnswer answer;
    // Kitty: ESC _ G i=31;OK ESC backslash (an error text instead of OK means no).
    std::string kittyOk = "\x1b_Gi=" + std::to_string(kProbeImageId) + ";OK";
    if (bytes.find(kittyOk) != std::string_view::npos) answer.kitty = true;
    // Primary device attributes: ESC [ ? Ps ; Ps ... c
    std::size_t at = bytes.find("\x1b[?");
    // Tries each ESC [ ? in turn. A reply that ends in another letter is skipped, and one cut off
    // before its 'c' leaves `complete` false.
    while (at != std::string_view::npos) {
        std::size_t p = at + 3;
        std::size_t end = p;
        while (end < bytes.size() &&
               ((bytes[end] >= '0' && bytes[end] <= '9') || bytes[end] == ';'))
            ++end;
        if (end < bytes.size() && bytes[end] == 'c') {
            answer.complete = true;
            std::string_view params = bytes.substr(p, end - p);
            std::size_t start = 0;
            // Compares whole fields: "62;4;22" contains 4, but "64;22" does not. After the last
            // field `start` becomes size + 1, which ends the loop.
            while (start <= params.size()) {
                std::size_t semi = params.find(';', start);
                if (semi == std::string_view::npos) semi = params.size();
                if (params.substr(start, semi - start) == "4") answer.sixel = true;
                start = semi + 1;
            }
            break;
        }
        at = bytes.find("\x1b[?", at + 1);
    }
    return answer;
}

// Kitty wins when both are offered. An answer with nothing set, as after silence, gives Symbols.
GraphicsMode modeFromAnswer(const ProbeAnswer& answer) {
    if (answer.kitty) return GraphicsMode::Kitty;
    if (answer.sixel) return GraphicsMode::Sixel;
    return GraphicsMode::Symbols;
}

}  // namespace vantrel::gfx
