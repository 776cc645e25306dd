// OpenOrCreate.
#include "db/open_or_create.h"

namespace vantrel {

bool OpenOrCreate(const std::function<platform::IoResult()>& open,
                  const std::function<platform::IoResult()>& create) {
    if (open()) return true;
    const int code = platform::takeIoResult();
    if (code != platform::io::FileNotFound) {
        platform::failIo(code);
        return false;
    }
    // A file that cannot be created either is reported by that cause.
    return static_cast<bool>(create());
}

}  // namespace vantrel
