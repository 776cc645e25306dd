// Hot-key matching shared by labels, buttons, radio buttons and check boxes.
#include "ui/hot_key.h"

#include <cctype>

#include "ui/keys.h"

namespace vantrel::ui {

bool isHotKey(const Event& e, char hot, bool plainToo) {
    if (e.what != EventKind::Key || hot == 0) return false;
    KeyCode alt = altCodeFor(hot);
    if (alt != 0 && e.key.code == alt) return true;
    if (!plainToo) return false;
    std::uint8_t c = e.key.charCode();
    if (c < 0x20) return false;
    return std::toupper(c) == static_cast<unsigned char>(hot);
}

}  // namespace vantrel::ui
