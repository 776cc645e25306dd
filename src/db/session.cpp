// The end of a command.
#include "db/session.h"

namespace vantrel {

void Session::endCommand() {
    State.IndexFile.close();
    State.PriceFile.close();
    State.StartupFile.close();
}

}  // namespace vantrel
