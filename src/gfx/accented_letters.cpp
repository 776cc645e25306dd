/*
 * Two lookups meant to be used one after the other: the first turns a character byte into plain
 * letters and an Accent, the second turns that Accent into a list of pen strokes. Neither keeps
 * any state, and what they hand out refers to string literals and static arrays, so a result stays
 * valid for the whole run. Stroke coordinates suit a small letter; moving a mark up for a capital
 * is left to the caller.
 */
#include "gfx/accented_letters.h"

#include "gfx/stroke_font_data.h"

namespace vantrel::gfx {

// Bytes outside the table give nullopt, plain letters included: 0x82 returns "e" with Acute, while
// 0x65, the plain 'e', returns nothing.
std::optional<AccentedLetter> accentedLetter(unsigned char c) {
    using enum Accent;
    switch (c) {
        case 0x80:
            return AccentedLetter{"C", Cedilla};
        case 0x81:
            return AccentedLetter{"u", Diaeresis};
        case 0x82:
            return AccentedLetter{"e", Acute};
        case 0x83:
            return AccentedLetter{"a", Circumflex};
        case 0x84:
            return AccentedLetter{"a", Diaeresis};
        case 0x85:
            return AccentedLetter{"a", Grave};
        case 0x86:
            return AccentedLetter{"a", Ring};
        case 0x87:
            return AccentedLetter{"c", Cedilla};
        case 0x88:
            return AccentedLetter{"e", Circumflex};
        case 0x89:
            return AccentedLetter{"e", Diaeresis};
        case 0x8A:
            return AccentedLetter{"e", Grave};
        case 0x8B:
            return AccentedLetter{"i", Diaeresis};
        case 0x8C:
            return AccentedLetter{"i", Circumflex};
        case 0x8D:
            return AccentedLetter{"i", Grave};
        case 0x8E:
            return AccentedLetter{"A", Diaeresis};
        case 0x8F:
            return AccentedLetter{"A", Ring};
        case 0x90:
            return AccentedLetter{"E", Acute};
        // Ligatures come back as two letters with no mark, so a caller must not assume that
        // `letters` has length 1.
        case 0x91:
            return AccentedLetter{"ae", None};
        case 0x92:
            return AccentedLetter{"AE", None};
        case 0x93:
            return AccentedLetter{"o", Circumflex};
        case 0x94:
            return AccentedLetter{"o", Diaeresis};
        case 0x95:
            return AccentedLetter{"o", Grave};
        case 0x96:
            return AccentedLetter{"u", Circumflex};
        case 0x97:
            return AccentedLetter{"u", Grave};
        case 0x98:
            return AccentedLetter{"y", Diaeresis};
        case 0x99:
            return AccentedLetter{"O", Diaeresis};
        case 0x9A:
            return AccentedLetter{"U", Diaeresis};
        case 0xA0:
            return AccentedLetter{"a", Acute};
        case 0xA1:
            return AccentedLetter{"i", Acute};
        case 0xA2:
            return AccentedLetter{"o", Acute};
        case 0xA3:
            return AccentedLetter{"u", Acute};
        case 0xA4:
            return AccentedLetter{"n", Tilde};
        case 0xA5:
            return AccentedLetter{"N", Tilde};
        case 0xE1:
            return AccentedLetter{"ss", None};
        default:
            return std::nullopt;
    }
}

// The array's length is not passed along, so a reader walks the pairs until it meets (kPenUp,
// kPenUp); every array here must end with that pair. The result is never null.
const signed char* accentStrokes(Accent accent) {
    // Small letters reach up to -5 and capitals to -12 (the baseline is 9): a mark over a small
    // letter stands between -11 and -7.
    constexpr signed char U = kPenUp;
    // Read in pairs, this is one stroke from (-1, -7) to (2, -11). As y grows downwards, it rises
    // to the right.
    static constexpr signed char kAcute[] = {-1, -7, 2, -11, U, U};
    static constexpr signed char kGrave[] = {1, -7, -2, -11, U, U};
    static constexpr signed char kCircumflex[] = {-3, -7, 0, -10, 3, -7, U, U};
    // Two short strokes, parted by the pair (U, 0). The 0 matters: with U in its place the mark
    // would end after the first dot.
    static constexpr signed char kDiaeresis[] = {-3, -11, -3, -10, U, 0, 3, -11, 3, -10, U, U};
    static constexpr signed char kTilde[] = {-4, -8, -2, -10, 2, -8, 4, -10, U, U};
    // The first point is repeated at the end to close the outline.
    static constexpr signed char kRing[] = {0, -11, 2, -9, 0, -7, -2, -9, 0, -11, U, U};
    // Hangs from the baseline at 9 down to 13, unlike the marks that stand over the letter.
    static constexpr signed char kCedilla[] = {0, 9, 2, 11, 0, 13, -2, 13, U, U};
    static constexpr signed char kNone[] = {U, U};
    switch (accent) {
        case Accent::Acute:
            return kAcute;
        case Accent::Grave:
            return kGrave;
        case Accent::Circumflex:
            return kCircumflex;
        case Accent::Diaeresis:
            return kDiaeresis;
        case Accent::Tilde:
            return kTilde;
        case Accent::Ring:
            return kRing;
        case Accent::Cedilla:
            return kCedilla;
        case Accent::None:
            break;
    }
    // Also reached by a value outside the enumerators, which then draws nothing.
    return kNone;
}

}  // namespace vantrel::gfx
