// The context every command runs in: the program state of one run of the menus or of one
// command line. The run function builds a fresh one, so a run (and a test) starts from nothing
// a run before it left; each menu command and each command-line command is given it.
#pragma once

#include "db/program_state.h"

namespace vantrel {

class Session {
  public:
    // A fresh state; this session serves State() until it ends (sessions nest: the one before
    // it serves again then).
    Session();
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    ProgramState State;

    // What ends every command, done once by the dispatcher: the shared files closed (an error
    // of the close is dropped) and the pending file error code cleared.
    void endCommand();

  private:
    Session* previous_ = nullptr;
};

}  // namespace vantrel
