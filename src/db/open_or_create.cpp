// OpenOrCreate.
#include "db/open_or_create.h"

namespace vantrel {

platform::IoResult OpenOrCreate(const std::function<platform::IoResult()>& open,
                                const std::function<platform::IoResult()>& create) {
    platform::IoResult opened = open();
    if (opened.code != platform::io::FileNotFound) return opened;
    // A missing file is no failure: it is made now. One that cannot be created either is
    // reported by that cause.
    return create();
}

}  // namespace vantrel
