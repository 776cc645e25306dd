// The basic view: a rectangle of its owner that draws itself and reacts to events.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "ui/draw_buffer.h"
#include "ui/event.h"
#include "ui/flags.h"
#include "ui/geometry.h"
#include "ui/palette.h"
#include "ui/screen_buffer.h"

namespace vantrel::ui {

class Application;
class Group;

// What a view is at the moment. Visible is set at creation; the rest the toolkit maintains.
enum class State : std::uint16_t {
    Visible = 0x0001,
    CursorVisible = 0x0002,  // the terminal cursor shows at cursor() while the view is focused
    CursorIns = 0x0004,      // block cursor (overwrite mode) instead of the underline
    Shadow = 0x0008,         // a shadow is drawn to the right and below
    Active = 0x0010,         // the owner has the focus (the view is in the active window)
    Selected = 0x0020,       // the owner's current view
    Focused = 0x0040,        // selected, and every owner up to the application is focused
    Dragging = 0x0080,       // being moved or resized
    Disabled = 0x0100,       // takes no input, cannot be selected
    Modal = 0x0200,          // running its own loop (execView)
};
template <>
struct IsFlagEnum<State> : std::true_type {};

// How a view takes part in focus and routing; set by the view's creator or constructor.
enum class Option : std::uint16_t {
    Selectable = 0x0001,   // can take the focus (Tab, click)
    TopSelect = 0x0002,    // comes to the front of its owner when selected (windows)
    FirstClick = 0x0004,   // the click that selects it is also handled by it
    PreProcess = 0x0010,   // sees focused events before the owner's focused view
    PostProcess = 0x0020,  // sees focused events the focused view left
    CenterX = 0x0100,      // centred horizontally in the owner on insertion
    CenterY = 0x0200,      // centred vertically in the owner on insertion
    Centered = 0x0300,
};
template <>
struct IsFlagEnum<Option> : std::true_type {};

// Which edges of a view follow the owner's bottom-right corner when the owner changes size.
enum class Grow : std::uint8_t {
    LoX = 0x01,
    LoY = 0x02,
    HiX = 0x04,
    HiY = 0x08,
    All = 0x0F,
};
template <>
struct IsFlagEnum<Grow> : std::true_type {};

class View {
  public:
    explicit View(const Rect& bounds);
    virtual ~View();
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    // --- Geometry: bounds relative to the owner's top-left corner, right/bottom exclusive.
    const Rect& bounds() const { return bounds_; }
    Point origin() const { return bounds_.a; }
    int width() const { return bounds_.width(); }
    int height() const { return bounds_.height(); }
    Rect extent() const { return {0, 0, width(), height()}; }  // in the view's own cells
    // Moves or resizes the view (a group lays out its children by their grow modes).
    virtual void changeBounds(const Rect& bounds);
    void moveTo(int x, int y);
    void growTo(int w, int h);
    // The smallest and largest size the view may be given by dragging.
    virtual void sizeLimits(Point& min, Point& max) const;
    Flags<Grow> growMode() const { return growMode_; }
    void setGrowMode(Flags<Grow> g) { growMode_ = g; }

    Point makeGlobal(Point local) const;  // own cell -> screen cell
    Point makeLocal(Point global) const;  // screen cell -> own cell
    Rect screenRect() const;              // the bounds on the screen
    bool mouseInView(Point global) const;

    // --- State and options.
    bool state(State s) const { return state_.has(s); }
    Flags<State> stateFlags() const { return state_; }
    virtual void setState(State s, bool on);
    bool option(Option o) const { return options_.has(o); }
    Flags<Option> options() const { return options_; }
    // A view that stops being Selectable while it is its owner's current view hands that
    // role to the next one that can take it (a button made unfocusable after insertion).
    void setOption(Option o, bool on = true);
    void setOptions(Flags<Option> o);
    void show() { setState(State::Visible, true); }
    void hide() { setState(State::Visible, false); }
    bool canTakeFocus() const;  // selectable, visible and not disabled

    // --- Help context: the topic number F1 opens while this view has the focus.
    std::uint16_t helpCtx() const { return helpCtx_; }
    void setHelpCtx(std::uint16_t ctx) { helpCtx_ = ctx; }
    // The context in effect: a group asks its focused child first, a menu its highlighted
    // entry. 0 means "none here".
    virtual std::uint16_t getHelpCtx() const { return helpCtx_; }

    // --- Drawing. draw() paints the view's own cells; the toolkit calls it when the screen
    // is repainted. drawView() asks for a repaint after a change.
    virtual void draw();
    void drawView();
    // This view's palette; an empty palette passes colours through to the owner.
    virtual Palette getPalette() const { return {}; }
    // The screen attribute of colour k (1-based) of this view, through every owner's palette.
    Attr getColor(int k) const;
    // Writes a line of cells at (x, y) of the view, repeated on h rows; clipped to the view
    // and its owners.
    void writeLine(int x, int y, int w, int h, const DrawBuffer& b);
    void writeChar(int x, int y, std::uint8_t ch, int color, int count);
    void writeStr(int x, int y, std::string_view s, int color);
    void writeCStr(int x, int y, std::string_view s, int normalColor, int hotColor);
    // The screen this view draws into (the application's), or nullptr when it has none.
    virtual ScreenBuffer* screenBuffer();

    // --- Cursor (shown only while the view is focused and the CursorVisible state is on).
    void setCursor(int x, int y) { cursor_ = {x, y}; }
    Point cursor() const { return cursor_; }
    void showCursor() { setState(State::CursorVisible, true); }
    void hideCursor() { setState(State::CursorVisible, false); }
    void normalCursor() { setState(State::CursorIns, false); }
    void blockCursor() { setState(State::CursorIns, true); }

    // --- Events.
    // The base handling: a mouse press on a selectable view selects it, and the press is
    // consumed unless the view has Option::FirstClick.
    virtual void handleEvent(Event& e);
    static void clearEvent(Event& e) { e.clear(); }
    // The next event from this view's application (its filter and idle pass run as in any
    // loop); an empty event when the view belongs to none.
    void getEvent(Event& e);
    // Puts an event back in this view's application: the next getEvent returns it.
    void putEvent(const Event& e);
    // For a mouse-tracking loop after a press: takes the next mouse event and returns true
    // while the button stays down (move or auto-repeat), false on the release (e holds it).
    bool trackMouse(Event& e);
    // Sends an event of kind what straight to receiver; true when the receiver handled it.
    static bool message(View* receiver, EventKind what, std::uint16_t command,
                        void* info = nullptr);

    // --- Focus.
    // Makes this view the owner's current view (Tab order is the owner's insertion order).
    void select();
    // Gives the view the focus, focusing its owners first; false when the view holding the
    // focus refused to give it up (its valid(cm::ReleasedFocus) said no).
    bool focus();

    // --- Modal running.
    // Runs the view's own loop until endModal; returns the ending command. A plain view has
    // no loop and returns cm::Cancel at once.
    virtual std::uint16_t execute();
    // Ends the innermost modal view this view belongs to with the command.
    virtual void endModal(std::uint16_t command);
    // Asked before a modal view ends with command (and with cm::ReleasedFocus before the
    // focus leaves): false keeps it open.
    virtual bool valid(std::uint16_t command);

    // --- Data record: the bytes this view contributes to its dialog's record.
    virtual std::size_t dataSize() const { return 0; }
    virtual void getData(std::span<std::uint8_t> rec) const;
    virtual void setData(std::span<const std::uint8_t> rec);

    // --- The tree.
    Group* owner() const { return owner_; }
    // The application whose tree this view is in (the root of its owners), or nullptr while
    // it is in none: each application's views reach their own, however many exist.
    Application* application() const;
    // The view after this one in the owner's insertion order (nullptr at the end).
    View* next() const;

  protected:
    // What the root of a tree answers for application(): only an application answers itself.
    virtual Application* asApplication() const { return nullptr; }

    Rect bounds_;
    Point cursor_;
    Flags<State> state_ = State::Visible;
    Flags<Option> options_;
    Flags<Grow> growMode_;
    std::uint16_t helpCtx_ = 0;

  private:
    friend class Group;
    Group* owner_ = nullptr;
};

}  // namespace vantrel::ui
