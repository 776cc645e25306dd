// A terminal of 120 by 40 cells of 10 by 20 pixels that counts what it is sent, for the
// benchmarks of the bytes a chart sends; with `pixels` false, one that tells no pixel size in
// its window size (as over ssh).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "gfx/terminal_link.h"

namespace vantrel::bench {

class CountingLink : public gfx::TerminalLink {
  public:
    explicit CountingLink(bool pixels = true) : pixels_(pixels) {}
    bool write(std::string_view bytes) override {
        writes.push_back(bytes.size());
        return true;
    }
    std::string ask(std::string_view, int, const std::function<bool(std::string_view)>&) override {
        return {};
    }
    gfx::TerminalSize size() override {
        return pixels_ ? gfx::TerminalSize{120, 40, 1200, 800} : gfx::TerminalSize{120, 40, 0, 0};
    }
    std::vector<std::size_t> writes;

  private:
    bool pixels_;
};

}  // namespace vantrel::bench
