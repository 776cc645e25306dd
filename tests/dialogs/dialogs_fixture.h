// An 80x25 headless application for the box and list tests, and a dialog that notes the
// file-name broadcasts and counted commands it receives.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/application.h"
#include "ui/dialog.h"
#include "ui_headless/headless_backend.h"

namespace vantrel::test {

// The desktop lies between the menu bar (row 0) and the status line (row 24): 80 by 23.
constexpr int kDesktopTop = 1;
constexpr int kDesktopWidth = 80;
constexpr int kDesktopHeight = 23;

class DialogsTest : public ::testing::Test {
  protected:
    ui::HeadlessBackend term{80, 25};
    ui::Application app{term};

    // The screen cell of a view's own cell (x, y).
    static ui::Point at(const ui::View& v, int x = 0, int y = 0) { return v.makeGlobal({x, y}); }
    // The shown text of a view's row y, as wide as the view.
    std::string rowOf(const ui::View& v, int y = 0) const {
        ui::Point p = at(v, 0, y);
        return term.text(p.x, p.y, v.width());
    }
};

// A dialog that writes down what reaches it: broadcasts (command, carried text when the
// command carries one) and commands other than the ones that end it.
class RecordingDialog : public ui::Dialog {
  public:
    using ui::Dialog::Dialog;

    struct Heard {
        std::uint16_t command;
        std::string text;
        bool broadcast;
    };
    std::vector<Heard> heard;
    // Broadcast commands whose info is a std::string*.
    std::vector<std::uint16_t> textCarriers;

    void handleEvent(ui::Event& e) override {
        if (e.what == ui::EventKind::Broadcast && e.message.command >= 100 &&
            e.message.command < 0xFF00) {
            std::string text;
            for (std::uint16_t c : textCarriers)
                if (c == e.message.command && e.message.info)
                    text = *static_cast<const std::string*>(e.message.info);
            heard.push_back({e.message.command, text, true});
        }
        ui::Dialog::handleEvent(e);
        if (e.what == ui::EventKind::Command) {
            heard.push_back({e.message.command, {}, false});
            e.clear();
        }
    }
};

}  // namespace vantrel::test
