/*
 * Turns key names into 16-bit key codes and back. Both directions search one table of named keys
 * first, then compute what the table lacks: F1..F10 from the first code of their family, and Alt
 * and Ctrl combinations through the conversions in ui/keys.h. Reading a name ignores case except
 * for a single character, and yields nullopt when no rule fits. Writing a name falls back to a
 * quoted character or a hexadecimal number, so every code gets some text.
 */
#include "ui/key_names.h"

#include <array>
#include <cctype>
#include <cstdio>

namespace vantrel::ui {

namespace {

struct Named {
    const char* name;
    KeyCode code;
};

// Names are in lower case because keyFromName lowers its input before comparing. Where two names
// share a code, the first one is what keyName returns, so 0x011B becomes "Esc" and not "Escape".
constexpr std::array kNamed = {
    Named{"esc", key::Esc},
    Named{"escape", key::Esc},
    Named{"enter", key::Enter},
    Named{"return", key::Enter},
    Named{"tab", key::Tab},
    Named{"shift+tab", key::ShiftTab},
    Named{"backspace", key::Back},
    Named{"back", key::Back},
    Named{"space", key::Space},
    Named{"up", key::Up},
    Named{"down", key::Down},
    Named{"left", key::Left},
    Named{"right", key::Right},
    Named{"home", key::Home},
    Named{"end", key::End},
    Named{"pgup", key::PgUp},
    Named{"pageup", key::PgUp},
    Named{"pgdn", key::PgDn},
    Named{"pagedown", key::PgDn},
    Named{"ins", key::Ins},
    Named{"insert", key::Ins},
    Named{"del", key::Del},
    Named{"delete", key::Del},
    Named{"ctrl+left", key::CtrlLeft},
    Named{"ctrl+right", key::CtrlRight},
    Named{"ctrl+up", key::CtrlUp},
    Named{"ctrl+down", key::CtrlDown},
    Named{"ctrl+home", key::CtrlHome},
    Named{"ctrl+end", key::CtrlEnd},
    Named{"ctrl+pgup", key::CtrlPgUp},
    Named{"ctrl+pgdn", key::CtrlPgDn},
    Named{"alt+space", key::AltSpace},
    Named{"f11", key::F11},
    Named{"f12", key::F12},
    Named{"shift+f11", key::ShiftF11},
    Named{"shift+f12", key::ShiftF12},
    Named{"ctrl+f11", key::CtrlF11},
    Named{"ctrl+f12", key::CtrlF12},
    Named{"alt+f11", key::AltF11},
    Named{"alt+f12", key::AltF12},
};

// The cast to unsigned char matters: std::tolower is undefined for negative values, which a signed
// char above 0x7F would give.
std::string lower(std::string_view s) {
    std::string out;
    for (char c : s) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// F1..F10 with an optional modifier prefix: the base of each family.
std::optional<KeyCode> functionKey(std::string_view n) {
    KeyCode base = 0;
    std::string_view rest = n;
    if (rest.starts_with("shift+")) {
        base = key::ShiftF1;
        rest.remove_prefix(6);
    } else if (rest.starts_with("ctrl+")) {
        base = key::CtrlF1;
        rest.remove_prefix(5);
    } else if (rest.starts_with("alt+")) {
        base = key::AltF1;
        rest.remove_prefix(4);
    } else {
        base = key::F1;
    }
    // A lone "f" is refused here, which leaves "alt+f" and "ctrl+f" to the letter rules in
    // keyFromName.
    if (rest.size() < 2 || rest[0] != 'f') return std::nullopt;
    int num = 0;
    for (char c : rest.substr(1)) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        num = num * 10 + (c - '0');
    }
    // F11 and F12 do not follow on from F10 in the codes, so they come from kNamed instead.
    if (num < 1 || num > 10) return std::nullopt;
    // Neighbouring function keys differ by one in the scan code: "ctrl+f5" gives 0x5E00 + (4 << 8)
    // = 0x6200.
    return static_cast<KeyCode>(base + ((num - 1) << 8));
}

}  // namespace

std::optional<KeyCode> keyFromName(std::string_view name) {
    if (name.empty()) return std::nullopt;
    // Must come before the lowering, since case counts for a character: "a" is 0x1E61 but "A" is
    // 0x1E41.
    if (name.size() == 1) return keyForChar(static_cast<std::uint8_t>(name[0]));
    std::string n = lower(name);
    for (const Named& k : kNamed)
        if (n == k.name) return k.code;
    if (auto f = functionKey(n)) return f;
    if (n.size() == 5 && n.starts_with("alt+")) {
        KeyCode k = altCodeFor(n[4]);
        // A zero code means there is no such Alt key; the name then ends as nullopt.
        if (k) return k;
    }
    if (n.size() == 6 && n.starts_with("ctrl+")) {
        KeyCode k = ctrlCodeFor(n[5]);
        if (k) return k;
    }
    return std::nullopt;
}

std::string keyName(KeyCode k) {
    for (const Named& n : kNamed) {
        if (n.code == k) {
            std::string s = n.name;
            // Only the first letter is raised, so the table's "ctrl+left" comes out as
            // "Ctrl+left".
            s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
            return s;
        }
    }
    const char* prefixes[] = {"F", "Shift+F", "Ctrl+F", "Alt+F"};
    KeyCode bases[] = {key::F1, key::ShiftF1, key::CtrlF1, key::AltF1};
    for (int p = 0; p < 4; ++p)
        for (int i = 0; i < 10; ++i)
            if (k == static_cast<KeyCode>(bases[p] + (i << 8)))
                return prefixes[p] + std::to_string(i + 1);
    if (char c = altCodeToChar(k)) return std::string("Alt+") + c;
    std::uint8_t ch = charOf(k);
    if (ch >= 1 && ch <= 26) {
        char letter = static_cast<char>('A' + ch - 1);
        // The whole code is compared, scan code included: 0x2E03 is Ctrl+C, while another key that
        // sends character 3 is not.
        if (ctrlCodeFor(letter) == k) return std::string("Ctrl+") + letter;
    }
    if (ch >= 0x20) return std::string("'") + static_cast<char>(ch) + "'";
    char buf[8];
    std::snprintf(buf, sizeof buf, "0x%04X", k);
    return buf;
}

}  // namespace vantrel::ui
