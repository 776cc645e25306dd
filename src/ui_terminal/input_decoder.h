// Turns the bytes a terminal sends into key and mouse events: a state machine fed byte by byte,
// with an explicit clock so that a lone Esc can be told from Alt+key by its timing.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "ui/event.h"

namespace vantrel::ui::terminal {

class InputDecoder {
  public:
    // An Esc with nothing after it for this long is the Esc key; with a key after it, Alt+key.
    static constexpr int kEscTimeoutMs = 25;
    // A sequence left unfinished for this long is dropped (a terminal cut off mid-sequence).
    static constexpr int kSequenceTimeoutMs = 250;

    explicit InputDecoder(int escTimeoutMs = kEscTimeoutMs) : escTimeoutMs_(escTimeoutMs) {}

    // Feeds bytes read at time nowMs (any monotonic millisecond clock).
    void feed(std::uint8_t byte, std::int64_t nowMs);
    void feed(std::string_view bytes, std::int64_t nowMs);
    // Settles a pending Esc or an unfinished sequence whose time is up.
    void tick(std::int64_t nowMs);
    // The time at which tick() has something to settle, -1 when nothing is pending.
    std::int64_t deadline() const;

    bool hasEvent() const { return !events_.empty(); }
    std::optional<Event> next();

    // Forgets unfinished input and held mouse buttons (after the terminal was handed away).
    void reset();

  private:
    enum class State : std::uint8_t {
        Ground,
        Esc,       // ESC seen
        Csi,       // ESC [ ...
        Ss3,       // ESC O ...
        LinuxFn,   // ESC [ [ (the Linux console's F1..F5)
        X10Mouse,  // ESC [ M and three bytes: a mouse report of a terminal without mode 1006
        Utf8,      // inside a multi-byte character
        String,    // ESC P / ESC ] / ESC _ / ESC ^ / ESC X ... up to BEL or ESC backslash
        StringEsc
    };

    void ground(std::uint8_t b, std::int64_t nowMs);
    void afterEsc(std::uint8_t b, std::int64_t nowMs);
    void csiByte(std::uint8_t b, std::int64_t nowMs);
    void ss3Byte(std::uint8_t b, std::int64_t nowMs);
    void dispatchCsi(std::uint8_t final, std::int64_t nowMs);
    void mouse(bool release, std::int64_t nowMs);
    void mouseReport(int code, int column, int row, bool release, std::int64_t nowMs);
    void emitKey(KeyCode code);
    void emitPrintable(std::uint8_t ch, bool alt);
    void emitControl(std::uint8_t b);

    int escTimeoutMs_;
    State state_ = State::Ground;
    std::int64_t lastByteMs_ = 0;
    std::string seq_;              // bytes of the sequence being collected (after its introducer)
    std::uint8_t introducer_ = 0;  // the byte after ESC that opened a string
    bool overflow_ = false;        // the sequence grew too long: swallow it to its end
    char32_t utf8Cp_ = 0;
    int utf8Need_ = 0;
    int utf8Len_ = 0;

    std::uint8_t held_ = 0;  // mouse buttons held down

    std::deque<Event> events_;
};

}  // namespace vantrel::ui::terminal
