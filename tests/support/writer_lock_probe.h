// Whether another program could take the writers' lock on a data folder right now.
#pragma once

#include <string>

namespace vantrel::test {

// True when an exclusive lock on `folder` can be taken and let go at once, through an open
// file description of its own (as another program would).
bool lockIsFree(const std::string& folder);

}  // namespace vantrel::test
