// What one run holds of the writers' lock: the locked folder's descriptor and how many
// WriterLock objects share it. The program state of the run owns it, so a writer inside another
// writer's change of the same run holds the lock at once, and two runs are two holders.
#pragma once

namespace vantrel {

struct WriterHold {
    int fd = -1;
    int depth = 0;
};

}  // namespace vantrel
