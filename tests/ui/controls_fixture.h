// A small fixture for control tests: an 80x25 headless application and helpers to find
// controls on its screen.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/application.h"
#include "ui/dialog.h"
#include "ui_headless/headless_backend.h"

namespace vantrel::ui::test {

class ControlsTest : public ::testing::Test {
  protected:
    HeadlessBackend screen{80, 25};
    Application app{screen};

    // The screen cell of a view's own cell (x, y).
    static Point at(const View& v, int x = 0, int y = 0) { return v.makeGlobal({x, y}); }
    // The shown text of a view's row y, as wide as the view.
    std::string rowOf(const View& v, int y = 0) const {
        Point p = at(v, 0, y);
        return screen.text(p.x, p.y, v.width());
    }
    // Text of a dialog's data record bytes [from, from + n).
    static std::string textAt(const std::vector<std::uint8_t>& rec, std::size_t from) {
        return std::string(rec.begin() + static_cast<long>(from) + 1,
                           rec.begin() + static_cast<long>(from) + 1 + rec[from]);
    }
    static std::vector<std::string> strings(std::initializer_list<const char*> l) {
        return {l.begin(), l.end()};
    }
};

}  // namespace vantrel::ui::test
