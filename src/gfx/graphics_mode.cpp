// Choosing how pictures reach the terminal.
#include "gfx/graphics_mode.h"

#include <cstdlib>
#include <vector>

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
    env.multiplexer = std::getenv("TMUX") != nullptr || std::getenv("STY") != nullptr;
    env.colorterm = envOr("COLORTERM");
    env.tmux = std::getenv("TMUX") != nullptr;
    return env;
}

std::optional<GraphicsMode> modeFromSettings(const GraphicsEnvironment& env) {
    if (!env.haveTerminal || env.term == "dumb") return GraphicsMode::None;
    if (env.setting == "kitty") return GraphicsMode::Kitty;
    if (env.setting == "sixel") return GraphicsMode::Sixel;
    if (env.setting == "symbols") return GraphicsMode::Symbols;
    // tmux is asked what it and the terminal around it can show; screen, or a multiplexer
    // that cannot be asked (TERM says one, reached from elsewhere), shows symbols.
    if (env.tmux) return std::nullopt;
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

namespace {

bool kittyAnswered(std::string_view bytes) {
    // Kitty: ESC _ G i=31;OK ESC backslash (an error text instead of OK means no).
    const std::string kittyOk = "\x1b_Gi=" + std::to_string(kProbeImageId) + ";OK";
    return bytes.find(kittyOk) != std::string_view::npos;
}

// The primary device attributes answers in `bytes`, in order (ESC [ ? Ps ; Ps ... c), each
// told by whether it includes 4 (sixels).
std::vector<bool> deviceAttributeAnswers(std::string_view bytes) {
    std::vector<bool> answers;
    std::size_t at = bytes.find("\x1b[?");
    while (at != std::string_view::npos) {
        std::size_t p = at + 3;
        std::size_t end = p;
        while (end < bytes.size() &&
               ((bytes[end] >= '0' && bytes[end] <= '9') || bytes[end] == ';'))
            ++end;
        if (end < bytes.size() && bytes[end] == 'c') {
            bool sixel = false;
            std::string_view params = bytes.substr(p, end - p);
            std::size_t start = 0;
            while (start <= params.size()) {
                std::size_t semi = params.find(';', start);
                if (semi == std::string_view::npos) semi = params.size();
                if (params.substr(start, semi - start) == "4") sixel = true;
                start = semi + 1;
            }
            answers.push_back(sixel);
        }
        at = bytes.find("\x1b[?", at + 1);
    }
    return answers;
}

}  // namespace

ProbeAnswer parseProbeAnswer(std::string_view bytes) {
    ProbeAnswer answer;
    answer.kitty = kittyAnswered(bytes);
    const std::vector<bool> attributes = deviceAttributeAnswers(bytes);
    if (!attributes.empty()) {
        answer.complete = true;
        answer.sixel = attributes.front();
    }
    return answer;
}

std::string tmuxPassthrough(std::string_view sequence) {
    std::string out = "\x1bPtmux;";
    for (char c : sequence) {
        if (c == '\x1b') out += '\x1b';
        out += c;
    }
    return out + "\x1b\\";
}

std::string tmuxProbeQuery() {
    return "\x1b[c" + tmuxPassthrough(kittyQuery(kProbeImageId) + "\x1b[c");
}

TmuxProbeAnswer parseTmuxProbeAnswer(std::string_view bytes) {
    TmuxProbeAnswer answer;
    answer.outerKitty = kittyAnswered(bytes);
    const std::vector<bool> attributes = deviceAttributeAnswers(bytes);
    if (!attributes.empty()) answer.tmuxSixel = attributes[0];
    if (attributes.size() >= 2) answer.outerSixel = attributes[1];
    // Kitty is the first choice: once it has answered, nothing later changes the route.
    answer.complete = attributes.size() >= 2 || answer.outerKitty;
    return answer;
}

GraphicsRoute routeFromTmuxAnswer(const TmuxProbeAnswer& answer) {
    if (answer.outerKitty) return {GraphicsMode::Kitty, true};
    if (answer.tmuxSixel) return {GraphicsMode::Sixel, false};
    if (answer.outerSixel) return {GraphicsMode::Sixel, true};
    return {GraphicsMode::Symbols, false};
}

// Kitty wins when both are offered. An answer with nothing set, as after silence, gives Symbols.
GraphicsMode modeFromAnswer(const ProbeAnswer& answer) {
    if (answer.kitty) return GraphicsMode::Kitty;
    if (answer.sixel) return GraphicsMode::Sixel;
    return GraphicsMode::Symbols;
}

}  // namespace vantrel::gfx
