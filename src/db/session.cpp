// The end of a command.
#include "db/session.h"

#include "platform/io_result.h"

namespace vantrel {

void Session::endCommand() {
    State.IndexFile.close();
    State.PriceFile.close();
    State.StartupFile.close();
    platform::takeIoResult();
}

}  // namespace vantrel
