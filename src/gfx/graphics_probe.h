// The question of how the terminal shows pictures, asked at start and answered while the program
// goes on: the first screen is drawn meanwhile, and the answer is picked out of what the terminal
// backend reads with the keys. A terminal that never answers costs no wait before the first
// screen; only a picture wanted before the time for an answer has passed waits for the rest.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "gfx/graphics_mode.h"
#include "gfx/presenter.h"
#include "gfx/terminal_link.h"
#include "gfx/terminal_presenter.h"

namespace vantrel::gfx {

class GraphicsProbe {
  public:
    // Decides from the settings, or sends the question through `link` now. `link` and the probe
    // must outlive what uses it.
    GraphicsProbe(TerminalLink& link, GraphicsEnvironment env, int timeoutMs = kProbeTimeoutMs);
    // The same over a link the probe owns.
    GraphicsProbe(std::unique_ptr<TerminalLink> link, GraphicsEnvironment env,
                  int timeoutMs = kProbeTimeoutMs);

    // What the terminal sent since the question (the backend's input, keys and all): the
    // answer is looked for in it until it is complete or the time is up.
    void heard(std::string_view bytes);
    // True when no picture can be shown at all (no terminal, TERM=dumb): known at once.
    bool none() const { return decided_ && decided_->mode == GraphicsMode::None; }
    // The route: at once when it is decided, else once the rest of the time has been waited
    // for on the link.
    GraphicsRoute route();
    TerminalLink& link() { return link_; }
    const GraphicsEnvironment& environment() const { return env_; }

  private:
    std::unique_ptr<TerminalLink> ownedLink_;
    TerminalLink& link_;
    GraphicsEnvironment env_;
    std::optional<GraphicsRoute> decided_;
    std::string heard_;
    std::chrono::steady_clock::time_point deadline_;
};

// A presenter that opens the terminal presenter on the probe's route when a picture is first
// shown.
class ProbedPresenter : public Presenter {
  public:
    explicit ProbedPresenter(GraphicsProbe& probe) : probe_(probe) {}
    void show(const IndexedImage& picture) override;
    void clear() override;

  private:
    TerminalPresenter& opened();

    GraphicsProbe& probe_;
    std::unique_ptr<TerminalPresenter> presenter_;
};

// The probe of the process's controlling terminal, started now.
std::unique_ptr<GraphicsProbe> startGraphicsProbe();

}  // namespace vantrel::gfx
