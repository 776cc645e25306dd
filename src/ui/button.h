// A push button: a centred title with a hot letter, a shadow, and a command it issues when
// pressed (mouse, Space while focused, its hot key, or Enter while it is the default).
#pragma once

#include <cstdint>
#include <string>

#include "ui/view.h"

namespace vantrel::ui {

enum class ButtonFlag : std::uint8_t {
    Normal = 0x00,
    Default = 0x01,    // the dialog's default button: Enter presses it
    LeftJust = 0x02,   // title at the left instead of centred
    Broadcast = 0x04,  // pressing broadcasts the command to the owner instead of queuing it
};
template <>
struct IsFlagEnum<ButtonFlag> : std::true_type {};

class Button : public View {
  public:
    // title marks its hot letter between tildes ("~O~k"); command is issued when pressed.
    Button(const Rect& bounds, std::string title, std::uint16_t command,
           Flags<ButtonFlag> flags = ButtonFlag::Normal);

    const std::string& title() const { return title_; }
    void setTitle(std::string title);
    std::uint16_t command() const { return command_; }
    Flags<ButtonFlag> flags() const { return flags_; }
    // True while Enter presses this button: the default button while no other button has
    // the focus, or a focused button.
    bool isDefault() const { return amDefault_; }

    // Issues the command: the owner is first told to keep its input lines' text
    // (cm::RecordHistory), then the command is queued for the dialog as a command event
    // carrying this button, or broadcast to the owner with ButtonFlag::Broadcast.
    virtual void press();

    void draw() override;
    Palette getPalette() const override;
    void handleEvent(Event& e) override;
    void setState(State s, bool on) override;

    // Colours of the button's palette.
    enum Color : int {
        NormalText = 1,
        DefaultText = 2,
        SelectedText = 3,
        DisabledText = 4,
        NormalShortcut = 5,
        DefaultShortcut = 6,
        SelectedShortcut = 7,
        Shadow = 8,
    };

  protected:
    // Draws the button in its normal or pressed look over the whole view.
    virtual void drawState(bool down);
    // Draws the face and its shadow into rows [top, top + rows) of the view: the face takes
    // every column but the last and every row but the last, the title on its middle row.
    // Pressed, the face moves one column right and one row down over the shadow.
    void drawFace(int top, int rows, bool down);
    // Text and hot-letter colours of the face in the button's present state.
    void faceColors(Attr& text, Attr& hot) const;
    // Handles a left press inside the button: follows the mouse until the release, shows the
    // pressed look while the pointer is over it and presses the button when released over it.
    virtual void trackPress(Event& e);
    // The pressed look shown while the mouse holds the button.
    bool pressedLook() const { return down_; }
    void setPressedLook(bool down);

  private:
    void makeDefault(bool enable);

    std::string title_;
    std::uint16_t command_ = 0;
    Flags<ButtonFlag> flags_;
    bool amDefault_ = false;
    bool down_ = false;
};

}  // namespace vantrel::ui
