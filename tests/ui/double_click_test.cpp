// Double clicks, recognised above the backends from the times the terminal decoder stamps on
// its mouse reports.
#include "ui/double_click.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ui_terminal/input_decoder.h"

namespace vantrel::ui {
namespace {

// Presses (and releases) of a button at the given times and cells, sent as a terminal sends
// them; returns which presses were double clicks.
std::vector<bool> clicks(const std::vector<std::pair<std::int64_t, Point>>& presses,
                         int buttonCode = 0) {
    terminal::InputDecoder d;
    DoubleClickRecogniser r;
    std::vector<bool> out;
    for (auto [t, p] : presses) {
        std::string at = std::to_string(p.x + 1) + ";" + std::to_string(p.y + 1);
        std::string b = std::to_string(buttonCode);
        d.feed("\x1b[<" + b + ";" + at + "M\x1b[<" + b + ";" + at + "m", t);
        while (auto e = d.next()) {
            r.mark(*e);
            if (e->what == EventKind::MouseDown) out.push_back(e->mouse.doubleClick);
        }
    }
    return out;
}

TEST(DoubleClicks, SameButtonSameCellInTime) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::int64_t, Point>> presses;
        int button;
        std::vector<bool> doubles;
    };
    const Case cases[] = {
        {"two in time", {{0, {5, 5}}, {200, {5, 5}}}, 0, {false, true}},
        {"at the limit", {{0, {5, 5}}, {400, {5, 5}}}, 0, {false, true}},
        {"a third starts afresh",
         {{0, {5, 5}}, {200, {5, 5}}, {300, {5, 5}}},
         0,
         {false, true, false}},
        {"too slow", {{0, {5, 5}}, {500, {5, 5}}}, 0, {false, false}},
        {"another cell", {{0, {5, 5}}, {100, {6, 5}}}, 0, {false, false}},
        {"the right button too", {{0, {5, 5}}, {150, {5, 5}}}, 2, {false, true}},
    };
    for (const Case& c : cases) EXPECT_EQ(clicks(c.presses, c.button), c.doubles) << c.what;
}

TEST(DoubleClicks, LeftThenRightOnTheSameCellIsNone) {
    terminal::InputDecoder d;
    DoubleClickRecogniser r;
    d.feed("\x1b[<0;5;5M\x1b[<0;5;5m", 0);
    d.feed("\x1b[<2;5;5M", 100);
    std::vector<bool> doubles;
    while (auto e = d.next()) {
        r.mark(*e);
        if (e->what == EventKind::MouseDown) doubles.push_back(e->mouse.doubleClick);
    }
    EXPECT_EQ(doubles, (std::vector<bool>{false, false}));
}

}  // namespace
}  // namespace vantrel::ui
