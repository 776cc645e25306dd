// The session of a run, and the shared state reached through it.
#include "db/session.h"

#include "platform/io_result.h"

namespace vantrel {

namespace {
Session* gCurrent = nullptr;
}  // namespace

Session::Session() : previous_(gCurrent) {
    gCurrent = this;
}

Session::~Session() {
    State.reset();
    if (gCurrent == this) gCurrent = previous_;
}

void Session::endCommand() {
    State.IndexFile.close();
    State.PriceFile.close();
    State.StartupFile.close();
    platform::takeIoResult();
}

ProgramState& State() {
    // Outside every session (a helper tested on its own) the state of no run.
    static ProgramState outside;
    return gCurrent ? gCurrent->State : outside;
}

}  // namespace vantrel
