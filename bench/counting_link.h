// A terminal of 120 by 40 cells of 10 by 20 pixels that counts what it is sent, for the
// benchmarks of the bytes a chart sends.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "gfx/terminal_link.h"

namespace vantrel::bench {

class CountingLink : public gfx::TerminalLink {
  public:
    bool write(std::string_view bytes) override {
        writes.push_back(bytes.size());
        return true;
    }
    std::string ask(std::string_view, int, const std::function<bool(std::string_view)>&) override {
        return {};
    }
    gfx::TerminalSize size() override { return {120, 40, 1200, 800}; }
    std::vector<std::size_t> writes;
};

}  // namespace vantrel::bench
