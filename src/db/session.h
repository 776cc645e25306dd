// The context every command runs in: the program state and the clock of one run of the menus or
// of one command line. The run function builds a fresh one, so a run (and a test) starts from
// nothing a run before it left; each menu command and each command-line command is given it, and
// the helpers below the commands are given the part they read.
#pragma once

#include <memory>

#include "db/program_state.h"
#include "platform/clock.h"

namespace vantrel {

class ChartScreen;
namespace ui {
class Application;
}

class Session {
  public:
    Session() = default;
    // Closes the shared files.
    ~Session() { State.reset(); }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    ProgramState State;
    // Today as this run sees it: the system-date command moves it for the rest of the run
    // only. Tests give it a fixed real date (platform::Clock::FixedAt).
    platform::Clock Clock;
    // The chart screen of this run (made by the chart commands on first use; the layer that
    // knows it reaches it through ChartScreenOf).
    std::shared_ptr<ChartScreen> Chart;
    // The toolkit's application the menus run in, where the commands show their boxes (set
    // by the application for as long as it runs; nullptr on the command line).
    ui::Application* App = nullptr;

    // What ends every command, done once by the dispatcher: the shared files closed (an error
    // of the close is dropped).
    void endCommand();
};

}  // namespace vantrel
