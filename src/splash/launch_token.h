// The launch token: the text that whatever starts vantshow must pass as its second argument.
#pragma once

#include <string>

namespace vantrel {

// The token built into the viewer (22 characters).
inline constexpr const char* kDefaultLaunchToken = "Vantrel-Splash-7Q4mZ2x";

// The token in force: the setting VANTSHOW_TOKEN when it is set and not empty, so that the
// starter and the viewer can share one value, else the built-in one.
std::string LaunchToken();

}  // namespace vantrel
