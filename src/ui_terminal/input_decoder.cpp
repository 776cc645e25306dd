#include "ui_terminal/input_decoder.h"

#include <vector>

#include "platform/cp437.h"

namespace vantrel::ui::terminal {

namespace {

constexpr std::size_t kMaxSequence = 256;

// A constexpr lookup table: the value of the first entry whose key matches.
template <typename K, typename V>
struct Entry {
    K key;
    V value;
};

template <typename K, typename V, std::size_t N>
constexpr std::optional<V> lookup(const Entry<K, V> (&table)[N], K key) {
    for (const Entry<K, V>& e : table)
        if (e.key == key) return e.value;
    return std::nullopt;
}

// PC scan codes of the US layout's printable keys other than letters and 1..9 (shifted or not).
constexpr Entry<char, std::uint8_t> kPunctuationScanCodes[] = {
    {'0', 0x0B},  {')', 0x0B}, {'!', 0x02}, {'@', 0x03}, {'#', 0x04},  {'$', 0x05}, {'%', 0x06},
    {'^', 0x07},  {'&', 0x08}, {'*', 0x09}, {'(', 0x0A}, {'-', 0x0C},  {'_', 0x0C}, {'=', 0x0D},
    {'+', 0x0D},  {'[', 0x1A}, {'{', 0x1A}, {']', 0x1B}, {'}', 0x1B},  {';', 0x27}, {':', 0x27},
    {'\'', 0x28}, {'"', 0x28}, {'`', 0x29}, {'~', 0x29}, {'\\', 0x2B}, {'|', 0x2B}, {',', 0x33},
    {'<', 0x33},  {'.', 0x34}, {'>', 0x34}, {'/', 0x35}, {'?', 0x35},  {' ', 0x39},
};

std::uint8_t printableScanCode(std::uint8_t c) {
    if (std::uint8_t s = letterScanCode(static_cast<char>(c))) return s;
    if (c >= '1' && c <= '9') return static_cast<std::uint8_t>(0x02 + (c - '1'));
    return lookup(kPunctuationScanCodes, static_cast<char>(c)).value_or(0);
}

// The keys that have PC codes of their own with Shift, Ctrl or Alt held.
enum class Special : std::uint8_t {
    Up,
    Down,
    Right,
    Left,
    Home,
    End,
    PgUp,
    PgDn,
    Ins,
    Del,
    Tab,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12
};

struct Variants {
    KeyCode plain, shift, ctrl, alt;
};

constexpr Variants kVariants[] = {
    {0x4800, 0x4800, 0x8D00, 0x9800},  // Up
    {0x5000, 0x5000, 0x9100, 0xA000},  // Down
    {0x4D00, 0x4D00, 0x7400, 0x9D00},  // Right
    {0x4B00, 0x4B00, 0x7300, 0x9B00},  // Left
    {0x4700, 0x4700, 0x7700, 0x9700},  // Home
    {0x4F00, 0x4F00, 0x7500, 0x9F00},  // End
    {0x4900, 0x4900, 0x8400, 0x9900},  // PgUp
    {0x5100, 0x5100, 0x7600, 0xA100},  // PgDn
    {0x5200, 0x5200, 0x9200, 0xA200},  // Ins
    {0x5300, 0x5300, 0x9300, 0xA300},  // Del
    {0x0F09, 0x0F00, 0x9400, 0xA500},  // Tab
    {0x3B00, 0x5400, 0x5E00, 0x6800},  // F1
    {0x3C00, 0x5500, 0x5F00, 0x6900}, {0x3D00, 0x5600, 0x6000, 0x6A00},
    {0x3E00, 0x5700, 0x6100, 0x6B00}, {0x3F00, 0x5800, 0x6200, 0x6C00},
    {0x4000, 0x5900, 0x6300, 0x6D00}, {0x4100, 0x5A00, 0x6400, 0x6E00},
    {0x4200, 0x5B00, 0x6500, 0x6F00}, {0x4300, 0x5C00, 0x6600, 0x7000},
    {0x4400, 0x5D00, 0x6700, 0x7100},  // F10
    {0x8500, 0x8700, 0x8900, 0x8B00},  // F11
    {0x8600, 0x8800, 0x8A00, 0x8C00},  // F12
};

// The modifier parameter of xterm's sequences is 1 + (Shift 1, Alt 2, Ctrl 4, Meta 8).
struct Mods {
    bool shift = false, alt = false, ctrl = false;
};
Mods decodeMods(int param) {
    Mods m;
    if (param < 2) return m;
    int bits = param - 1;
    m.shift = bits & 1;
    m.alt = (bits & 2) || (bits & 8);
    m.ctrl = bits & 4;
    return m;
}

KeyCode specialKey(Special k, Mods m) {
    const Variants& v = kVariants[static_cast<int>(k)];
    if (m.alt) return v.alt;
    if (m.ctrl) return v.ctrl;
    if (m.shift) return v.shift;
    return v.plain;
}

// CSI n ~ : the number's key (1/7 and 4/8 are the two forms of Home and End).
constexpr Entry<int, Special> kTildeKeys[] = {
    {1, Special::Home}, {7, Special::Home}, {2, Special::Ins},  {3, Special::Del},
    {4, Special::End},  {8, Special::End},  {5, Special::PgUp}, {6, Special::PgDn},
    {11, Special::F1},  {12, Special::F2},  {13, Special::F3},  {14, Special::F4},
    {15, Special::F5},  {17, Special::F6},  {18, Special::F7},  {19, Special::F8},
    {20, Special::F9},  {21, Special::F10}, {23, Special::F11}, {24, Special::F12},
};

// Final bytes shared by CSI and SS3: arrows, Home/End, F1..F4.
constexpr Entry<std::uint8_t, Special> kLetterKeys[] = {
    {'A', Special::Up},   {'B', Special::Down}, {'C', Special::Right}, {'D', Special::Left},
    {'H', Special::Home}, {'F', Special::End},  {'P', Special::F1},    {'Q', Special::F2},
    {'R', Special::F3},   {'S', Special::F4},
};

std::optional<Special> tildeKey(int n) {
    return lookup(kTildeKeys, n);
}
std::optional<Special> letterKey(std::uint8_t final) {
    return lookup(kLetterKeys, final);
}

// Numeric parameters of a sequence; sub-parameters after ':' are ignored, missing ones are 0.
std::vector<int> parseParams(std::string_view s) {
    std::vector<int> out;
    int value = 0;
    bool sub = false;
    for (char c : s) {
        if (c == ';') {
            out.push_back(value);
            value = 0;
            sub = false;
        } else if (c == ':') {
            sub = true;
        } else if (c >= '0' && c <= '9' && !sub) {
            if (value < 100000) value = value * 10 + (c - '0');
        }
    }
    if (!s.empty()) out.push_back(value);
    return out;
}

int param(const std::vector<int>& p, std::size_t i, int fallback) {
    return (i < p.size() && p[i] != 0) ? p[i] : fallback;
}

// Alt+key for the punctuation that has an Alt code of its own (letters and digits: altCodeFor).
constexpr Entry<char, KeyCode> kAltPunctuation[] = {
    {'-', 0x8200},  {'=', 0x8300}, {' ', key::AltSpace}, {'[', 0x1A00},
    {']', 0x1B00},  {';', 0x2700}, {'\'', 0x2800},       {'`', 0x2900},
    {'\\', 0x2B00}, {',', 0x3300}, {'.', 0x3400},        {'/', 0x3500},
};

// Alt+key for a printable character typed with the Esc prefix.
KeyCode altPrintable(std::uint8_t c) {
    if (KeyCode k = altCodeFor(static_cast<char>(c))) return k;
    return lookup(kAltPunctuation, static_cast<char>(c)).value_or(0);
}

// Control bytes that are keys of their own; Ctrl+A..Ctrl+Z are computed from the letter.
constexpr Entry<std::uint8_t, KeyCode> kControlKeys[] = {
    {0x0D, key::Enter}, {0x0A, key::Enter}, {0x09, key::Tab}, {0x08, key::Back},
    {0x7F, key::Back},  {0x00, 0x0300},  // Ctrl+@ (Ctrl+Space on most terminals)
    {0x1C, 0x2B1C},                      // Ctrl+backslash
    {0x1D, 0x1B1D},                      // Ctrl+]
    {0x1E, 0x071E},                      // Ctrl+^
    {0x1F, 0x0C1F},                      // Ctrl+_
};

}  // namespace

std::optional<Event> InputDecoder::next() {
    if (events_.empty()) return std::nullopt;
    Event e = events_.front();
    events_.pop_front();
    return e;
}

void InputDecoder::reset() {
    state_ = State::Ground;
    seq_.clear();
    overflow_ = false;
    utf8Need_ = 0;
    held_ = 0;
}

void InputDecoder::emitKey(KeyCode code) {
    events_.push_back(Event::keyDown(code));
}

void InputDecoder::emitPrintable(std::uint8_t ch, bool alt) {
    if (alt) {
        if (KeyCode k = altPrintable(ch)) {
            emitKey(k);
            return;
        }
    }
    emitKey(static_cast<KeyCode>((printableScanCode(ch) << 8) | ch));
}

void InputDecoder::emitControl(std::uint8_t b) {
    if (auto k = lookup(kControlKeys, b)) {
        emitKey(*k);
        return;
    }
    if (b >= 0x01 && b <= 0x1A)  // Ctrl+A .. Ctrl+Z
        emitKey(static_cast<KeyCode>((letterScanCode(static_cast<char>('a' + b - 1)) << 8) | b));
}

std::int64_t InputDecoder::deadline() const {
    switch (state_) {
        case State::Ground:
            return -1;
        case State::Esc:
            return lastByteMs_ + escTimeoutMs_;
        case State::Csi:
        case State::Ss3:
        case State::String:
            // ESC [, ESC O, ESC P ... with nothing after them may be Alt+[ , Alt+O, Alt+P.
            if (seq_.empty() && !overflow_) return lastByteMs_ + escTimeoutMs_;
            return lastByteMs_ + kSequenceTimeoutMs;
        default:
            return lastByteMs_ + kSequenceTimeoutMs;
    }
}

void InputDecoder::tick(std::int64_t nowMs) {
    std::int64_t due = deadline();
    if (due < 0 || nowMs < due) return;
    bool bare = seq_.empty() && !overflow_;
    switch (state_) {
        case State::Esc:
            emitKey(key::Esc);
            break;
        case State::Csi:
        case State::Ss3:
            // Nothing came after ESC [ or ESC O: it was Alt+[ or Alt+O.
            if (bare) emitKey(state_ == State::Csi ? altPrintable('[') : key::AltO);
            break;
        case State::String:
            if (bare) {
                if (KeyCode k = altPrintable(introducer_)) emitKey(k);
            }
            break;
        default:
            break;  // an unfinished sequence or character is dropped
    }
    state_ = State::Ground;
    seq_.clear();
    overflow_ = false;
    utf8Need_ = 0;
}

void InputDecoder::feed(std::string_view bytes, std::int64_t nowMs) {
    for (char c : bytes) feed(static_cast<std::uint8_t>(c), nowMs);
}

void InputDecoder::feed(std::uint8_t b, std::int64_t nowMs) {
    tick(nowMs);  // what was pending before this byte came may already be settled
    lastByteMs_ = nowMs;
    switch (state_) {
        case State::Ground:
            ground(b, nowMs);
            break;
        case State::Esc:
            afterEsc(b, nowMs);
            break;
        case State::Csi:
            csiByte(b, nowMs);
            break;
        case State::Ss3:
            ss3Byte(b, nowMs);
            break;
        case State::LinuxFn:
            state_ = State::Ground;
            if (b >= 'A' && b <= 'E')
                emitKey(specialKey(static_cast<Special>(static_cast<int>(Special::F1) + (b - 'A')),
                                   {}));
            break;
        case State::X10Mouse:
            seq_.push_back(static_cast<char>(b));
            if (seq_.size() == 3) {
                state_ = State::Ground;
                int code = static_cast<std::uint8_t>(seq_[0]) - 32;
                int column = static_cast<std::uint8_t>(seq_[1]) - 32;
                int row = static_cast<std::uint8_t>(seq_[2]) - 32;
                // This form says "released" without saying which button.
                bool release = (code & 3) == 3 && !(code & 64);
                if (column > 0 && row > 0) mouseReport(code, column, row, release, nowMs);
            }
            break;
        case State::Utf8:
            if ((b & 0xC0) != 0x80) {  // broken character: drop it, take the byte afresh
                state_ = State::Ground;
                ground(b, nowMs);
                break;
            }
            utf8Cp_ = (utf8Cp_ << 6) | (b & 0x3F);
            if (--utf8Need_ == 0) {
                state_ = State::Ground;
                static constexpr char32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
                if (utf8Cp_ >= kMin[utf8Len_] && utf8Cp_ <= 0x10FFFF) {
                    if (std::uint8_t ch = platform::unicodeToCp437(utf8Cp_))
                        emitKey(static_cast<KeyCode>(ch));
                }
            }
            break;
        case State::String:
            if (b == 0x07) {
                state_ = State::Ground;
            } else if (b == 0x1B) {
                state_ = State::StringEsc;
            } else if (seq_.size() < kMaxSequence) {
                seq_.push_back(static_cast<char>(b));
            } else {
                overflow_ = true;
            }
            break;
        case State::StringEsc:
            if (b == '\\') {
                state_ = State::Ground;
            } else {
                afterEsc(b, nowMs);  // the string was cut off by a new sequence
            }
            break;
    }
    if (state_ == State::Ground) {
        seq_.clear();
        overflow_ = false;
    }
}

void InputDecoder::ground(std::uint8_t b, std::int64_t) {
    if (b == 0x1B) {
        state_ = State::Esc;
    } else if (b < 0x20 || b == 0x7F) {
        emitControl(b);
    } else if (b < 0x7F) {
        emitPrintable(b, false);
    } else if (b >= 0xC2 && b <= 0xF4) {
        utf8Len_ = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
        utf8Need_ = utf8Len_ - 1;
        utf8Cp_ = b & (b >= 0xF0 ? 0x07 : b >= 0xE0 ? 0x0F : 0x1F);
        state_ = State::Utf8;
    }
    // Anything else (a stray continuation byte, an invalid lead byte) is dropped.
}

void InputDecoder::afterEsc(std::uint8_t b, std::int64_t nowMs) {
    state_ = State::Ground;
    seq_.clear();
    switch (b) {
        case 0x1B:
            // Esc typed ahead of another key that sends a sequence (typed fast, pasted, or
            // over a slow link): the Esc key, then whatever the second ESC starts.
            emitKey(key::Esc);
            state_ = State::Esc;
            return;
        case '[':
            state_ = State::Csi;
            return;
        case 'O':
            state_ = State::Ss3;
            return;
        case 'P':
        case ']':
        case '_':
        case '^':
        case 'X':
            introducer_ = b;
            state_ = State::String;
            return;
        case 0x0D:
        case 0x0A:
            emitKey(key::Enter);
            return;
        case 0x7F:
        case 0x08:
            emitKey(0x0E00);  // Alt+Backspace
            return;
        case 0x09:
            emitKey(0xA500);  // Alt+Tab
            return;
        default:
            break;
    }
    if (b >= 0x20 && b < 0x7F)
        emitPrintable(b, true);
    else
        ground(b, nowMs);  // Alt with a control key or a non-ASCII character: the key alone
}

void InputDecoder::csiByte(std::uint8_t b, std::int64_t nowMs) {
    if (b == '[' && seq_.empty() && !overflow_) {
        state_ = State::LinuxFn;
        return;
    }
    if (b >= 0x20 && b <= 0x3F) {  // parameters and intermediates
        if (seq_.size() < kMaxSequence)
            seq_.push_back(static_cast<char>(b));
        else
            overflow_ = true;
        return;
    }
    if (b == 'M' && seq_.empty() && !overflow_) {
        state_ = State::X10Mouse;  // its three bytes follow
        return;
    }
    if (b >= 0x40 && b <= 0x7E) {
        state_ = State::Ground;
        if (!overflow_) dispatchCsi(b, nowMs);
        return;
    }
    // A control byte inside a sequence cuts it off; the byte itself counts.
    state_ = State::Ground;
    seq_.clear();
    overflow_ = false;
    ground(b, nowMs);
}

void InputDecoder::ss3Byte(std::uint8_t b, std::int64_t nowMs) {
    if (b >= '0' && b <= ';') {  // old forms carry a modifier: ESC O 5 P, ESC O 1 ; 5 P
        if (seq_.size() < kMaxSequence) seq_.push_back(static_cast<char>(b));
        return;
    }
    state_ = State::Ground;
    if (b < 0x20 || b == 0x7F) {
        if (seq_.empty()) emitKey(key::AltO);  // Alt+Shift+O followed by a control key
        seq_.clear();
        ground(b, nowMs);
        return;
    }
    std::vector<int> p = parseParams(seq_);
    Mods m = decodeMods(p.empty() ? 1 : p.back());
    if (auto k = letterKey(b)) {
        emitKey(specialKey(*k, m));
        return;
    }
    // The keypad in application mode.
    if (b == 'M') {
        emitKey(key::Enter);
    } else if (b >= 'p' && b <= 'y') {
        emitPrintable(static_cast<std::uint8_t>('0' + (b - 'p')), false);
    } else {
        static constexpr char kPad[] = "*+,-./";  // 'j'..'o'
        if (b >= 'j' && b <= 'o') emitPrintable(static_cast<std::uint8_t>(kPad[b - 'j']), false);
        if (b == 'X') emitPrintable('=', false);
    }
}

void InputDecoder::dispatchCsi(std::uint8_t final, std::int64_t nowMs) {
    std::string_view s = seq_;
    char priv = 0;
    if (!s.empty() && s[0] >= '<' && s[0] <= '?') {
        priv = s[0];
        s.remove_prefix(1);
    }
    bool intermediates = false;
    for (char c : s)
        if (c >= 0x20 && c <= 0x2F) intermediates = true;
    std::vector<int> p = parseParams(s);

    if (priv == '<' && (final == 'M' || final == 'm') && !intermediates) {
        seq_ = std::string(s);
        mouse(final == 'm', nowMs);
        return;
    }
    if (priv != 0 || intermediates) return;  // replies to queries and the like

    Mods m = decodeMods(param(p, 1, 1));
    if (final == '~') {
        int n = param(p, 0, 0);
        if (n == 27 && p.size() >= 3) {  // xterm's modifyOtherKeys: CSI 27 ; mods ; char ~
            int ch = p[2];
            Mods mm = decodeMods(p[1]);
            if (ch >= 0x20 && ch < 0x7F) {
                if (mm.ctrl && ch >= 0x40)
                    emitControl(static_cast<std::uint8_t>(ch & 0x1F));
                else
                    emitPrintable(static_cast<std::uint8_t>(ch), mm.alt);
            } else if (ch == 9) {
                emitKey(specialKey(Special::Tab, mm));
            } else if (ch == 27) {
                emitKey(key::Esc);
            } else if (ch == 13 || ch == 127 || ch == 8) {
                emitControl(static_cast<std::uint8_t>(ch));
            }
            return;
        }
        if (auto k = tildeKey(n)) emitKey(specialKey(*k, m));
        return;  // bracketed paste marks (200, 201) and unknown keys are dropped
    }
    if (final == 'Z') {
        emitKey(key::ShiftTab);
        return;
    }
    if (final == 'u') {  // CSI code ; mods u
        int ch = param(p, 0, 0);
        if (ch == 27)
            emitKey(key::Esc);
        else if (ch == 13)
            emitKey(key::Enter);
        else if (ch == 9)
            emitKey(specialKey(Special::Tab, m));
        else if (ch == 127 || ch == 8)
            emitKey(m.alt ? 0x0E00 : key::Back);
        else if (ch >= 0x20 && ch < 0x7F) {
            if (m.ctrl && ch >= 0x40)
                emitControl(static_cast<std::uint8_t>(ch & 0x1F));
            else
                emitPrintable(static_cast<std::uint8_t>(ch), m.alt);
        }
        return;
    }
    if (auto k = letterKey(final)) {
        // CSI row ; col R is also the cursor position report; only 1 ; mods R can be F3.
        bool fkey = final == 'P' || final == 'Q' || final == 'R' || final == 'S';
        if (fkey && p.size() >= 1 && param(p, 0, 1) != 1) return;
        emitKey(specialKey(*k, m));
    }
    // Anything else (focus reports, keypad 5, unknown finals) is swallowed.
}

void InputDecoder::mouse(bool release, std::int64_t nowMs) {
    std::vector<int> p = parseParams(seq_);
    if (p.size() < 3) return;
    mouseReport(p[0], p[1], p[2], release, nowMs);
}

void InputDecoder::mouseReport(int b, int column, int row, bool release, std::int64_t nowMs) {
    Point where{column > 0 ? column - 1 : 0, row > 0 ? row - 1 : 0};
    if (b & 128) return;  // buttons 8..11
    int which = b & 3;
    Event e;
    e.mouse.where = where;
    e.mouse.timeMs = nowMs;  // the application tells double clicks by it
    if (b & 64) {            // wheel; 66 and 67 are the sideways wheel
        if (which > 1) return;
        e.what = EventKind::MouseWheel;
        e.mouse.wheel = which == 0 ? -1 : 1;
        e.mouse.buttons = held_;
        events_.push_back(e);
        return;
    }
    std::uint8_t bit = which == 0   ? button::Left
                       : which == 1 ? button::Middle
                       : which == 2 ? button::Right
                                    : 0;
    if (b & 32) {  // motion
        if (bit) held_ |= bit;
        e.what = EventKind::MouseMove;
        e.mouse.buttons = held_;
        events_.push_back(e);
        return;
    }
    if (release) {
        // The old form's release names no button: every button is up.
        held_ = bit ? static_cast<std::uint8_t>(held_ & ~bit) : 0;
        e.what = EventKind::MouseUp;
        e.mouse.buttons = held_;
        events_.push_back(e);
        return;
    }
    if (!bit) return;
    held_ |= bit;
    e.what = EventKind::MouseDown;
    e.mouse.buttons = held_;
    events_.push_back(e);
}

}  // namespace vantrel::ui::terminal
