// The pick-list dialog and the read-only list viewer, both filled from a line function.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ui/application.h"
#include "ui/dialog.h"
#include "ui/string_collection.h"

namespace vantrel {

// The text of line index (1-based), or "" when there is no such line. The dialogs call it
// with 1, 2, 3, ... in order, once each, and stop at the first "".
using ListItemFunc = std::function<std::string(std::int16_t index)>;

// Shows the lines under header in a dialog with text above them; answers the 1-based
// position of the chosen line, or 0 when the user cancelled (or there is no application to
// run it in).
std::int16_t PickFromList(ui::Application* app, const std::string& text, const std::string& title,
                          const std::string& header, const ListItemFunc& itemFunc);
// The same dialog, taller (15 lines at a time), for reading a report. `leastLineWidth` keeps
// the box as wide as lines of that length would make it, also when there are fewer or none.
std::int16_t ViewList(ui::Application* app, const std::string& text, const std::string& title,
                      const std::string& header, const ListItemFunc& itemFunc,
                      int leastLineWidth = 0);

// The lines of itemFunc in order (at most the collection's limit); *maxLen is set to the
// longest line's length when given.
std::unique_ptr<ui::StringCollection> BuildItemList(const ListItemFunc& itemFunc,
                                                    int* maxLen = nullptr);

// The dialogs as built, not yet run, over a list the caller keeps (tests and callers that
// need the dialog). maxLen is the longest line's length.
std::unique_ptr<ui::Dialog> MakePickListDialog(const std::string& text, const std::string& title,
                                               const std::string& header,
                                               const ui::StringCollection* items, int maxLen);
std::unique_ptr<ui::Dialog> MakeViewListDialog(const std::string& text, const std::string& title,
                                               const std::string& header,
                                               const ui::StringCollection* items, int maxLen);

}  // namespace vantrel
