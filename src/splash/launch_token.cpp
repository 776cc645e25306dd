#include "splash/launch_token.h"

#include <cstdlib>

namespace vantrel {

static_assert(std::char_traits<char>::length(kDefaultLaunchToken) == 22);

std::string LaunchToken() {
    const char* setting = std::getenv("VANTSHOW_TOKEN");
    // An empty setting would let an empty argument pass; keep the built-in token then.
    if (setting == nullptr || *setting == '\0') return kDefaultLaunchToken;
    return setting;
}

}  // namespace vantrel
