// term_demo: a small program on the toolkit and the real terminal backend. A menu bar, a status
// line, a "Keys" window that lists every event the program receives next to a list box, and an
// "Input" dialog with an input line. It ends on Alt+X. The terminal tests run it in tmux;
// with --crash-on-f12 it crashes on F12, so they can see the terminal put back after a crash.
#include <unistd.h>

#include <array>
#include <cstdio>
#include <deque>
#include <memory>
#include <string>

#include "ui/application.h"
#include "ui/button.h"
#include "ui/dialog.h"
#include "ui/input_line.h"
#include "ui/label.h"
#include "ui/list_box.h"
#include "ui/scroll_bar.h"
#include "ui/size_guard.h"
#include "ui/string_collection.h"
#include "ui_terminal/terminal_backend.h"

using namespace vantrel::ui;

namespace {

constexpr std::uint16_t kCmDialog = 100;
constexpr std::uint16_t kCmKeysWindow = 101;
constexpr std::uint16_t kCmBusy = 102;

// The mask limits the value to four hex digits, so the text takes at most seven bytes with its end
// mark and fits the buffer. 0x1F becomes "0x001F".
std::string hex4(unsigned v) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "0x%04X", v & 0xFFFF);
    return buf;
}

// Turns an event into one line for the log. Kinds it does not know give an empty string, which
// getEvent takes as a sign to log nothing.
std::string describe(const Event& e) {
    switch (e.what) {
        case EventKind::Key:
            return "Key " + hex4(e.key.code);
        case EventKind::MouseDown:
        case EventKind::MouseUp:
        case EventKind::MouseMove:
        case EventKind::MouseWheel: {
            const char* what = e.what == EventKind::MouseDown   ? "down"
                               : e.what == EventKind::MouseUp   ? "up"
                               : e.what == EventKind::MouseMove ? "move"
                                                                : "wheel";
            // Gives for example "Mouse down 5,3 buttons 1". A double click adds " double", and a
            // wheel value adds " up" when negative and " down" when positive.
            std::string t = std::string("Mouse ") + what + " " + std::to_string(e.mouse.where.x) +
                            "," + std::to_string(e.mouse.where.y) + " buttons " +
                            std::to_string(e.mouse.buttons);
            if (e.mouse.doubleClick) t += " double";
            if (e.mouse.wheel) t += e.mouse.wheel < 0 ? " up" : " down";
            return t;
        }
        case EventKind::Command:
            return "Command " + std::to_string(e.message.command);
        case EventKind::Broadcast:
            return "Broadcast " + hex4(e.message.command);
        default:
            return "";
    }
}

// The last events, newest at the bottom, with the size and the process id above them.
class EventLog : public View {
  public:
    EventLog(const Rect& bounds, const std::deque<std::string>& lines)
        : View(bounds), lines_(lines) {
        // Only the bottom edge follows the window's size, so a taller window shows more log lines.
        setGrowMode(Grow::HiY);
    }

    void draw() override {
        Application* app = application();
        std::string head = "Size " + std::to_string(app ? app->width() : 0) + " x " +
                           std::to_string(app ? app->height() : 0) + "   pid " +
                           std::to_string(::getpid());
        std::array<std::string, 3> top = {
            head, "Glyphs \xB0\xB1\xB2 \xDB \xFE \x10\x11 \x1E\x1F \x82\x81 \xF0", ""};
        const int rowsForLog = height() - static_cast<int>(top.size());
        const int skip = std::max(0, static_cast<int>(lines_.size()) - rowsForLog);
        for (int y = 0; y < height(); ++y) {
            DrawBuffer b(width());
            b.moveChar(0, ' ', getColor(1), width());
            if (y < static_cast<int>(top.size())) {
                b.moveStr(0, top[static_cast<std::size_t>(y)], getColor(1));
            } else {
                std::size_t i = static_cast<std::size_t>(skip + y - static_cast<int>(top.size()));
                if (i < lines_.size()) b.moveStr(0, lines_[i], getColor(1));
            }
            writeLine(0, y, width(), 1, b);
        }
    }

    Palette getPalette() const override { return kPalette; }

  private:
    // getColor(1) in draw picks the single entry here, an index into the dialog colours, so the
    // view belongs inside a dialog such as KeysWindow.
    static constexpr std::array<std::uint8_t, 1> kPalette = {dialog_color::StaticText};
    // Refers to the application's own log and is not a copy, so a reopened window shows the
    // earlier events at once. The deque must outlive the drawing of this view.
    const std::deque<std::string>& lines_;
};

// A window (dialog colours, so the list box has its colours) that may be moved and closed.
class KeysWindow : public Dialog {
  public:
    KeysWindow(const Rect& bounds, const std::deque<std::string>& log, StringCollection& items)
        : Dialog(bounds, "Keys") {
        setNumber(1);
        Rect in = interior();
        logView = add<EventLog>(Rect(in.a.x + 1, in.a.y, in.b.x - 20, in.b.y), log);
        // The scroll bar is created first because the list box takes a pointer to it. The list
        // ends at in.b.x - 2, just where the bar begins, and two columns stay free between log and
        // list.
        auto* bar = add<ScrollBar>(Rect(in.b.x - 2, in.a.y + 1, in.b.x - 1, in.b.y - 1));
        auto* list = add<ListBox>(Rect(in.b.x - 18, in.a.y + 1, in.b.x - 2, in.b.y - 1), bar);
        list->newList(&items);
    }
    // Points to a view the window owns; valid only while the window exists.
    EventLog* logView = nullptr;
};

class DemoApp : public Application {
  public:
    // The items are filled in before openKeysWindow runs at the end, since the new window hands
    // the collection to its list box.
    DemoApp(Backend& backend, bool crashOnF12) : Application(backend), crashOnF12_(crashOnF12) {
        for (int i = 1; i <= 40; ++i) {
            char buf[16];
            // Two digits make text order and number order agree: "Item 02" sorts before "Item 10".
            std::snprintf(buf, sizeof buf, "Item %02d", i);
            items_.insert(buf);
        }
        setMenu({
            Submenu{"~F~ile",
                    0,
                    {MenuItem{"~D~ialog...", "F2", key::F2, kCmDialog},
                     MenuItem{"~K~eys window", "", 0, kCmKeysWindow},
                     MenuItem{"~B~usy", "F4", key::F4, kCmBusy}, MenuItem{},
                     MenuItem{"E~x~it", "Alt-X", key::AltX, cm::Quit}}},
            Submenu{"~W~indow",
                    0,
                    {MenuItem{"~C~lose", "Alt-F3", key::AltF3, cm::Close},
                     MenuItem{"~N~ext", "F6", key::F6, cm::Next}}},
        });
        setStatusItems({
            StatusItem{"~Alt-X~ Exit", key::AltX, cm::Quit},
            StatusItem{"~F2~ Dialog", key::F2, kCmDialog},
            StatusItem{"~F10~ Menu", key::F10, cm::Menu},
            StatusItem{"~Alt-F3~ Close", key::AltF3, cm::Close},
        });
        openKeysWindow();
    }

    void getEvent(Event& e) override {
        Application::getEvent(e);
        // Checked before logging, so with the option on, F12 leaves no line in the log.
        if (crashOnF12_ && e.what == EventKind::Key && e.key.code == key::F12) {
            __builtin_trap();  // an illegal instruction: a real fault, in every build
        }
        std::string text = describe(e);
        if (text.empty()) return;
        addLog(text);
    }

    // The toolkit gets the event first; what is still a command afterwards may be one of the three
    // handled here. Each is cleared before its action starts, because the dialog and the busy loop
    // read further events themselves.
    void handleEvent(Event& e) override {
        Application::handleEvent(e);
        if (e.what != EventKind::Command) return;
        if (e.message.command == kCmDialog) {
            e.clear();
            runDialog();
        } else if (e.message.command == kCmKeysWindow) {
            e.clear();
            openKeysWindow();
        } else if (e.message.command == kCmBusy) {
            e.clear();
            runBusy();
        }
    }

  private:
    // The toolkit closes the window itself (Alt+F3, its close icon): look whether it is there.
    KeysWindow* keysWindow() {
        // Compares addresses only and never looks into keys_, because the window it pointed to may
        // already be destroyed. Once it is gone the pointer is reset, and the menu command can
        // open a new window.
        for (View* v : desktop().children())
            if (v == keys_) return keys_;
        keys_ = nullptr;
        return nullptr;
    }

    void openKeysWindow() {
        if (keysWindow()) return;
        // The desktop side takes over the window; keys_ just remembers it. The cast restores the
        // type that insertWindow's result no longer shows.
        keys_ = static_cast<KeysWindow*>(
            insertWindow(std::make_unique<KeysWindow>(Rect(2, 1, 76, 21), log_, items_)));
    }

    void addLog(std::string line) {
        // At most 64 lines are kept: the 65th pushes out the oldest. Lines are collected even
        // while the window is closed, and only the redraw depends on it being there.
        log_.push_back(std::move(line));
        while (log_.size() > 64) log_.pop_front();
        if (KeysWindow* w = keysWindow()) w->logView->drawView();
    }

    // Long work that looks for a key now and then without waiting, as a report being printed
    // does for a key that stops it.
    void runBusy() {
        addLog("Busy, any key stops it");
        // The event loop does not run during the work, so the message has to be sent to the screen
        // here to be seen before the wait.
        flush();
        // 400 rounds with a pause of 10 ms make about four seconds when no key comes.
        for (int i = 0; i < 400; ++i) {
            // Reads straight from the backend with no waiting time, bypassing getEvent, so these
            // events are not logged in the usual way. A key ends the work and is used up; other
            // events are dropped.
            if (auto e = backend().nextEvent(0)) {
                if (e->what == EventKind::Key) {
                    addLog("Busy stopped by " + describe(*e));
                    return;
                }
            }
            ::usleep(10000);
        }
        addLog("Busy finished");
    }

    void runDialog() {
        Dialog d(Point{40, 9}, "Input");
        auto* line = d.add<InputLine>(Rect(10, 2, 36, 3), 30);
        d.add<Label>(Rect(2, 2, 9, 3), "~N~ame", line);
        d.add<Button>(Rect(8, 5, 18, 7), "~O~K", cm::OK, ButtonFlag::Default);
        d.add<Button>(Rect(20, 5, 30, 7), "Cancel", cm::Cancel);
        // Returns when the dialog has ended. The dialog is a local object and still exists then,
        // so the input line's text can be read below, after Cancel as well as OK.
        std::uint16_t result = execDialog(d);
        addLog("Dialog ended " + std::to_string(result) + " with '" + line->text() + "'");
    }

    std::deque<std::string> log_;
    StringCollection items_;
    // May be out of date once the toolkit has closed the window; use it through keysWindow().
    KeysWindow* keys_ = nullptr;
    bool crashOnF12_;
};

}  // namespace

int main(int argc, char** argv) {
    // The option counts only as the first argument, and argc is tested before argv[1] is read.
    const bool crashOnF12 = argc > 1 && std::string(argv[1]) == "--crash-on-f12";
    terminal::TerminalBackend backend;
    if (!backend.start()) {
        std::fprintf(stderr, "term_demo: no terminal\n");
        return 1;
    }
    {
        // The block makes the application and the guard go away before the backend they use is
        // stopped.
        SizeGuard guarded(backend);
        DemoApp app(guarded, crashOnF12);
        app.run();
    }
    backend.stop();
    return 0;
}
