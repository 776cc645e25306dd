// Whether another program could take the writers' lock on a data folder right now, and the
// lock held as another program holds it.
#pragma once

#include <string>

namespace vantrel::test {

// True when an exclusive lock on `folder` can be taken and let go at once, through an open
// file description of its own (as another program would).
bool lockIsFree(const std::string& folder);

// The lock as another process would hold it: its own open folder, so that this process's own
// nesting does not count (and a child program meets it as busy).
class ForeignHolder {
  public:
    explicit ForeignHolder(const std::string& folder);
    ~ForeignHolder() { release(); }
    ForeignHolder(const ForeignHolder&) = delete;
    ForeignHolder& operator=(const ForeignHolder&) = delete;
    void release();

  private:
    int fd_;
};

}  // namespace vantrel::test
