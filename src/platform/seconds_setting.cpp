// Reading a time in seconds from the environment.
#include "platform/seconds_setting.h"

#include <cstdlib>

namespace vantrel::platform {

std::chrono::milliseconds SecondsSetting(const char* name, std::chrono::milliseconds fallback,
                                         double most, ZeroSeconds zero) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') return fallback;
    char* end = nullptr;
    const double seconds = std::strtod(text, &end);
    const bool inRange = zero == ZeroSeconds::Allowed ? seconds >= 0 : seconds > 0;
    if (end == text || *end != '\0' || !inRange || seconds > most) return fallback;
    return std::chrono::milliseconds(static_cast<long long>(seconds * 1000));
}

}  // namespace vantrel::platform
