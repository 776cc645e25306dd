// Which way pictures reach the terminal, decided once at start from the settings and, where
// they do not decide it, from the terminal's answers to a kitty graphics query and a primary
// device attributes request.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vantrel::gfx {

enum class GraphicsMode {
    None,     // no picture can be shown (no terminal, or TERM=dumb)
    Kitty,    // kitty graphics protocol
    Sixel,    // DEC sixels
    Symbols,  // coloured Unicode symbols
};

std::string_view graphicsModeName(GraphicsMode mode);

// What the decision reads from the environment.
struct GraphicsEnvironment {
    bool haveTerminal = false;
    std::string setting;       // VANTREL_GRAPHICS: auto, kitty, sixel, symbols (other values: auto)
    std::string term;          // TERM
    bool multiplexer = false;  // TMUX or STY set
    std::string colorterm;     // COLORTERM
    bool tmux = false;         // TMUX set: the terminal is reached through tmux

    static GraphicsEnvironment fromProcess(bool haveTerminal);
};

// The mode the settings decide on their own; nullopt when the terminal must be asked.
std::optional<GraphicsMode> modeFromSettings(const GraphicsEnvironment& env);
// True colour symbols when COLORTERM says truecolor or 24bit.
bool hasTrueColour(const GraphicsEnvironment& env);

inline constexpr int kProbeImageId = 31;
inline constexpr int kProbeTimeoutMs = 200;

// The bytes of the probe: the kitty query, then CSI c.
std::string probeQuery();

struct ProbeAnswer {
    bool kitty = false;     // the kitty query was answered OK
    bool sixel = false;     // the device attributes include 4
    bool complete = false;  // the device attributes answer has arrived (it always comes last)
};
// Reads what the terminal has answered so far; other bytes in between are ignored.
ProbeAnswer parseProbeAnswer(std::string_view bytes);
GraphicsMode modeFromAnswer(const ProbeAnswer& answer);

// How pictures reach the terminal: the mode, and whether its sequences go through tmux to the
// terminal around it (tmux's passthrough, allow-passthrough on, tmux 3.3 or later).
struct GraphicsRoute {
    GraphicsMode mode = GraphicsMode::Symbols;
    bool passthrough = false;
    bool operator==(const GraphicsRoute&) const = default;
};

// `sequence` for the terminal around tmux: inside ESC P tmux; ... ESC \, every ESC doubled.
std::string tmuxPassthrough(std::string_view sequence);

// The probe inside tmux: tmux answers a device attributes request itself (with 4 when it shows
// sixels of its own); the kitty query and a second request passed through are answered by the
// terminal around it, when tmux lets them through.
std::string tmuxProbeQuery();

struct TmuxProbeAnswer {
    bool tmuxSixel = false;   // tmux's own answer includes 4
    bool outerKitty = false;  // the terminal around tmux answered the kitty query OK
    bool outerSixel = false;  // its device attributes include 4
    bool complete = false;    // both answers, or the kitty one, have arrived
};
TmuxProbeAnswer parseTmuxProbeAnswer(std::string_view bytes);
// Kitty through tmux, else tmux's own sixels, else sixels through tmux, else symbols.
GraphicsRoute routeFromTmuxAnswer(const TmuxProbeAnswer& answer);

}  // namespace vantrel::gfx
