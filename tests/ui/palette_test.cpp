// Colours: how views map their colour numbers through their owners' palettes into the
// application palette, the five application palettes, and switching them while running.
#include <gtest/gtest.h>

#include <array>

#include "toolkit_probes.h"
#include "ui/button.h"
#include "ui/window.h"

namespace vantrel::ui {
namespace {

// A view inside a dialog whose one colour is dialog entry 19 (the calculator's display).
struct OneColour : View {
    // Inserted through dialog.add, so its colour is looked up in the dialog's palette first and
    // then in the application's.
    explicit OneColour(const Rect& r) : View(r) {}
    Palette getPalette() const override { return kPalette; }
    // Colour numbers count from 1 while the array counts from 0, so colour 1 reads kPalette[0],
    // which is 19. Static storage keeps the table alive longer than any view that returns it.
    static constexpr std::array<std::uint8_t, 1> kPalette = {19};
};

TEST(Palettes, EachRangeMapsOntoItsEntriesOfTheApplicationPalette) {
    HeadlessBackend term(80, 25);
    Application app(term);
    Dialog dialog(Rect(0, 0, 30, 10), "D");
    app.desktop().insertView(dialog);
    // No setColors here: a plain window must use the blue range by default.
    Window blue(Rect(0, 0, 30, 10), "B");
    Window cyan(Rect(0, 0, 30, 10), "C");
    cyan.setColors(WindowColors::Cyan);
    Window gray(Rect(0, 0, 30, 10), "G");
    gray.setColors(WindowColors::Gray);
    for (Window* w : {&blue, &cyan, &gray}) app.desktop().insertView(*w);
    for (int n = 0; n < kApplicationPaletteCount; ++n) {
        // The views are already inserted when the palette changes, so the same objects must give
        // new colours on every pass; a colour kept from an earlier pass would fail.
        app.setPaletteNumber(n);
        Palette p = applicationPalette(n);
        // Dialog colour 1 is p[31], entry 32, and colour 32 is p[62], entry 63. Entry 64 lies
        // outside the dialog's range.
        for (int k = 1; k <= 32; ++k) EXPECT_EQ(dialog.getColor(k), p[31 + k - 1]) << n << "/" << k;
        // Three adjacent ranges of eight: blue has entries 8 to 15, cyan 16 to 23, gray 24 to 31,
        // just below the dialog's first.
        for (int k = 1; k <= 8; ++k) {
            EXPECT_EQ(blue.getColor(k), p[7 + k - 1]);
            EXPECT_EQ(cyan.getColor(k), p[15 + k - 1]);
            EXPECT_EQ(gray.getColor(k), p[23 + k - 1]);
        }
        EXPECT_EQ(app.menuBar().getColor(1), p[1]);
        EXPECT_EQ(app.statusLine().getColor(6), p[6]);
    }
    app.setPaletteNumber(0);
}

TEST(Palettes, TheEntriesTheProgramNamesLandWhereItSays) {
    HeadlessBackend term(80, 25);
    Application app(term);
    Dialog dialog(Rect(0, 0, 30, 10), "D");
    auto* button = dialog.add<Button>(Rect(2, 2, 12, 4), "~O~K", cm::OK);
    auto* display = dialog.add<OneColour>(Rect(3, 5, 21, 6));
    Window calendar(Rect(40, 2, 62, 12), "Calendar");
    calendar.setColors(WindowColors::Cyan);
    app.desktop().insertView(dialog);
    app.desktop().insertView(calendar);
    for (int n = 0; n < kApplicationPaletteCount; ++n) {
        app.setPaletteNumber(n);
        Palette p = applicationPalette(n);
        // Written as entry minus one: entry 46 is the dialog's colour 15, since 31 + 15 = 46.
        EXPECT_EQ(button->getColor(Button::Shadow), p[46 - 1]);
        // Two steps: the view's colour 1 is dialog colour 19, and 31 + 19 gives entry 50.
        EXPECT_EQ(display->getColor(1), p[50 - 1]);
        // Cyan starts at entry 16, so colour 6 is 15 + 6 = 21.
        EXPECT_EQ(calendar.getColor(6), p[21 - 1]);
        EXPECT_EQ(calendar.getColor(7), p[22 - 1]);
    }
    app.setPaletteNumber(0);
}

TEST(Palettes, FiveVariantsHoldTheirOwnAttributes) {
    struct Sample {
        int palette, entry;
        Attr attr;
    };
    // Entries read from each palette's table: first, last and a few between.
    for (Sample s :
         {Sample{0, 1, 0x71}, Sample{0, 46, 0x70}, Sample{0, 50, 0x17}, Sample{1, 1, 0x11},
          Sample{1, 33, 0x57}, Sample{1, 50, 0x71}, Sample{2, 1, 0x77}, Sample{2, 2, 0x2D},
          Sample{2, 50, 0x30}, Sample{3, 46, 0x78}, Sample{3, 61, 0x07}, Sample{4, 2, 0x07},
          Sample{4, 40, 0x0F}, Sample{4, 64, 0x3F}}) {
        Palette p = applicationPalette(s.palette);
        // Stops the test before an index as high as 63 could run past a short table.
        ASSERT_EQ(p.size(), 64u);
        EXPECT_EQ(p[static_cast<std::size_t>(s.entry - 1)], s.attr) << s.palette << "/" << s.entry;
    }
    // Every palette ends with the same entry 64, and they all differ from each other.
    for (int a = 0; a < kApplicationPaletteCount; ++a) {
        EXPECT_EQ(applicationPalette(a)[63], 0x3F);
        // Starting at a + 1 compares each pair once and never a palette with itself.
        for (int b = a + 1; b < kApplicationPaletteCount; ++b)
            EXPECT_FALSE(std::equal(applicationPalette(a).begin(), applicationPalette(a).end(),
                                    applicationPalette(b).begin()));
    }
    // A number outside 0..4 falls back to the standard palette.
    EXPECT_EQ(applicationPalette(7).data(), applicationPalette(0).data());
}

TEST(Palettes, SwitchingInsideADialogRedrawsTheWholeScreenAtOnce) {
    HeadlessBackend term(80, 25);
    Application app(term);
    app.setStatusItems({{"~F1~ Help", key::F1, cm::Help}});
    Dialog dialog(Rect(20, 5, 50, 15), "Color Options");
    auto* ok = dialog.add<Button>(Rect(10, 6, 20, 8), "~O~K", cm::OK, ButtonFlag::Default);
    auto cells = [&](HeadlessBackend& t) {
        // The button's origin on screen is (20 + 10, 5 + 6), so this samples (32, 11).
        Point b = ok->makeGlobal({2, 0});
        return std::array<Attr, 5>{t.attr(0, 3), t.attr(0, 0), t.attr(5, 24), t.attr(20, 6),
                                   t.attr(b.x, b.y)};
    };
    auto expected = [&](int n) {
        Palette p = applicationPalette(n);
        // Desktop 1, menu bar 2, status line 2, active dialog frame 33, focused button 43.
        return std::array<Attr, 5>{p[0], p[1], p[1], p[32], p[42]};
    };
    int redraws = 0;
    // The callbacks run inside execDialog below, so the switch happens while the modal loop is
    // running.
    term.expect([&](HeadlessBackend& t) {
        EXPECT_EQ(cells(t), expected(0)) << t.dump();
        // Read just before the switch, so that a higher count afterwards can only come from it.
        redraws = t.invalidates();
        app.setPaletteNumber(2);
        // Shown at once, before the next key, and sent whole.
        EXPECT_EQ(cells(t), expected(2));
        EXPECT_GT(t.invalidates(), redraws);
    });
    // OK is the dialog's only control, so Tab leaves it focused and its cell keeps the focused
    // colour.
    term.keys("Tab").expect([&](HeadlessBackend& t) { EXPECT_EQ(cells(t), expected(2)); });
    term.expect([&](HeadlessBackend& t) {
        app.setPaletteNumber(4);
        EXPECT_EQ(cells(t), expected(4));
    });
    term.keys("Enter");
    EXPECT_EQ(app.execDialog(dialog), cm::OK);
    EXPECT_EQ(app.paletteNumber(), 4);
    // The stored number itself must become 0, not merely the table looked up for it.
    app.setPaletteNumber(9);
    EXPECT_EQ(app.paletteNumber(), 0);
}

}  // namespace
}  // namespace vantrel::ui
