// A scroll bar, vertical when one column wide, horizontal otherwise: arrows at both ends,
// page areas either side of the thumb. Its owner hears cm::ScrollBarChanged (info: the bar)
// whenever the value changes, which is how a linked list or text view follows it.
#pragma once

#include "ui/view.h"

namespace vantrel::ui {

class ScrollBar : public View {
  public:
    explicit ScrollBar(const Rect& bounds);

    enum class Part { None, ArrowBack, ArrowForward, PageBack, PageForward, Thumb };

    bool vertical() const { return width() == 1; }
    int value() const { return value_; }
    int minValue() const { return min_; }
    int maxValue() const { return max_; }
    int pageStep() const { return pageStep_; }
    int arrowStep() const { return arrowStep_; }

    // Sets everything at once; the value is kept inside min..max (max below min is raised
    // to min). The owner is told when the value changed.
    void setParams(int value, int min, int max, int pageStep, int arrowStep);
    void setValue(int value);
    void setRange(int min, int max);
    void setSteps(int pageStep, int arrowStep);

    // The keyboard too: arrows, page keys (and Home/End) move the bar while the focused view
    // leaves them (the bar sees keys in the post-process pass).
    void setHandleKeyboard(bool on) { setOption(Option::PostProcess, on); }

    // The part of the bar under a cell of the view.
    Part partAt(Point local) const;
    // Where the thumb is, counted from the start of the bar (1 .. length - 2).
    int thumbPos() const;

    void draw() override;
    Palette getPalette() const override;
    void handleEvent(Event& e) override;

  protected:
    // Tells the owner that the value changed.
    virtual void valueChanged();
    // How far a click on a part moves the value.
    virtual int stepFor(Part part) const;

  private:
    int length() const { return vertical() ? height() : width(); }
    int along(Point local) const { return vertical() ? local.y : local.x; }
    // The value whose thumb position is pos.
    int valueAt(int pos) const;
    bool handleKey(KeyCode k);

    int value_ = 0;
    int min_ = 0;
    int max_ = 0;
    int pageStep_ = 1;
    int arrowStep_ = 1;
};

}  // namespace vantrel::ui
