// The keys that move a position in a scrolling view: a line, a page, to either end.
#pragma once

#include <optional>

#include "ui/keys.h"

namespace vantrel::ui {

// Where `key` moves a position now at `current` (unclamped: the view clamps it), with `page`
// lines to a page and `last` the last position; nothing for any other key.
std::optional<int> scrolledPosition(KeyCode key, int current, int page, int last);

}  // namespace vantrel::ui
