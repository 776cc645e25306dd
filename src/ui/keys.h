// Key codes of the toolkit: 16-bit PC codes, scan code in the high byte, character in the low byte.
#pragma once

#include <cstdint>

namespace vantrel::ui {

using KeyCode = std::uint16_t;

// Printable characters arrive as their code page 437 byte in the low half; the high half is
// the PC scan code of the US-layout key where one is known (letters, digits), else 0.
// Compare printable keys by their low byte (charOf), special keys by the whole code.
constexpr std::uint8_t charOf(KeyCode k) {
    return static_cast<std::uint8_t>(k & 0xFF);
}
constexpr std::uint8_t scanOf(KeyCode k) {
    return static_cast<std::uint8_t>(k >> 8);
}

namespace key {
constexpr KeyCode None = 0x0000;
constexpr KeyCode Esc = 0x011B;
constexpr KeyCode Enter = 0x1C0D;
constexpr KeyCode Tab = 0x0F09;
constexpr KeyCode ShiftTab = 0x0F00;
constexpr KeyCode Back = 0x0E08;
constexpr KeyCode Space = 0x3920;

constexpr KeyCode Up = 0x4800;
constexpr KeyCode Down = 0x5000;
constexpr KeyCode Left = 0x4B00;
constexpr KeyCode Right = 0x4D00;
constexpr KeyCode Home = 0x4700;
constexpr KeyCode End = 0x4F00;
constexpr KeyCode PgUp = 0x4900;
constexpr KeyCode PgDn = 0x5100;
constexpr KeyCode Ins = 0x5200;
constexpr KeyCode Del = 0x5300;
constexpr KeyCode CtrlLeft = 0x7300;
constexpr KeyCode CtrlRight = 0x7400;
constexpr KeyCode CtrlHome = 0x7700;
constexpr KeyCode CtrlEnd = 0x7500;
constexpr KeyCode CtrlPgUp = 0x8400;
constexpr KeyCode CtrlPgDn = 0x7600;
constexpr KeyCode CtrlUp = 0x8D00;
constexpr KeyCode CtrlDown = 0x9100;
constexpr KeyCode ShiftF6 = 0x5900;
constexpr KeyCode CtrlF5 = 0x6200;

// F1..F10 are 0x3B00..0x4400; F11, F12 are 0x8500, 0x8600.
constexpr KeyCode F1 = 0x3B00, F2 = 0x3C00, F3 = 0x3D00, F4 = 0x3E00, F5 = 0x3F00;
constexpr KeyCode F6 = 0x4000, F7 = 0x4100, F8 = 0x4200, F9 = 0x4300, F10 = 0x4400;
constexpr KeyCode F11 = 0x8500, F12 = 0x8600;
// Shift+F1..F10 0x5400.., Ctrl+F1..F10 0x5E00.., Alt+F1..F10 0x6800.. (Alt+F3 = 0x6A00).
constexpr KeyCode ShiftF1 = 0x5400;
constexpr KeyCode CtrlF1 = 0x5E00;
constexpr KeyCode AltF1 = 0x6800;
constexpr KeyCode AltF3 = 0x6A00;
constexpr KeyCode ShiftF11 = 0x8700, ShiftF12 = 0x8800;
constexpr KeyCode CtrlF11 = 0x8900, CtrlF12 = 0x8A00;
constexpr KeyCode AltF11 = 0x8B00, AltF12 = 0x8C00;

// Alt+letter: the letter key's scan code with a zero character.
constexpr KeyCode AltA = 0x1E00, AltB = 0x3000, AltC = 0x2E00, AltD = 0x2000, AltE = 0x1200;
constexpr KeyCode AltF = 0x2100, AltG = 0x2200, AltH = 0x2300, AltI = 0x1700, AltJ = 0x2400;
constexpr KeyCode AltK = 0x2500, AltL = 0x2600, AltM = 0x3200, AltN = 0x3100, AltO = 0x1800;
constexpr KeyCode AltP = 0x1900, AltQ = 0x1000, AltR = 0x1300, AltS = 0x1F00, AltT = 0x1400;
constexpr KeyCode AltU = 0x1600, AltV = 0x2F00, AltW = 0x1100, AltX = 0x2D00, AltY = 0x1500;
constexpr KeyCode AltZ = 0x2C00;
// Alt+1..Alt+9, Alt+0: 0x7800..0x8100; Alt+- 0x8200, Alt+= 0x8300.
constexpr KeyCode Alt1 = 0x7800, Alt2 = 0x7900, Alt3 = 0x7A00, Alt4 = 0x7B00, Alt5 = 0x7C00,
                  Alt6 = 0x7D00, Alt0 = 0x8100;
constexpr KeyCode AltSpace = 0x0200;
}  // namespace key

// Scan code of a letter key (a..z, either case) on the US layout, 0 for anything else.
std::uint8_t letterScanCode(char c);
// The key code of a typed code page 437 character: the US-layout scan code of letters and
// digits in the high byte (so 'a' is 0x1E61), 0 for other characters.
KeyCode keyForChar(std::uint8_t ch);
// Ctrl+letter: the letter's scan code and control character (Ctrl+C is 0x2E03); 0 otherwise.
KeyCode ctrlCodeFor(char c);
// Alt+letter key code for a letter or digit (0 when there is none).
KeyCode altCodeFor(char c);
// The letter or digit an Alt key code stands for (0 when it is none).
char altCodeToChar(KeyCode k);

}  // namespace vantrel::ui
