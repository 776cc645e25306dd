// Events of the toolkit: plain values routed through views.
#pragma once

#include <cstdint>

#include "ui/geometry.h"
#include "ui/keys.h"

namespace vantrel::ui {

enum class EventKind : std::uint16_t {
    Nothing = 0,
    MouseDown,
    MouseUp,
    MouseMove,
    MouseAuto,   // repeated while a button is held down
    MouseWheel,  // wheel turned; MouseEvent::wheel says which way
    Key,
    Command,
    Broadcast,
};

// Mouse buttons as a bit set.
namespace button {
constexpr std::uint8_t Left = 0x01;
constexpr std::uint8_t Right = 0x02;
constexpr std::uint8_t Middle = 0x04;
}  // namespace button

struct MouseEvent {
    Point where;  // screen cell, (0, 0) is the top-left corner
    std::uint8_t buttons = 0;
    bool doubleClick = false;  // set by the application (DoubleClickRecogniser)
    int wheel = 0;             // -1 up, +1 down
    std::int64_t timeMs = 0;   // when the backend saw it, on the backend's own clock
};

struct KeyEvent {
    KeyCode code = 0;
    std::uint8_t charCode() const { return charOf(code); }
    std::uint8_t scanCode() const { return scanOf(code); }
};

struct CommandEvent {
    std::uint16_t command = 0;
    void* info = nullptr;  // carried data, owned by the sender
};

struct Event {
    EventKind what = EventKind::Nothing;
    MouseEvent mouse;
    KeyEvent key;
    CommandEvent message;

    bool isMouse() const {
        return what == EventKind::MouseDown || what == EventKind::MouseUp ||
               what == EventKind::MouseMove || what == EventKind::MouseAuto ||
               what == EventKind::MouseWheel;
    }
    void clear() { what = EventKind::Nothing; }

    static Event keyDown(KeyCode k) {
        Event e;
        e.what = EventKind::Key;
        e.key.code = k;
        return e;
    }
    static Event command(std::uint16_t c, void* info = nullptr) {
        Event e;
        e.what = EventKind::Command;
        e.message = {c, info};
        return e;
    }
    static Event broadcast(std::uint16_t c, void* info = nullptr) {
        Event e;
        e.what = EventKind::Broadcast;
        e.message = {c, info};
        return e;
    }
};

// Standard command numbers of the toolkit.
namespace cm {
constexpr std::uint16_t Valid = 0;
constexpr std::uint16_t Quit = 1;
constexpr std::uint16_t Error = 2;
constexpr std::uint16_t Menu = 3;
constexpr std::uint16_t Close = 4;
constexpr std::uint16_t Zoom = 5;
constexpr std::uint16_t Resize = 6;
constexpr std::uint16_t Next = 7;
constexpr std::uint16_t Prev = 8;
constexpr std::uint16_t Help = 9;
constexpr std::uint16_t OK = 10;
constexpr std::uint16_t Cancel = 11;
constexpr std::uint16_t Yes = 12;
constexpr std::uint16_t No = 13;
constexpr std::uint16_t Default = 14;
// Toolkit-internal broadcasts live above the program's own numbers (the program uses 100..1005).
constexpr std::uint16_t ScreenResized = 0xFF00;  // the terminal changed size; redraw everything
// Sent to the owner by a view that gained or lost the focus; info is the view (labels use it
// to highlight themselves while their control has the focus). ReleasedFocus is also the
// command that valid() is asked with before the focus leaves a view.
constexpr std::uint16_t ReceivedFocus = 0xFF01;
constexpr std::uint16_t ReleasedFocus = 0xFF02;
// The default-button protocol. Enter that no control took makes the dialog send a Default
// broadcast (cm::Default, above) to its controls: the button that is the default at that
// moment presses itself and clears the event. A button that takes the focus broadcasts
// GrabDefault (info: the button) so the dialog's default button drops its default look and
// the focused button becomes the one Enter presses; when it loses the focus it broadcasts
// ReleaseDefault and the default button takes the role back.
constexpr std::uint16_t GrabDefault = 0xFF03;
constexpr std::uint16_t ReleaseDefault = 0xFF04;
// A button about to issue its command asks the dialog's input lines to keep their text.
constexpr std::uint16_t RecordHistory = 0xFF05;
// Scroll bars tell their owner that their value changed (info: the scroll bar) or that they
// were clicked.
constexpr std::uint16_t ScrollBarChanged = 0xFF06;
constexpr std::uint16_t ScrollBarClicked = 0xFF07;
// A list control's item was chosen (double click or Enter); info: the list.
constexpr std::uint16_t ListItemSelected = 0xFF08;
// 0xFF09..0xFFFF stay free for the toolkit.
}  // namespace cm

// Help contexts: topic numbers of the help file; 0 means "no context".
namespace hc {
constexpr std::uint16_t NoContext = 0;
}  // namespace hc

}  // namespace vantrel::ui
