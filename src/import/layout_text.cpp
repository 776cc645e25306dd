// ReadLayoutText and LayoutText.
#include "import/layout_text.h"

#include <array>

namespace vantrel {
namespace {

struct Slot {
    const char* name;
    std::string UserLayout::*field;
};

constexpr std::array<Slot, 6> kSlots = {{{"date", &UserLayout::DatePos},
                                         {"ticker", &UserLayout::TickerPos},
                                         {"high", &UserLayout::HighPos},
                                         {"low", &UserLayout::LowPos},
                                         {"close", &UserLayout::ClosePos},
                                         {"volume", &UserLayout::VolumePos}}};

std::string trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return std::string(s);
}

}  // namespace

LayoutTextReading ReadLayoutText(std::string_view text, bool commaDelimited) {
    LayoutTextReading r;
    UserLayout l;
    l.LayoutFlags = commaDelimited ? UserLayout::CommaDelimited : 0;
    std::array<bool, kSlots.size()> seen{};
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(',', start), text.size());
        const std::string part = trimmed(text.substr(start, end - start));
        start = end + 1;
        if (part.empty()) {
            if (end == text.size()) break;
            continue;
        }
        const std::size_t eq = part.find('=');
        const std::string name = trimmed(std::string_view(part).substr(0, eq));
        std::string value = eq == std::string::npos ? std::string() : trimmed(part.substr(eq + 1));
        std::size_t i = 0;
        while (i < kSlots.size() && name != kSlots[i].name) ++i;
        if (i == kSlots.size()) {
            r.error = "unknown name " + name + " (date, ticker, high, low, close, volume)";
            return r;
        }
        if (seen[i]) {
            r.error = name + " is given twice";
            return r;
        }
        seen[i] = true;
        if (i == 0) {
            const std::size_t colon = value.find(':');
            if (colon == std::string::npos) {
                r.error = "date needs its position and code, as date=1:MM/DD/YYYY";
                return r;
            }
            l.DateLayout = trimmed(std::string_view(value).substr(colon + 1));
            value = trimmed(std::string_view(value).substr(0, colon));
            if (l.DateLayout.size() > UserLayout::LayoutCapacity) {
                r.error = "the date format " + l.DateLayout + " is longer than its " +
                          std::to_string(UserLayout::LayoutCapacity) + " characters";
                return r;
            }
        }
        if (value.empty()) {
            r.error = name + " needs a position";
            return r;
        }
        if (value.size() > UserLayout::PosCapacity) {
            r.error = "the " + name + " position " + value + " is longer than its " +
                      std::to_string(UserLayout::PosCapacity) + " characters";
            return r;
        }
        l.*kSlots[i].field = value;
        if (end == text.size()) break;
    }
    if (!seen[0] || !seen[4]) {
        r.error = "a layout needs at least date and close";
        return r;
    }
    r.layout = l;
    return r;
}

std::string LayoutText(const UserLayout& l) {
    std::string out;
    for (const Slot& s : kSlots) {
        const std::string& value = l.*s.field;
        if (value.empty() && std::string_view(s.name) != "date") continue;
        if (!out.empty()) out += ",";
        out += std::string(s.name) + "=" + value;
        if (std::string_view(s.name) == "date") out += ":" + l.DateLayout;
    }
    return out;
}

}  // namespace vantrel
