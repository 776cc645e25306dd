// A framed window on the desktop: title, close icon, optional number, moved by mouse or
// keyboard, zoomed and resized where its flags allow.
#pragma once

#include <string>

#include "ui/group.h"

namespace vantrel::ui {

// What the user may do with a window.
enum class WindowFlag : std::uint8_t {
    Move = 0x01,   // drag by the title line, or cm::Resize / Ctrl+F5 and the arrows
    Grow = 0x02,   // resize by the bottom-right corner (Ctrl+arrows in keyboard mode)
    Close = 0x04,  // close icon [■], cm::Close (Alt+F3)
    Zoom = 0x08,   // zoom icon, double click on the title line, cm::Zoom
    All = 0x0F,
};
template <>
struct IsFlagEnum<WindowFlag> : std::true_type {};

// The three window colour sets of the application palette.
enum class WindowColors : std::uint8_t { Blue, Cyan, Gray };

class Window : public Group {
  public:
    // number 0 shows no number; 1..9 shows it in the frame.
    Window(const Rect& bounds, std::string title, int number = 0);

    const std::string& title() const { return title_; }
    void setTitle(std::string title);
    int number() const { return number_; }
    void setNumber(int n);
    Flags<WindowFlag> flags() const { return flags_; }
    void setFlags(Flags<WindowFlag> f) { flags_ = f; }
    WindowColors colors() const { return colors_; }
    void setColors(WindowColors c);
    // The cells inside the frame.
    Rect interior() const { return extent().grown(-1, -1); }

    // Zoom to the owner's whole area, or back to the size before.
    void zoom();
    bool zoomed() const;
    // Closes the window if valid(cm::Close) agrees (it is destroyed after the current event).
    // A modal window is ended with cm::Cancel instead.
    virtual void close();
    // The keyboard move/resize mode: arrows move, Ctrl+arrows resize (when the window may
    // grow), Enter keeps the new place, Esc puts the window back.
    void moveByKeyboard();

    void draw() override;
    Palette getPalette() const override;
    void handleEvent(Event& e) override;
    void sizeLimits(Point& min, Point& max) const override;
    void setState(State s, bool on) override;

  protected:
    // Draws the frame with the title and icons; also fills the interior.
    void drawFrame();
    bool frameActive() const;

  private:
    void frameClick(Event& e);
    void dragByMouse(Event& e, bool resize);
    // Where a move or resize may take the window inside its owner.
    Rect limited(const Rect& r, bool resize) const;
    // Tracks a press on a frame icon; true when released over it.
    bool trackIcon(Event& e, int x0, int x1);

    std::string title_;
    int number_ = 0;
    Flags<WindowFlag> flags_ = WindowFlag::All;
    WindowColors colors_ = WindowColors::Blue;
    Rect unzoomed_;
};

// Minimum window size for resizing.
constexpr int kMinWindowWidth = 16;
constexpr int kMinWindowHeight = 6;

}  // namespace vantrel::ui
