// A label: the caption of a control. Its hot key or a click focuses the control, and it is
// shown highlighted while the control has the focus.
#pragma once

#include <string>

#include "ui/view.h"

namespace vantrel::ui {

class Label : public View {
  public:
    // text may mark a hot letter between tildes ("~N~ame:"); link is the control it names
    // (it must live in the same owner, and outlive the label or be inserted before it).
    Label(const Rect& bounds, std::string text, View* link);

    const std::string& text() const { return text_; }
    View* link() const { return link_; }
    // True while the linked control has the focus.
    bool highlighted() const;

    void draw() override;
    Palette getPalette() const override;
    void handleEvent(Event& e) override;

  protected:
    // Moves the focus to the linked control.
    virtual void focusLink();

  private:
    std::string text_;
    View* link_ = nullptr;
};

}  // namespace vantrel::ui
