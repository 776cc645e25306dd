// A view made of views: owns its children, keeps their Tab order and their stacking, and
// routes events to them.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "ui/view.h"

namespace vantrel::ui {

// Which pass of the three-phase routing a group is in while a child handles a focused event.
// A control can ask its owner: a button takes a plain hot letter only in PostProcess, that is
// when the focused control (an input line, say) did not want the key.
enum class Phase : std::uint8_t { Focused, PreProcess, PostProcess };

class Group : public View {
  public:
    explicit Group(const Rect& bounds);
    ~Group() override;

    // --- Children. Insertion order is the Tab order and the data-record order; a new child
    // also goes to the front of the stacking order. Centred options are applied here.
    View* insert(std::unique_ptr<View> child);
    template <class T, class... Args>
    T* add(Args&&... args) {
        return static_cast<T*>(insert(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    // Inserts a view that the caller keeps owning (a dialog on the caller's stack).
    void insertView(View& child);
    // Takes a child out; returns it when the group owned it (nullptr otherwise).
    std::unique_ptr<View> remove(View& child);
    // Takes a child out and deletes it once the current event has been handled, so a window
    // may close itself from inside its own handleEvent.
    void destroy(View& child);

    const std::vector<View*>& children() const { return children_; }  // insertion order
    const std::vector<View*>& zOrder() const { return zorder_; }      // back to front
    View* current() const { return current_; }
    Phase phase() const { return phase_; }
    void bringToFront(View& child);
    void sendToBack(View& child);
    // The frontmost visible child under a screen cell, or nullptr.
    View* childAt(Point global) const;

    // --- Focus.
    // Makes child the current view (nullptr: none) without asking anyone.
    void setCurrent(View* child);
    // Moves the focus to child, if the current view lets it go (valid(cm::ReleasedFocus)).
    bool focusChild(View* child);
    // Tab (forwards) or Shift+Tab: the next child in insertion order that can take the focus.
    bool focusNext(bool backwards);
    // The first child that can take the focus (nullptr when none).
    View* firstSelectable() const;

    // --- Modal running.
    // Runs child modally: inserts it when it is not a child yet, gives it the focus, runs its
    // loop and takes it out again afterwards (a view it inserted). Returns the ending command.
    std::uint16_t execView(View& child);
    std::uint16_t execute() override;
    void endModal(std::uint16_t command) override;
    std::uint16_t endState() const { return endState_; }
    bool valid(std::uint16_t command) override;  // every child must agree

    // --- Data record: the children's data, control by control in insertion order.
    std::size_t dataSize() const override;
    void getData(std::span<std::uint8_t> rec) const override;
    void setData(std::span<const std::uint8_t> rec) override;
    std::vector<std::uint8_t> dataRecord() const;
    void setDataRecord(std::span<const std::uint8_t> rec);

    // --- Overrides.
    // Routing: focused events (keys, commands) go to PreProcess children, then the current
    // child, then PostProcess children; mouse events to the frontmost child under the mouse;
    // broadcasts to every child until one handles it.
    void handleEvent(Event& e) override;
    // A group draws nothing of its own: its children cover it.
    void draw() override {}
    void setState(State s, bool on) override;
    void changeBounds(const Rect& bounds) override;
    std::uint16_t getHelpCtx() const override;

  protected:
    // Where a child lands when it is inserted: its bounds, centred where its options say.
    virtual void placeChild(View& child);
    // Undoes what placeChild did beyond centring, as the child is taken out.
    virtual void unplaceChild(View&) {}

    std::uint16_t endState_ = 0;

  private:
    friend class View;
    void attach(View& child);
    void detach(View& child);
    // A child being destroyed by its own destructor: take it out without deleting it again.
    void forget(View& child);
    // After the current view left: the frontmost window, else the first control.
    void resetCurrent();
    // Puts a child brought forward for a while back to its place in an earlier stacking order.
    void restorePlace(View& child, const std::vector<View*>& earlierOrder);

    std::vector<View*> children_;
    std::vector<View*> zorder_;
    std::vector<std::unique_ptr<View>> owned_;
    View* current_ = nullptr;
    Phase phase_ = Phase::Focused;
};

// Draws v (its own cells, then for a group its children back to front, each with its shadow)
// into the screen it belongs to. The application calls it for a repaint.
void paintView(View& v);

}  // namespace vantrel::ui
