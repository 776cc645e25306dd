// The program takes the left mouse button only: a backend wrapper that drops every press of
// any other button (and what follows it up to the release) before the toolkit sees it, so that
// no view, the status line and the menu bar included, ever acts on one.
#pragma once

#include "ui/backend_filter.h"

namespace vantrel {

class MouseButtonFilter : public ui::BackendFilter {
  public:
    using BackendFilter::BackendFilter;

    // True for the events the filter drops, given what it has seen before (updates that).
    bool drops(const ui::Event& e);

    std::optional<ui::Event> nextEvent(int timeoutMs) override;

  private:
    bool dropping_ = false;  // a dropped press is still held: its moves and release go too
};

}  // namespace vantrel
