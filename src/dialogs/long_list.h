// The list viewer for long reports: the same dialog as ViewList, but its lines are asked for
// only as they come into view, from a source that may still be finding them. The first page
// shows at once however long the report is, and the list is not held to the string
// collection's limit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "ui/application.h"
#include "ui/dialog.h"
#include "ui/group.h"
#include "ui/label.h"
#include "ui/list_viewer.h"
#include "ui/scroll_bar.h"

namespace vantrel {

// Where the lines come from.
class LineSource {
  public:
    virtual ~LineSource() = default;
    // The lines found so far, and whether there are no more to find.
    virtual std::size_t known() const = 0;
    virtual bool complete() const = 0;
    // Finds lines until at least `count` are known or there are no more.
    virtual void findTo(std::size_t count) = 0;
    // The text of line `index` (below known()).
    virtual std::string line(std::size_t index) = 0;
};

// A list viewer over a LineSource. It keeps a few pages of lines found beyond what it shows,
// and finds them all before a move to the end or a use of the scroll bar.
class LongListBox : public ui::ListViewer {
  public:
    LongListBox(const ui::Rect& bounds, ui::ScrollBar* vScrollBar, LineSource& source);

    std::string getText(int item, int maxChars) const override;
    void handleEvent(ui::Event& e) override;
    // Finds lines to the end of the source.
    void findAll();

  private:
    // Finds lines some pages beyond the focused one and widens the range to them.
    void findAhead();
    void takeRange();

    LineSource& source_;
};

// The headed list control over a LongListBox: header label, list, scroll bar. Enter or a
// double click ends the dialog with cm::OK.
class LongListControl : public ui::Group {
  public:
    LongListControl(const ui::Rect& bounds, std::string header, LineSource& source);

    LongListBox& listBox() { return *listBox_; }
    ui::ScrollBar& scrollBar() { return *scrollBar_; }

    void handleEvent(ui::Event& e) override;

  private:
    LongListBox* listBox_ = nullptr;
    ui::ScrollBar* scrollBar_ = nullptr;
};

// The dialog as built, not yet run; `width` is the longest line's length.
std::unique_ptr<ui::Dialog> MakeLongListDialog(const std::string& text, const std::string& title,
                                               const std::string& header, LineSource& source,
                                               int width);
// The same list in the pick list's dialog (7 lines under the text), for choosing a line of a
// source longer than a string collection holds.
std::unique_ptr<ui::Dialog> MakeLongPickDialog(const std::string& text, const std::string& title,
                                               const std::string& header, LineSource& source,
                                               int width);
// Run the dialogs on app's desktop; answer the 1-based line chosen, 0 when cancelled or empty
// (or without an application).
std::int32_t PickFromLongList(ui::Application* app, const std::string& text,
                              const std::string& title, const std::string& header,
                              LineSource& source, int width);
std::int32_t ViewLongList(ui::Application* app, const std::string& text, const std::string& title,
                          const std::string& header, LineSource& source, int width);

}  // namespace vantrel
