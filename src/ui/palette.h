// Palettes: how a view's colour numbers become screen attributes.
//
// A view names its colours 1, 2, 3, ... Its palette maps colour k to entry palette[k-1] of its
// owner's palette, and so on up to the application, whose 64-entry palette holds the screen
// attributes themselves. A view without a palette (an empty span) passes its numbers through
// to its owner unchanged.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "ui/screen_buffer.h"

namespace vantrel::ui {

using Palette = std::span<const std::uint8_t>;

// Shown for a colour number outside a palette: hard to miss, so the fault gets fixed.
constexpr Attr kErrorAttr = 0xCF;

constexpr int kApplicationPaletteSize = 64;
constexpr int kApplicationPaletteCount = 5;

// Application palette number n (0..4): 0 standard, 1 extra, 2 gray scales, 3 monochrome,
// 4 laptop. Numbers outside the range give palette 0.
Palette applicationPalette(int number);

// The layout of the application palette (1-based entries):
//   1 desktop, 2..7 menu bar, menu boxes and status line, 8..15 blue windows,
//   16..23 cyan windows, 24..31 gray windows, 32..63 dialogs and their controls.
namespace app_color {
constexpr int Desktop = 1;
constexpr int MenuFirst = 2;
constexpr int BlueWindowFirst = 8;
constexpr int CyanWindowFirst = 16;
constexpr int GrayWindowFirst = 24;
constexpr int DialogFirst = 32;
}  // namespace app_color

// Colours of the menu bar, menu boxes and status line (their palette maps these onto 2..7).
namespace menu_color {
constexpr int Normal = 1;
constexpr int Disabled = 2;
constexpr int Shortcut = 3;  // the hot letter, and the key name of a status item
constexpr int Selected = 4;
constexpr int SelectedDisabled = 5;
constexpr int SelectedShortcut = 6;
}  // namespace menu_color

// Colours of a window (its palette maps these onto 8..15, 16..23 or 24..31).
namespace window_color {
constexpr int FramePassive = 1;
constexpr int FrameActive = 2;
constexpr int FrameIcon = 3;
constexpr int ScrollBarPage = 4;
constexpr int ScrollBarControls = 5;
constexpr int ScrollerNormal = 6;
constexpr int ScrollerSelected = 7;
constexpr int Reserved = 8;
}  // namespace window_color

// Colours of a dialog: entry k is application entry 31 + k. Controls inside a dialog map
// their own colours onto these numbers. Entries 1..8 match a window's, so the frame and the
// scroll bars of a dialog use the same numbers as in any window.
namespace dialog_color {
constexpr int FramePassive = 1;
constexpr int FrameActive = 2;
constexpr int FrameIcon = 3;
constexpr int ScrollBarPage = 4;
constexpr int ScrollBarControls = 5;
constexpr int StaticText = 6;
constexpr int LabelNormal = 7;
constexpr int LabelHighlight = 8;
constexpr int LabelShortcut = 9;
constexpr int ButtonNormal = 10;
constexpr int ButtonDefault = 11;
constexpr int ButtonSelected = 12;
constexpr int ButtonDisabled = 13;
constexpr int ButtonShortcut = 14;
constexpr int ButtonShadow = 15;  // application entry 46
constexpr int ClusterNormal = 16;
constexpr int ClusterSelected = 17;
constexpr int ClusterShortcut = 18;
constexpr int InputNormal = 19;  // application entry 50
constexpr int InputSelected = 20;
constexpr int InputArrows = 21;
constexpr int HistoryArrow = 22;
constexpr int HistorySides = 23;
constexpr int HistoryScrollBarPage = 24;
constexpr int HistoryScrollBarControls = 25;
constexpr int ListNormal = 26;
constexpr int ListFocused = 27;
constexpr int ListSelected = 28;
constexpr int ListDivider = 29;
constexpr int InfoPane = 30;
constexpr int ClusterDisabled = 31;
constexpr int Reserved = 32;
}  // namespace dialog_color

// Ready-made palettes of the standard views, all mapping into the application palette (the
// desktop passes its windows' colours through unchanged).
Palette desktopPalette();     // {1}: a background view on the desktop
Palette menuPalette();        // {2..7}: menu bar, menu boxes, status line
Palette blueWindowPalette();  // {8..15}
Palette cyanWindowPalette();  // {16..23}
Palette grayWindowPalette();  // {24..31}
Palette dialogPalette();      // {32..63}

}  // namespace vantrel::ui
