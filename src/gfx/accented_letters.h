// The letters of code page 437 with accents, as the stroked fonts draw them: a plain letter
// (or two, for the ligatures) with an accent mark of our own over or under it.
#pragma once

#include <optional>
#include <string_view>

namespace vantrel::gfx {

enum class Accent { None, Acute, Grave, Circumflex, Diaeresis, Tilde, Ring, Cedilla };

struct AccentedLetter {
    std::string_view letters;  // one or two plain characters
    Accent accent = Accent::None;
};

// The parts of character `c`, or nothing when it is no accented letter or ligature.
std::optional<AccentedLetter> accentedLetter(unsigned char c);

// The strokes of an accent mark in font units, about the letter's centre: pairs (x, y); the
// pair (kPenUp, 0) starts a new stroke and (kPenUp, kPenUp) ends the mark. y is for a small
// letter: a capital's mark stands kCapitalAccentRaise units higher.
const signed char* accentStrokes(Accent accent);

// Font units a mark over a capital stands above the same mark over a small letter.
inline constexpr int kCapitalAccentRaise = 6;

}  // namespace vantrel::gfx
