// The probe answered while the program goes on.
#include "gfx/graphics_probe.h"

#include "gfx/tmux_pane.h"

namespace vantrel::gfx {
namespace {

// More than any answer holds: what comes after is keys.
constexpr std::size_t kMostHeard = 4096;

}  // namespace

GraphicsProbe::GraphicsProbe(TerminalLink& link, GraphicsEnvironment env, int timeoutMs)
    : link_(link), env_(std::move(env)), decided_(routeFromSettings(env_)) {
    deadline_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    if (!decided_ && !link_.write(probeQueryFor(env_))) decided_ = routeFromProbeAnswer(env_, {});
}

GraphicsProbe::GraphicsProbe(std::unique_ptr<TerminalLink> link, GraphicsEnvironment env,
                             int timeoutMs)
    : GraphicsProbe(*link, std::move(env), timeoutMs) {
    ownedLink_ = std::move(link);  // the object link_ refers to stays where it is
}

void GraphicsProbe::heard(std::string_view bytes) {
    if (decided_) return;
    heard_.append(bytes.substr(0, kMostHeard - std::min(kMostHeard, heard_.size())));
    if (probeAnswered(env_, heard_) || heard_.size() >= kMostHeard ||
        std::chrono::steady_clock::now() >= deadline_) {
        decided_ = routeFromProbeAnswer(env_, heard_);
    }
}

GraphicsRoute GraphicsProbe::route() {
    if (!decided_) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline_ - std::chrono::steady_clock::now());
        if (left.count() > 0 && !probeAnswered(env_, heard_)) {
            heard_ += link_.ask({}, static_cast<int>(left.count()), [this](std::string_view b) {
                return probeAnswered(env_, heard_ + std::string(b));
            });
        }
        decided_ = routeFromProbeAnswer(env_, heard_);
    }
    return *decided_;
}

TerminalPresenter& ProbedPresenter::opened() {
    if (!presenter_) {
        const GraphicsRoute route = probe_.route();
        // The route is never None here: that is known at start, and no presenter is made.
        presenter_ = std::make_unique<TerminalPresenter>(
            probe_.link(), route.mode == GraphicsMode::None ? GraphicsMode::Symbols : route.mode,
            hasTrueColour(probe_.environment()), route.passthrough, tmuxPaneOrigin);
    }
    return *presenter_;
}

void ProbedPresenter::show(const IndexedImage& picture) {
    opened().show(picture);
}

void ProbedPresenter::clear() {
    opened().clear();
}

std::unique_ptr<GraphicsProbe> startGraphicsProbe() {
    auto link = std::make_unique<TtyLink>();
    GraphicsEnvironment env = GraphicsEnvironment::fromProcess(link->available());
    return std::make_unique<GraphicsProbe>(std::move(link), std::move(env));
}

}  // namespace vantrel::gfx
