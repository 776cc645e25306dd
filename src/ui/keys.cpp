/*
 * Converts between characters and 16-bit key codes, with one table of US letter scan codes behind
 * every direction. The functions keep no state, and a result of 0 means that no scan code, key or
 * character fits.
 */
#include "ui/keys.h"

#include <cctype>

namespace vantrel::ui {

namespace {
// Scan codes of a..z on the US layout.
constexpr std::uint8_t kLetterScan[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                          0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                          0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
}  // namespace

std::uint8_t letterScanCode(char c) {
    unsigned char u = static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(c)));
    return (u >= 'a' && u <= 'z') ? kLetterScan[u - 'a'] : 0;
}

KeyCode keyForChar(std::uint8_t ch) {
    std::uint8_t scan = letterScanCode(static_cast<char>(ch));
    // The digit row runs 1..9 and then 0, so '1' is 0x02, '9' is 0x0A and '0' follows as 0x0B.
    if (ch >= '1' && ch <= '9') scan = static_cast<std::uint8_t>(0x02 + (ch - '1'));
    if (ch == '0') scan = 0x0B;
    if (ch == ' ') scan = 0x39;
    if (ch >= 0x80) scan = 0;
    return static_cast<KeyCode>((scan << 8) | ch);
}

KeyCode ctrlCodeFor(char c) {
    std::uint8_t scan = letterScanCode(c);
    if (!scan) return 0;
    // Either case gives the same control character, 1 for A up to 26 for Z.
    int letter = std::tolower(static_cast<unsigned char>(c)) - 'a' + 1;
    return static_cast<KeyCode>((scan << 8) | letter);
}

KeyCode altCodeFor(char c) {
    if (std::uint8_t s = letterScanCode(c)) return static_cast<KeyCode>(s << 8);
    // Alt with a digit has scan codes of its own, not those of the typed digit: '9' gives 0x8000,
    // just below Alt0.
    if (c >= '1' && c <= '9') return static_cast<KeyCode>((0x78 + (c - '1')) << 8);
    if (c == '0') return key::Alt0;
    return 0;
}

char altCodeToChar(KeyCode k) {
    // A code with a character is a typed key: 0x1E61 is 'a', while 0x1E00 is Alt+A.
    if (charOf(k) != 0) return 0;
    std::uint8_t s = scanOf(k);
    for (int i = 0; i < 26; ++i)
        if (kLetterScan[i] == s) return static_cast<char>('A' + i);
    if (s >= 0x78 && s <= 0x80) return static_cast<char>('1' + (s - 0x78));
    if (s == 0x81) return '0';
    return 0;
}

}  // namespace vantrel::ui
