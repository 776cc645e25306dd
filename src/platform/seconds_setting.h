// Settings of the environment that give a time in seconds (VANTREL_LOCK_WAIT,
// VANTREL_FETCH_TIMEOUT), read one way.
#pragma once

#include <chrono>

namespace vantrel::platform {

enum class ZeroSeconds { Allowed, Refused };

// The setting `name` as a whole or decimal number of seconds up to `most` (0 too when
// allowed); `fallback` when it is not set, empty, or not such a number.
std::chrono::milliseconds SecondsSetting(const char* name, std::chrono::milliseconds fallback,
                                         double most, ZeroSeconds zero);

}  // namespace vantrel::platform
